// The system-independent half of reading a whole file: the size check, the one allocation and the
// reading in chunks, shared by the POSIX and Win32 file access. Not a public header of the save
// document.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "FileIo.h"

// `prepare(data, size)` may advise the system on the fresh buffer before it is touched;
// `readFully(data, size)` reads exactly `size` bytes or answers false. The buffer grows one chunk
// at a time, each zeroed just before it is read into and then shown to `onChunk`, so that every
// pass over it hits the cache.
template <typename Prepare, typename ReadFully>
FileReadStatus ReadSizedFile(int64_t size, std::vector<uint8_t>& bytes, Prepare prepare, ReadFully readFully,
                             const FileChunkObserver& onChunk)
{
    constexpr size_t CHUNK = size_t(1) << 20;
    if (size > INT32_MAX)
    {
        return FileReadStatus::TooLarge;
    }
    try
    {
        bytes.reserve(size_t(size));
    }
    catch (const std::bad_alloc&)
    {
        return FileReadStatus::CannotRead;
    }
    prepare(bytes.data(), size_t(size));
    while (bytes.size() < size_t(size))
    {
        const size_t done = bytes.size();
        bytes.resize(done + std::min(CHUNK, size_t(size) - done));
        if (!readFully(bytes.data() + done, bytes.size() - done))
        {
            bytes.clear();
            return FileReadStatus::CannotRead;
        }
        if (onChunk)
        {
            onChunk(bytes);
        }
    }
    return FileReadStatus::Ok;
}
