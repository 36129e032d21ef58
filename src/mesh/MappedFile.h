// CMappedFile: a file read through views of it mapped into memory, one view at a time, so that its
// bytes are read where the system keeps them rather than copied into a buffer first. By Unicode
// path. One implementation per platform (MappedFilePosix.cpp, MappedFileWin32.cpp).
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
    void Unmap();
    void Close();

    uint64_t m_size = 0;
    // The view as mapped: from the boundary the system maps at, before the offset asked for.
    void* m_view = nullptr;
    size_t m_viewLength = 0;
    // The file: a handle on Windows, a descriptor elsewhere; -1 for none.
    intptr_t m_file = -1;
#ifdef _WIN32
    intptr_t m_mapping = -1; // the file's mapping object, -1 for none
#endif
};
