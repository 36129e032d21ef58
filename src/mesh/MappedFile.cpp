// CMappedFile: the views, each mapped from the boundary before its offset.
#include "MappedFile.h"

#include <algorithm>

CMappedFile::~CMappedFile()
{
    Close();
}

bool CMappedFile::Open(const std::filesystem::path& path)
{
    // Any file already open is closed first, together with its view.
    Close();
    return OpenFile(path);
}

std::span<const char> CMappedFile::View(uint64_t offset, size_t length)
{
    // The earlier view is unmapped here, so a span returned by an earlier call no longer points at
    // mapped memory.
    ReleaseView();
    // This also covers an empty file, whose size is 0.
    if (offset >= m_size)
    {
        return {};
    }
    length = size_t(std::min<uint64_t>(length, m_size - offset));
    const uint64_t boundary = MapBoundary();
    // The mapping must start on a boundary: with a boundary of 65536 and an offset of 70000, the
    // view starts at 65536 and the span begins 4464 bytes into it.
    const uint64_t start = offset / boundary * boundary;
    const size_t before = size_t(offset - start);
    void* const view = Map(start, before + length);
    if (!view)
    {
        return {};
    }
    m_view = view;
    m_viewLength = before + length;
    return {static_cast<const char*>(view) + before, length};
}

void CMappedFile::ReleaseView()
{
    if (m_view)
    {
        Unmap(m_view, m_viewLength);
    }
    m_view = nullptr;
    m_viewLength = 0;
}

void CMappedFile::Close()
{
    ReleaseView();
    CloseFile();
    m_size = 0;
}
