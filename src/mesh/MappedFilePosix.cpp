// CMappedFile on POSIX systems: open, fstat and mmap. The Windows counterpart is
// MappedFileWin32.cpp. A file cut short by another program while a view of it is read ends the
// process (SIGBUS); the program itself runs on Windows, where a mapped file cannot be cut short.
#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

bool CMappedFile::OpenFile(const std::filesystem::path& path)
{
    // Not blocking, so that a pipe of that name is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        return false;
    }
    m_file = fd;
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        CloseFile();
        return false;
    }
    m_size = uint64_t(status.st_size);
    return true;
}

void CMappedFile::CloseFile()
{
    if (m_file >= 0)
    {
        ::close(int(m_file));
    }
    m_file = -1;
}

uint64_t CMappedFile::MapBoundary()
{
    return uint64_t(::sysconf(_SC_PAGESIZE));
}

void* CMappedFile::Map(uint64_t start, size_t length) const
{
    void* const view = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, int(m_file), off_t(start));
    return view == MAP_FAILED ? nullptr : view;
}

void CMappedFile::Unmap(void* view, size_t length)
{
    ::munmap(view, length);
}
