// File reading and atomic replacement on POSIX systems: open/read, mkstemp, flock, fsync and
// rename, and the removal of temporary files that killed saves left behind. The Windows
// counterpart is FileIoWin32.cpp.
#include "FileIo.h"
#include "FileIoRead.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// Owns one descriptor.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    ~CFileDescriptor() { Close(); }

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Close()
    {
        if (m_fd >= 0)
        {
            ::close(m_fd);
        }
        m_fd = -1;
    }

private:
    int m_fd;
};

bool ReadFully(int fd, uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got <= 0)
        {
            return false;
        }
        data += got;
        size -= size_t(got);
    }
    return true;
}

bool WriteFully(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
        {
            continue;
        }
        if (put <= 0)
        {
            return false;
        }
        data += put;
        size -= size_t(put);
    }
    return true;
}

// Reads the file back from the start and compares it with what was written.
bool MatchesFile(int fd, std::span<const uint8_t> bytes)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
    {
        return false;
    }
    std::vector<uint8_t> chunk(size_t(1) << 20);
    for (size_t done = 0; done < bytes.size();)
    {
        const size_t size = std::min(chunk.size(), bytes.size() - done);
        if (!ReadFully(fd, chunk.data(), size) || std::memcmp(chunk.data(), bytes.data() + done, size) != 0)
        {
            return false;
        }
        done += size;
    }
    uint8_t extra;
    return ::read(fd, &extra, 1) == 0;
}

bool WriteAndVerify(int fd, std::span<const uint8_t> bytes)
{
    return WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0 && MatchesFile(fd, bytes);
}

// Huge pages, where the system has them, make the first touch of a large buffer far cheaper: a
// fault per 2 MB instead of per 4 KB. The advice covers whole pages only.
void AdviseHugePages(uint8_t* data, size_t count)
{
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(data) + page - 1) & ~(page - 1);
    const uintptr_t end = uintptr_t(data) + count;
    if (end > begin)
    {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

// A save of `name` writes ".NAME.XXXXXX", the Xs being six letters or digits chosen by mkstemp.
bool IsTemporaryNameOf(std::string_view candidate, std::string_view name)
{
    constexpr size_t RANDOM_LENGTH = 6;
    const size_t prefix = name.size() + 2;
    if (candidate.size() != prefix + RANDOM_LENGTH || candidate[0] != '.' ||
        candidate.substr(1, name.size()) != name || candidate[prefix - 1] != '.')
    {
        return false;
    }
    return std::all_of(candidate.begin() + ptrdiff_t(prefix), candidate.end(), [](char c)
                       { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Whether `fd` is still the file that `path` names (not unlinked or replaced in the meantime).
bool IsNamedBy(int fd, const std::string& path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Removes the temporary files of `name` that killed saves left in `folder`. A writer holds a lock
// on its temporary file for as long as it has it, so a save still in progress keeps its file.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::string& name)
{
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
    {
        return;
    }
    while (const dirent* entry = ::readdir(directory))
    {
        if (!IsTemporaryNameOf(entry->d_name, name))
        {
            continue;
        }
        const std::string leftover = (folder / entry->d_name).string();
        CFileDescriptor file(::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status;
        if (file.IsOpen() && ::fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && IsNamedBy(file.Get(), leftover))
        {
            ::unlink(leftover.c_str());
        }
    }
    ::closedir(directory);
}

// Creates the temporary file for a save of `name` in `folder` and locks it. Another instance's
// clean-up may take the new name before the lock does; the name then no longer leads to this file
// and a fresh one is made.
int CreateLockedTemporary(const std::filesystem::path& folder, const std::string& name, std::string& temporary)
{
    constexpr int ATTEMPTS = 10;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
    {
        temporary = (folder / ("." + name + ".XXXXXX")).string();
        const int fd = ::mkstemp(temporary.data());
        if (fd < 0)
        {
            return -1;
        }
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR)
        {
        }
        if (IsNamedBy(fd, temporary))
        {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}
} // namespace

FileReadStatus ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                             const FileChunkObserver& onChunk)
{
    bytes.clear();
    CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status;
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        return FileReadStatus::CannotRead;
    }
    return ReadSizedFile(status.st_size, bytes, AdviseHugePages,
                         [&](uint8_t* data, size_t count) { return ReadFully(file.Get(), data, count); }, onChunk);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    RemoveLeftoverTemporaries(folder, name);
    std::string temporary;
    CFileDescriptor file(CreateLockedTemporary(folder, name, temporary));
    if (!file.IsOpen())
    {
        return false;
    }
    // Keep the permissions of the file being replaced; a new file gets the usual 0644.
    struct stat original;
    ::fchmod(file.Get(), ::stat(path.c_str(), &original) == 0 ? (original.st_mode & 07777) : 0644);

    // The file stays open, and so locked, until it has its final name. Its bytes are on disk and
    // read back by then, so closing it afterwards has nothing left to report.
    if (!WriteAndVerify(file.Get(), bytes) || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    file.Close();
    // Make the rename itself durable; the data is already on disk, so a failure here is not fatal.
    CFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
    {
        ::fsync(directory.Get());
    }
    return true;
}
