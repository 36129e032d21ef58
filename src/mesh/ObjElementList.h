// CObjElementList: the elements of one kind an OBJ text defines ("v", "vt" or "vn"), WIDTH floats
// each, in the order read. They are kept in blocks that never move, so a long list grows without
// copying what it holds and each element's memory is written once.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

template <size_t WIDTH> class CObjElementList
{
public:
    size_t Count() const { return m_count; }
    // Appends one element: WIDTH floats at `values`.
    void Append(const float* values)
    {
        if (m_free == m_blockEnd) [[unlikely]]
        {
            AddBlock();
        }
        std::memcpy(m_free, values, WIDTH * sizeof(float));
        m_free += WIDTH;
        ++m_count;
    }
    // Copies element `index`, 0-based and below Count(), to `to`.
    void CopyTo(size_t index, float* to) const
    {
        std::memcpy(to, m_blocks[index / BLOCK_ELEMENTS].get() + (index % BLOCK_ELEMENTS) * WIDTH,
                    WIDTH * sizeof(float));
    }

private:
    static constexpr size_t BLOCK_ELEMENTS = size_t(1) << 15;

    void AddBlock()
    {
        // Left uninitialised: an element's floats are written only when it is appended.
        m_blocks.push_back(std::unique_ptr<float[]>(new float[BLOCK_ELEMENTS * WIDTH]));
        m_free = m_blocks.back().get();
        m_blockEnd = m_free + BLOCK_ELEMENTS * WIDTH;
    }

    size_t m_count = 0;
    float* m_free = nullptr;
    float* m_blockEnd = nullptr;
    std::vector<std::unique_ptr<float[]>> m_blocks;
};
