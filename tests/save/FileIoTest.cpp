// Tests of whole-file reading and atomic replacement on their own, by Unicode paths, and of the
// removal of the temporary files that killed saves left behind.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "FileIo.h"
#include "SaveTestSupport.h"

namespace
{
// Holds a file the way a save in progress holds its temporary file: unshared on Windows, under
// an exclusive lock on POSIX systems.
class CHeldFile
{
public:
    explicit CHeldFile(const std::filesystem::path& path)
    {
#ifdef _WIN32
        m_handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
        m_held = m_handle != INVALID_HANDLE_VALUE;
#else
        m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
#endif
    }
    CHeldFile(const CHeldFile&) = delete;
    CHeldFile& operator=(const CHeldFile&) = delete;
    ~CHeldFile() { Release(); }

    void Release()
    {
#ifdef _WIN32
        if (m_handle != INVALID_HANDLE_VALUE)
        {
            ::CloseHandle(m_handle);
        }
        m_handle = INVALID_HANDLE_VALUE;
#else
        if (m_fd >= 0)
        {
            ::close(m_fd);
        }
        m_fd = -1;
#endif
    }

    bool m_held = false;

private:
#ifdef _WIN32
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    int m_fd = -1;
#endif
};
} // namespace

TEST(FileIo, ReadsWholeFilesAndRefusesWhatCannotBeRead)
{
    CTempFolder folder(u8"读取");
    const std::vector<uint8_t> bytes = {1, 0, 2, 0xFF, 3};
    WriteBytes(folder / u8"文件.sav", bytes);
    WriteBytes(folder / u8"empty.sav", {});

    std::vector<uint8_t> read = {9};
    EXPECT_EQ(ReadWholeFile(folder / u8"文件.sav", read), FileReadStatus::Ok);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(ReadWholeFile(folder / u8"empty.sav", read), FileReadStatus::Ok);
    EXPECT_TRUE(read.empty());
    read = {9};
    EXPECT_EQ(ReadWholeFile(folder / u8"none.sav", read), FileReadStatus::CannotRead);
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(ReadWholeFile(folder.m_path, read), FileReadStatus::CannotRead);
}

// The observer runs beside the reading: it must see only bytes already read, growing to the whole
// file by its last call, and what it throws must reach the caller.
TEST(FileIo, ShowsTheBytesReadSoFarToTheObserver)
{
    CTempFolder folder;
    const std::filesystem::path path = folder / u8"chunks.sav";
    std::vector<uint8_t> bytes(size_t(5) << 20 | 123);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = uint8_t(i * 131 + (i >> 12));
    }
    WriteBytes(path, bytes);

    std::vector<uint8_t> read;
    size_t calls = 0;
    size_t lastSize = 0;
    bool prefixesRight = true;
    EXPECT_EQ(ReadWholeFile(path, read,
                            [&](std::span<const uint8_t> soFar)
                            {
                                ++calls;
                                prefixesRight = prefixesRight && soFar.size() > lastSize &&
                                                std::equal(soFar.begin() + lastSize, soFar.end(),
                                                           bytes.begin() + lastSize);
                                lastSize = soFar.size();
                            }),
              FileReadStatus::Ok);
    EXPECT_EQ(read, bytes);
    EXPECT_GE(calls, 1u);
    EXPECT_TRUE(prefixesRight);
    EXPECT_EQ(lastSize, bytes.size());

    EXPECT_THROW(ReadWholeFile(path, read, [](std::span<const uint8_t>) { throw std::bad_alloc(); }),
                 std::bad_alloc);
}

TEST(FileIo, RefusesFilesBeyondInt32WithoutReadingThem)
{
    CTempFolder folder;
    const std::filesystem::path path = folder / u8"big.sav";
    WriteBytes(path, {});
    std::filesystem::resize_file(path, uintmax_t(INT32_MAX) + 1);
    std::vector<uint8_t> read;
    EXPECT_EQ(ReadWholeFile(path, read), FileReadStatus::TooLarge);
    EXPECT_TRUE(read.empty());
}

TEST(FileIo, ReplacesOrCreatesTheFileInOneStep)
{
    CTempFolder folder(u8"写入");
    const std::filesystem::path path = folder / u8"目标.sav";
    const std::vector<uint8_t> first(100000, 0xAB);
    const std::vector<uint8_t> second = {1, 2, 3};
    EXPECT_TRUE(WriteFileAtomically(path, first));
    EXPECT_TRUE(SameBytes(first, ReadBytes(path)));
    EXPECT_TRUE(WriteFileAtomically(path, second)); // a shorter file leaves no tail behind
    EXPECT_TRUE(SameBytes(second, ReadBytes(path)));
    EXPECT_TRUE(WriteFileAtomically(path, {}));
    EXPECT_TRUE(ReadBytes(path).empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.m_path), {}), 1);
}

// A killed save leaves its temporary file beside the save. The next save of that file removes such
// files, but not the one a save in progress still holds, nor any file that only looks similar.
TEST(FileIo, ASaveRemovesTheTemporaryFilesThatKilledSavesLeft)
{
    CTempFolder folder(u8"残留");
    const std::filesystem::path path = folder / u8"存档.sav";
#ifdef _WIN32
    const std::u8string leftovers[] = {u8"~存档.sav.123456.tmp", u8"~存档.sav.7.tmp"};
    const std::u8string inProgress = u8"~存档.sav.4242.tmp";
    const std::u8string foreign[] = {u8"~存档.sav.12a.tmp",      u8"~存档.sav.123.tmp.old", u8"~存档.sav..tmp",
                                     u8"~其他.sav.123.tmp",      u8"存档.sav.123.tmp",      u8"~存档.sav.bak.1.tmp",
                                     u8".存档.sav.AbC123",       u8"~存档.sav.123.TMPX"};
#else
    const std::u8string leftovers[] = {u8".存档.sav.AbC123", u8".存档.sav.zzzzzz"};
    const std::u8string inProgress = u8".存档.sav.Wr1t3s";
    const std::u8string foreign[] = {u8".存档.sav.AbC12",   u8".存档.sav.AbC1234",    u8".存档.sav.AbC-23",
                                     u8".其他.sav.AbC123",  u8"存档.sav.AbC123",      u8".存档.sav.bak.AbC123",
                                     u8"~存档.sav.123.tmp", u8".存档.savX.AbC123"};
#endif
    for (const std::u8string& name : leftovers)
    {
        WriteBytes(folder / name, {1, 2, 3});
    }
    for (const std::u8string& name : foreign)
    {
        WriteBytes(folder / name, {4, 5});
    }
    WriteBytes(folder / inProgress, {6});
    CHeldFile writer(folder / inProgress);
    ASSERT_TRUE(writer.m_held);

    const std::vector<uint8_t> bytes = {7, 8, 9};
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    EXPECT_TRUE(SameBytes(bytes, ReadBytes(path)));
    for (const std::u8string& name : leftovers)
    {
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << "left over: " << std::string(name.begin(), name.end());
    }
    for (const std::u8string& name : foreign)
    {
        EXPECT_TRUE(SameBytes({4, 5}, ReadBytes(folder / name))) << "foreign: " << std::string(name.begin(), name.end());
    }
    EXPECT_TRUE(std::filesystem::exists(folder / inProgress));

    // Once its writer is gone, that file is a leftover too.
    writer.Release();
    EXPECT_TRUE(SameBytes({6}, ReadBytes(folder / inProgress)));
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    EXPECT_FALSE(std::filesystem::exists(folder / inProgress));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.m_path), {}), 1 + std::ssize(foreign));
}
