// CObjElementList: the elements of one kind an OBJ text defines ("v", "vt" or "vn"), a fixed
// number of floats each, in the order read. They are kept in blocks that never move, so a long
// list grows without copying what it holds and each element's memory is written once.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

class CObjElementList
{
public:
    // Two or three floats an element.
    explicit CObjElementList(size_t width) : m_width(width) {}

    size_t Width() const { return m_width; }
    size_t Count() const { return m_count; }
    // Appends one element: Width() floats at `values`.
    void Append(const float* values)
    {
        if (m_free == m_blockEnd) [[unlikely]]
        {
            AddBlock();
        }
        // Copies of a size known here, which the compiler writes as a few moves.
        if (m_width == 3)
        {
            std::memcpy(m_free, values, 3 * sizeof(float));
        }
        else
        {
            std::memcpy(m_free, values, 2 * sizeof(float));
        }
        m_free += m_width;
        ++m_count;
    }
    // Element `index`, 0-based and below Count().
    const float* Element(size_t index) const
    {
        return m_blocks[index / BLOCK_ELEMENTS].get() + (index % BLOCK_ELEMENTS) * m_width;
    }

private:
    static constexpr size_t BLOCK_ELEMENTS = size_t(1) << 15;

    void AddBlock()
    {
        // Left uninitialised: an element's floats are written only when it is appended.
        m_blocks.push_back(std::unique_ptr<float[]>(new float[BLOCK_ELEMENTS * m_width]));
        m_free = m_blocks.back().get();
        m_blockEnd = m_free + BLOCK_ELEMENTS * m_width;
    }

    size_t m_width;
    size_t m_count = 0;
    float* m_free = nullptr;
    float* m_blockEnd = nullptr;
    std::vector<std::unique_ptr<float[]>> m_blocks;
};
