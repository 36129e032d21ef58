// CMappedFile on POSIX systems: open, fstat and mmap. The Windows counterpart is
// MappedFileWin32.cpp. A file cut short by another program while a view of it is read ends the
// process (SIGBUS); the program itself runs on Windows, where a mapped file cannot be cut short.
#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

CMappedFile::~CMappedFile()
{
    Unmap();
    Close();
}

bool CMappedFile::Open(const std::filesystem::path& path)
{
    Unmap();
    Close();
    // Not blocking, so that a pipe of that name is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status{};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        if (fd >= 0)
        {
            ::close(fd);
        }
        return false;
    }
    m_file = fd;
    m_size = uint64_t(status.st_size);
    return true;
}

std::span<const char> CMappedFile::View(uint64_t offset, size_t length)
{
    Unmap();
    if (m_file < 0 || offset >= m_size)
    {
        return {};
    }
    length = size_t(std::min<uint64_t>(length, m_size - offset));
    const auto page = uint64_t(::sysconf(_SC_PAGESIZE));
    const uint64_t start = offset / page * page;
    const size_t before = size_t(offset - start);
    void* const view = ::mmap(nullptr, before + length, PROT_READ, MAP_PRIVATE, int(m_file), off_t(start));
    if (view == MAP_FAILED)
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
        ::munmap(m_view, m_viewLength);
    }
    m_view = nullptr;
    m_viewLength = 0;
}

void CMappedFile::Close()
{
    if (m_file >= 0)
    {
        ::close(int(m_file));
    }
    m_file = -1;
    m_size = 0;
}
