// One pass that finds the first occurrence of each of several patterns (FindFirstOfEach).
// Sixty-four positions at a time are filtered with SSE2 on a few anchor bytes of each pattern;
// only the positions that pass are compared in full, with the patterns that start with their
// first byte. Anchors avoid 00 and FF, which fill saves, and sit at the end of a pattern where they
// can, so that data holding a pattern with only its last byte changed fails the
// filter; a lone pattern (the record marker) gets up to four.
#include "ByteSearch.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
constexpr int64_t BLOCK = 16; // positions one SSE2 comparison filters
constexpr int64_t GROUP = 64; // positions whose candidates are gathered before any is compared

struct CAnchor
{
    int32_t m_offset;
    uint8_t m_byte;

    bool operator==(const CAnchor&) const = default;
};

bool IsFillerByte(uint8_t byte)
{
    return byte == 0x00 || byte == 0xFF;
}

// The offset of the first byte at or after `from` that differs from the byte before it; without
// one, `from` or the last offset, whichever is smaller.
int32_t EdgeFrom(const std::vector<uint8_t>& pattern, int32_t from)
{
    const auto m = int32_t(pattern.size());
    for (auto x = std::max(from, 1); x < m; ++x)
    {
        if (pattern[size_t(x)] != pattern[size_t(x) - 1])
        {
            return x;
        }
    }
    return std::min(from, m - 1);
}

// The anchors of one pattern, the first being the one positions are confirmed by: its last byte
// that is neither 00 nor FF (or its last byte). A lone pattern (the record marker) also gets both
// bytes of the first place where its value changes and the last such place: data made of the
// pattern's own repeating units then rarely passes them all, since anything that breaks a run of
// units shifts the bytes after it off one of those edges.
std::vector<CAnchor> ChooseAnchors(const std::vector<uint8_t>& pattern, bool lone)
{
    const auto m = int32_t(pattern.size());
    int32_t primary = m - 1;
    while (primary > 0 && IsFillerByte(pattern[size_t(primary)]))
    {
        --primary;
    }
    if (IsFillerByte(pattern[size_t(primary)]))
    {
        primary = m - 1;
    }
    std::vector<CAnchor> anchors = {{primary, pattern[size_t(primary)]}};
    if (lone)
    {
        int32_t lastEdge = m - 1;
        while (lastEdge > 0 && pattern[size_t(lastEdge)] == pattern[size_t(lastEdge) - 1])
        {
            --lastEdge;
        }
        const int32_t firstEdge = EdgeFrom(pattern, 1);
        const std::vector<int32_t> offsets = {std::max(firstEdge - 1, 0), firstEdge, lastEdge};
        for (int32_t offset : offsets)
        {
            const CAnchor anchor{offset, pattern[size_t(offset)]};
            if (std::find(anchors.begin(), anchors.end(), anchor) == anchors.end())
            {
                anchors.push_back(anchor);
            }
        }
    }
    return anchors;
}

// The filter over the patterns still unfound. A lone pattern (the record marker) passes a position
// only where all its anchors match; several patterns have one anchor each, and a position passes
// where any of them matches. Equal anchors of several patterns are compared once.
class CAnchorFilter
{
public:
    CAnchorFilter(std::span<const std::vector<uint8_t>> patterns, const std::vector<int32_t>& active)
        : m_allMustMatch(active.size() == 1)
    {
        std::vector<CAnchor> compared;
        for (int32_t k : active)
        {
            for (const CAnchor& anchor : ChooseAnchors(patterns[size_t(k)], m_allMustMatch))
            {
                if (std::find(compared.begin(), compared.end(), anchor) == compared.end())
                {
                    compared.push_back(anchor);
                    m_terms.push_back({_mm_set1_epi8(char(anchor.m_byte)), anchor.m_offset});
                }
            }
            m_reach = std::max(m_reach, int64_t(patterns[size_t(k)].size()));
        }
        GroupByFirstByte(patterns, active);
    }

    // Bit i set: position p + i may start an occurrence, for i below GROUP. Needs
    // p + GROUP + Reach() <= buffer length. All anchors must match for a lone pattern, any of them
    // for several.
    uint64_t Candidates(const uint8_t* data, int64_t p) const
    {
        return m_allMustMatch ? Combine<true>(data, p) : Combine<false>(data, p);
    }

    // Calls `confirm(k)` for each pattern that starts with the byte at p: most candidates that
    // passed on an anchor fail on their first byte.
    template <typename Confirm>
    void ForEachStartingAt(const uint8_t* data, int64_t p, Confirm confirm) const
    {
        const uint8_t first = data[p];
        std::for_each(m_byFirstByte.begin() + m_firstByteStart[first],
                      m_byFirstByte.begin() + m_firstByteStart[size_t(first) + 1], confirm);
    }

    int64_t Reach() const { return m_reach; }

private:
    // One comparison of the filter: sixteen bytes at the anchor's offset against its byte.
    struct CTerm
    {
        __m128i m_needle; // the anchor's byte sixteen times
        int32_t m_offset;
    };

    // Each term is compared at the group's four blocks in turn, so its needle is loaded once.
    template <bool ALL>
    uint64_t Combine(const uint8_t* data, int64_t p) const
    {
        static_assert(GROUP == 4 * BLOCK);
        const auto merge = [](__m128i combined, __m128i matches)
        { return ALL ? _mm_and_si128(combined, matches) : _mm_or_si128(combined, matches); };
        const __m128i unmerged = ALL ? _mm_set1_epi8(-1) : _mm_setzero_si128();
        __m128i block0 = unmerged;
        __m128i block1 = unmerged;
        __m128i block2 = unmerged;
        __m128i block3 = unmerged;
        for (const CTerm& term : m_terms)
        {
            block0 = merge(block0, Matches(data, p, term));
            block1 = merge(block1, Matches(data, p + BLOCK, term));
            block2 = merge(block2, Matches(data, p + 2 * BLOCK, term));
            block3 = merge(block3, Matches(data, p + 3 * BLOCK, term));
        }
        const auto bits = [](__m128i block) { return uint64_t(unsigned(_mm_movemask_epi8(block))); };
        return bits(block0) | bits(block1) << BLOCK | bits(block2) << (2 * BLOCK) | bits(block3) << (3 * BLOCK);
    }

    // Sixteen bytes from the term's offset, each all ones where it is the anchor's byte.
    static __m128i Matches(const uint8_t* data, int64_t p, const CTerm& term)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p + term.m_offset));
        return _mm_cmpeq_epi8(bytes, term.m_needle);
    }

    // The active patterns ordered by their first byte, with where each byte's run starts.
    void GroupByFirstByte(std::span<const std::vector<uint8_t>> patterns, const std::vector<int32_t>& active)
    {
        for (int32_t k : active)
        {
            ++m_firstByteStart[size_t(patterns[size_t(k)].front()) + 1];
        }
        for (size_t b = 1; b < m_firstByteStart.size(); ++b)
        {
            m_firstByteStart[b] += m_firstByteStart[b - 1];
        }
        m_byFirstByte.resize(active.size());
        std::array<uint32_t, 256> next;
        std::copy_n(m_firstByteStart.begin(), next.size(), next.begin());
        for (int32_t k : active)
        {
            m_byFirstByte[next[patterns[size_t(k)].front()]++] = k;
        }
    }

    std::vector<CTerm> m_terms;
    bool m_allMustMatch; // one pattern left: every term must match
    int64_t m_reach = 0;
    std::array<uint32_t, 257> m_firstByteStart{};
    std::vector<int32_t> m_byFirstByte;
};
} // namespace

std::vector<int32_t> FindFirstOfEach(std::span<const uint8_t> buffer, std::span<const std::vector<uint8_t>> patterns,
                                     int64_t start)
{
    CFirstOccurrences search({patterns.begin(), patterns.end()}, start);
    return search.Finish(buffer);
}

CFirstOccurrences::CFirstOccurrences(std::vector<std::vector<uint8_t>> patterns, int64_t start)
    : m_patterns(std::move(patterns)), m_start(std::max<int64_t>(start, 0)), m_next(m_start),
      m_results(m_patterns.size(), -1)
{
    for (size_t k = 0; k < m_patterns.size(); ++k)
    {
        if (!m_patterns[k].empty())
        {
            m_active.push_back(int32_t(k));
        }
    }
}

const std::vector<int32_t>& CFirstOccurrences::Finish(std::span<const uint8_t> buffer)
{
    Advance(buffer, true);
    m_active.clear();
    return m_results;
}

// Positions are examined in ascending order, so the first confirmed one of a pattern is its first
// occurrence; the filter is rebuilt for the rest whenever one is found.
void CFirstOccurrences::Advance(std::span<const uint8_t> bytes, bool whole)
{
    const auto length = int64_t(bytes.size());
    const uint8_t* data = bytes.data();
    bool found = false;
    auto confirm = [&](int64_t p)
    {
        return [&, p](int32_t k)
        {
            const std::vector<uint8_t>& pattern = m_patterns[size_t(k)];
            if (m_results[size_t(k)] < 0 && p + int64_t(pattern.size()) <= length &&
                data[p + int64_t(pattern.size()) - 1] == pattern.back() &&
                std::memcmp(data + p, pattern.data(), pattern.size()) == 0)
            {
                m_results[size_t(k)] = int32_t(p + int64_t(pattern.size()));
                found = true;
            }
        };
    };
    while (!m_active.empty() && m_next < length)
    {
        const CAnchorFilter filter(m_patterns, m_active);
        found = false;
        // A whole group's candidates, and their patterns, lie inside the bytes so far.
        for (; !found && m_next + GROUP + filter.Reach() <= length; m_next += GROUP)
        {
            for (uint64_t bits = filter.Candidates(data, m_next); bits != 0; bits &= bits - 1)
            {
                const int64_t candidate = m_next + __builtin_ctzll(bits);
                filter.ForEachStartingAt(data, candidate, confirm(candidate));
            }
        }
        // The last positions, too close to the end for a whole group, one at a time once the
        // buffer is complete.
        for (; whole && !found && m_next < length && m_next + GROUP + filter.Reach() > length; ++m_next)
        {
            filter.ForEachStartingAt(data, m_next, confirm(m_next));
        }
        std::erase_if(m_active, [&](int32_t k) { return m_results[size_t(k)] >= 0; });
        if (!found && !whole)
        {
            return;
        }
    }
}
