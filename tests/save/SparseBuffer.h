// A zero-filled buffer whose pages the system supplies only when they are touched, so that a test
// can place a record at the end of a 2 GB save without 2 GB of memory. Test support only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

class CSparseBuffer
{
public:
    explicit CSparseBuffer(size_t size) : m_size(size)
    {
#ifdef _WIN32
        m_data = static_cast<uint8_t*>(::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
#else
        void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_data = data == MAP_FAILED ? nullptr : static_cast<uint8_t*>(data);
#endif
    }
    CSparseBuffer(const CSparseBuffer&) = delete;
    CSparseBuffer& operator=(const CSparseBuffer&) = delete;
    ~CSparseBuffer()
    {
        if (m_data == nullptr)
        {
            return;
        }
#ifdef _WIN32
        ::VirtualFree(m_data, 0, MEM_RELEASE);
#else
        ::munmap(m_data, m_size);
#endif
    }

    bool IsValid() const { return m_data != nullptr; }
    std::span<uint8_t> Bytes() const { return {m_data, m_data == nullptr ? 0 : m_size}; }

private:
    uint8_t* m_data = nullptr;
    size_t m_size;
};
