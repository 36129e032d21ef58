// Byte-pattern search over the save buffer and the hex decoding of the companions' face patterns.
// Results are positions just past the first occurrence at or after a start position, -1 for none.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Knuth-Morris-Pratt search, one byte at a time: the reference for every faster search below.
int32_t FindBytes(const uint8_t* buffer, int32_t length, const uint8_t* pattern, int32_t patternLength,
                  int32_t start);

// Decodes pairs of uppercase hex digits ("1A0B" -> 1A 0B); a trailing odd digit is ignored.
std::vector<uint8_t> HexToBytes(std::string_view hex);

// For each pattern, exactly what FindBytes returns for it from `start`, found in one pass over the
// buffer: positions are filtered sixty-four at a time on anchor bytes and confirmed with memcmp.
// `start` is 64-bit so that a start computed past INT32_MAX finds nothing rather than wrapping.
std::vector<int32_t> FindFirstOfEach(std::span<const uint8_t> buffer, std::span<const std::vector<uint8_t>> patterns,
                                     int64_t start);

// The same search over a buffer that is still being filled (a file being read), so that each part
// is searched while it is still in the cache: Scan examines what the bytes so far allow, Finish
// the rest. The results are exactly those of FindFirstOfEach on the whole buffer.
class CFirstOccurrences
{
public:
    CFirstOccurrences(std::vector<std::vector<uint8_t>> patterns, int64_t start);

    // `soFar` is the buffer's first bytes; each call passes at least as many as the one before.
    void Scan(std::span<const uint8_t> soFar) { Advance(soFar, false); }
    // Examines the rest of the whole buffer and gives each pattern's result.
    const std::vector<int32_t>& Finish(std::span<const uint8_t> buffer);

    bool IsDone() const { return m_active.empty(); } // every pattern found: the results are final
    const std::vector<int32_t>& Results() const { return m_results; }
    int64_t Start() const { return m_start; }

private:
    // Examines positions as far as the filter's whole window lies in `bytes`; all when `whole`.
    void Advance(std::span<const uint8_t> bytes, bool whole);

    std::vector<std::vector<uint8_t>> m_patterns;
    int64_t m_start;
    int64_t m_next; // the first position not examined yet
    std::vector<int32_t> m_active; // patterns not found yet
    std::vector<int32_t> m_results;
};
