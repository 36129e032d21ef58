// The system-independent half of reading a whole file: the size check, the one allocation and the
// reading in chunks, shared by the POSIX and Win32 file access. Not a public header of the save
// document.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "FileIo.h"

// Shows the growing front of a buffer to an observer on a thread of its own, so that the observer
// works on what has been read while the next chunk is read. The observer is handed everything read
// so far each time it wakes, which may be several chunks more than last time. Whatever the observer
// throws is thrown again by Finish.
class CChunkObserverThread
{
public:
    CChunkObserverThread(const uint8_t* data, const FileChunkObserver& onChunk)
        : m_data(data), m_onChunk(onChunk), m_thread([this] { Observe(); })
    {
    }
    CChunkObserverThread(const CChunkObserverThread&) = delete;
    CChunkObserverThread& operator=(const CChunkObserverThread&) = delete;
    ~CChunkObserverThread() { Stop(); }

    void Publish(size_t ready)
    {
        {
            std::lock_guard lock(m_mutex);
            m_ready = ready;
        }
        m_changed.notify_one();
    }

    // Waits until the observer has seen everything published.
    void Finish()
    {
        Stop();
        if (m_failure)
        {
            std::rethrow_exception(std::exchange(m_failure, nullptr));
        }
    }

private:
    void Stop()
    {
        if (!m_thread.joinable())
        {
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }

    void Observe()
    {
        size_t seen = 0;
        for (;;)
        {
            size_t ready = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_ready != seen || m_finished; });
                if (m_ready == seen)
                {
                    return;
                }
                ready = m_ready;
            }
            try
            {
                m_onChunk({m_data, ready});
            }
            catch (...)
            {
                m_failure = std::current_exception();
                return;
            }
            seen = ready;
        }
    }

    const uint8_t* m_data;
    const FileChunkObserver& m_onChunk;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_ready = 0;
    bool m_finished = false;
    std::exception_ptr m_failure;
    std::thread m_thread; // last: it starts once everything it uses is in place
};

// `prepare(data, size)` may advise the system on the fresh buffer before it is touched;
// `readFully(data, size)` reads exactly `size` bytes or answers false. The buffer grows one chunk
// at a time, each zeroed just before it is read into. `onChunk` sees the bytes read so far on a
// second thread while the next chunk is read, so a search over them costs little more than the
// reading; the chunks it looks at are fresh, still in the shared cache.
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
    // The buffer never moves: its whole size is reserved above. Without a thread the observer sees
    // each chunk on this one, after it is read.
    std::optional<CChunkObserverThread> observer;
    try
    {
        if (onChunk)
        {
            observer.emplace(bytes.data(), onChunk);
        }
    }
    catch (const std::system_error&)
    {
    }
    while (bytes.size() < size_t(size))
    {
        const size_t done = bytes.size();
        bytes.resize(done + std::min(CHUNK, size_t(size) - done));
        if (!readFully(bytes.data() + done, bytes.size() - done))
        {
            observer.reset();
            bytes.clear();
            return FileReadStatus::CannotRead;
        }
        if (observer)
        {
            observer->Publish(bytes.size());
        }
        else if (onChunk)
        {
            onChunk(bytes);
        }
    }
    if (observer)
    {
        observer->Finish();
    }
    return FileReadStatus::Ok;
}
