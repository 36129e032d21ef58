// CMappedFile on Windows: CreateFileW, a read-only file mapping and MapViewOfFile, through the
// wide-character API only. The POSIX counterpart is MappedFilePosix.cpp. Others may read and write
// the file meanwhile, as with a file opened by _wfopen; the system does not let it be cut short
// while a view of it exists.
#include "MappedFile.h"

#include <windows.h>

#include <algorithm>

namespace
{
constexpr intptr_t NONE = -1;

HANDLE AsHandle(intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}
} // namespace

CMappedFile::~CMappedFile()
{
    Unmap();
    Close();
}

bool CMappedFile::Open(const std::filesystem::path& path)
{
    Unmap();
    Close();
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        return false;
    }
    m_file = reinterpret_cast<intptr_t>(file);
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size))
    {
        Close();
        return false;
    }
    m_size = uint64_t(size.QuadPart);
    // An empty file has no mapping; every view of it is empty.
    if (m_size > 0)
    {
        const HANDLE mapping = ::CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        m_mapping = mapping ? reinterpret_cast<intptr_t>(mapping) : NONE;
    }
    return true;
}

std::span<const char> CMappedFile::View(uint64_t offset, size_t length)
{
    Unmap();
    if (m_mapping == NONE || offset >= m_size)
    {
        return {};
    }
    length = size_t(std::min<uint64_t>(length, m_size - offset));
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    const uint64_t start = offset / system.dwAllocationGranularity * system.dwAllocationGranularity;
    const size_t before = size_t(offset - start);
    void* const view = ::MapViewOfFile(AsHandle(m_mapping), FILE_MAP_READ, DWORD(start >> 32), DWORD(start),
                                       before + length);
    if (!view)
    {
        return {};
    }
    m_view = view;
    m_viewLength = before + length;
    return {static_cast<const char*>(view) + before, length};
}

void CMappedFile::Unmap()
{
    if (m_view)
    {
        ::UnmapViewOfFile(m_view);
    }
    m_view = nullptr;
    m_viewLength = 0;
}

void CMappedFile::Close()
{
    if (m_mapping != NONE)
    {
        ::CloseHandle(AsHandle(m_mapping));
    }
    if (m_file != NONE)
    {
        ::CloseHandle(AsHandle(m_file));
    }
    m_mapping = NONE;
    m_file = NONE;
    m_size = 0;
}
