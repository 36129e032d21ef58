// CMappedFile on Windows: CreateFileW, a read-only file mapping and MapViewOfFile, through the
// wide-character API only. The POSIX counterpart is MappedFilePosix.cpp. Others may read and write
// the file meanwhile, as with a file opened by _wfopen; the system does not let it be cut short
// while a view of it exists.
#include "MappedFile.h"

#include <windows.h>

namespace
{
constexpr intptr_t NONE = -1;

HANDLE AsHandle(intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}
} // namespace

bool CMappedFile::OpenFile(const std::filesystem::path& path)
{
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
        CloseFile();
        return false;
    }
    m_size = uint64_t(size.QuadPart);
    // An empty file has no mapping: no view of it is made.
    if (m_size > 0)
    {
        const HANDLE mapping = ::CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        m_mapping = mapping ? reinterpret_cast<intptr_t>(mapping) : NONE;
    }
    return true;
}

void CMappedFile::CloseFile()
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
}

uint64_t CMappedFile::MapBoundary()
{
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    return system.dwAllocationGranularity;
}

void* CMappedFile::Map(uint64_t start, size_t length) const
{
    if (m_mapping == NONE)
    {
        return nullptr;
    }
    return ::MapViewOfFile(AsHandle(m_mapping), FILE_MAP_READ, DWORD(start >> 32), DWORD(start), length);
}

void CMappedFile::Unmap(void* view, size_t)
{
    ::UnmapViewOfFile(view);
}
