// CMappedFile: a file read through views of it mapped into memory, one view at a time, so that its
// bytes are read where the system keeps them rather than copied into a buffer first. By Unicode
// path. The views are made here; opening and mapping have one implementation per platform
// (MappedFilePosix.cpp, MappedFileWin32.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

class CMappedFile
{
public:
    CMappedFile() = default;
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;
    ~CMappedFile();

    // Opens the regular file at `path` for reading; false when there is none or it cannot be opened.
    bool Open(const std::filesystem::path& path);
    // The file's bytes from `offset` on, `length` of them or fewer where the file ends, in a view
    // that replaces the one before; empty at the end or when the view cannot be made.
    std::span<const char> View(uint64_t offset, size_t length);

private:
    void Close();
    void ReleaseView();

    // Per platform: opening the file (which sets m_size) and closing it; mapping `length` bytes
    // from `start`, a multiple of MapBoundary() (null when it cannot be done), and unmapping.
    bool OpenFile(const std::filesystem::path& path);
    void CloseFile();
    static uint64_t MapBoundary();
    void* Map(uint64_t start, size_t length) const;
    static void Unmap(void* view, size_t length);

    uint64_t m_size = 0;
    // The view as mapped: from the boundary before the offset asked for.
    void* m_view = nullptr;
    size_t m_viewLength = 0;
    // The file: a handle on Windows, a descriptor elsewhere; -1 for none.
    intptr_t m_file = -1;
#ifdef _WIN32
    intptr_t m_mapping = -1; // the file's mapping object, -1 for none
#endif
};
