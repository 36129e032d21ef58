// CObjScanner: the reading position in an OBJ or MTL text, one byte per character, with the rules
// of a formatted text stream in the classic locale: tokens separated by white space, numbers in C
// notation, and a failed read that ends all reading. A carriage return before a newline counts as
// nothing (text mode). Used by the reader only, whose hot loops these inline reads are.
//
// The scanner may see only a window of a longer text. A read that reaches the window's end before
// the text's end could have read on, so it does not answer: the scanner is starved (and fails)
// and the reader reads the statement again from its start once the window holds more.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

class CObjScanner
{
public:
    // The whole text.
    explicit CObjScanner(std::span<const uint8_t> text)
        : m_at(reinterpret_cast<const char*>(text.data())), m_end(m_at + text.size())
    {
    }

    // Reads on from `at` in the window up to `end`; `final`: the text ends there. Clears a starved
    // (but not a failed) state.
    void SetWindow(const char* at, const char* end, bool final)
    {
        m_at = at;
        m_end = end;
        m_final = final;
        m_failed = m_failed && !m_starved;
        m_starved = false;
    }
    const char* Position() const { return m_at; }
    const char* WindowEnd() const { return m_end; }

    // The next token, at most `limit` characters (the rest of a longer one is read next time);
    // false at the end of the text or once a read has failed.
    bool ReadToken(std::string_view& token, size_t limit);
    // Numbers, after white space; a missing or malformed number fails the scanner.
    bool ReadFloat(float& value);
    bool ReadInt(int32_t& value);
    // A face index: optionally signed decimal, also past 32 bits up to the 64-bit range.
    bool ReadIndex(int64_t& value);
    // Whether the very next character is `c` (no white space skipped); Take also consumes it.
    bool NextIs(char c);
    bool Take(char c);
    // Drops the rest of the line: at most 1000 characters, up to and including the newline.
    // Starved, it stays where it was.
    void SkipLine();

    bool Failed() const { return m_failed; }
    // The last read reached the end of the window, not of the text: nothing it read counts.
    bool Starved() const { return m_starved; }

private:
    static bool IsSpace(char c);
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // A run of decimal digits: where it ends and its value, which past 19 digits has wrapped around.
    struct CDigitRun
    {
        const char* end;
        uint64_t value;
    };

    // The decimal digits at `at` appended to `value`.
    CDigitRun ReadDigits(const char* at, uint64_t value) const;
    // The value of a run of more than 18 digits, when it is at most INT64_MAX.
    static bool ReadLongIndex(const char* first, const char* last, uint64_t& value);
    bool SkipSpace();
    // Whether a read that stopped at `at` may not have seen all of its characters.
    bool Unfinished(const char* at) const { return at == m_end && !m_final; }
    // The float from the exact characters [first, last) when the quick division cannot give it.
    bool ConvertFloat(const char* first, const char* last, float& value);
    bool Fail()
    {
        m_failed = true;
        return false;
    }
    bool Starve()
    {
        m_starved = true;
        return Fail();
    }

    const char* m_at;
    const char* m_end;
    bool m_final = true;
    bool m_failed = false;
    bool m_starved = false;
};

// ' ' and '\t', '\n', '\v', '\f', '\r', which are consecutive.
inline bool CObjScanner::IsSpace(char c)
{
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// A plain loop: on regular numbers the processor predicts its branches, so where the next read
// starts does not wait for the arithmetic on the digits.
[[gnu::always_inline]] inline CObjScanner::CDigitRun CObjScanner::ReadDigits(const char* at, uint64_t value) const
{
    while (at != m_end && IsDigit(*at))
    {
        value = value * 10 + uint64_t(*at - '0');
        ++at;
    }
    return {at, value};
}

[[gnu::always_inline]] inline bool CObjScanner::SkipSpace()
{
    if (m_failed)
    {
        return false;
    }
    // A local cursor: the compiler cannot keep a member in a register across reads through char.
    const char* at = m_at;
    while (at != m_end && IsSpace(*at))
    {
        ++at;
    }
    m_at = at;
    if (at == m_end)
    {
        return m_final ? Fail() : Starve();
    }
    return true;
}

[[gnu::always_inline]] inline bool CObjScanner::ReadToken(std::string_view& token, size_t limit)
{
    if (!SkipSpace())
    {
        return false;
    }
    const char* const start = m_at;
    const char* const stop = m_end - start > ptrdiff_t(limit) ? start + limit : m_end;
    const char* at = start;
    while (at != stop && !IsSpace(*at))
    {
        ++at;
    }
    if (Unfinished(at))
    {
        return Starve();
    }
    m_at = at;
    token = std::string_view(start, size_t(at - start));
    return true;
}

[[gnu::always_inline]] inline bool CObjScanner::ReadFloat(float& value)
{
    // Every integer up to 2^24 is a float, and so is every power of ten up to 10^10.
    constexpr uint64_t EXACT_FLOAT_INTEGER = 1u << 24;
    static constexpr float EXACT_POWERS_OF_TEN[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                    1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr size_t EXACT_DIGITS = 19; // never more than UINT64_MAX
    if (!SkipSpace())
    {
        return false;
    }
    // [+-] digits [. digits] [(e|E) [+-] digits], at least one mantissa digit.
    const char* const start = m_at;
    const char* at = start;
    const bool negative = *at == '-';
    at += *at == '+' || *at == '-';
    // The mantissa's digits as one integer.
    CDigitRun mantissa = ReadDigits(at, 0);
    size_t digits = size_t(mantissa.end - at);
    size_t fractionDigits = 0;
    at = mantissa.end;
    if (at != m_end && *at == '.')
    {
        ++at;
        mantissa = ReadDigits(at, mantissa.value);
        fractionDigits = size_t(mantissa.end - at);
        digits += fractionDigits;
        at = mantissa.end;
    }
    bool scaled = false;
    bool exponentRead = true;
    if (digits != 0 && at != m_end && (*at == 'e' || *at == 'E'))
    {
        ++at;
        at += at != m_end && (*at == '+' || *at == '-');
        const char* const exponent = at;
        while (at != m_end && IsDigit(*at))
        {
            ++at;
        }
        exponentRead = at != exponent;
        scaled = true;
    }
    if (Unfinished(at))
    {
        return Starve();
    }
    if (digits == 0 || !exponentRead)
    {
        return Fail();
    }
    m_at = at;
    // Both operands exact, one correctly rounded division: the same float from_chars gives.
    if (digits <= EXACT_DIGITS && mantissa.value <= EXACT_FLOAT_INTEGER && !scaled &&
        fractionDigits < std::size(EXACT_POWERS_OF_TEN)) [[likely]]
    {
        const float magnitude = float(mantissa.value) / EXACT_POWERS_OF_TEN[fractionDigits];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    return ConvertFloat(start, at, value);
}

[[gnu::always_inline]] inline bool CObjScanner::ReadIndex(int64_t& value)
{
    constexpr ptrdiff_t SAFE_DIGITS = 18; // never more than INT64_MAX
    if (!SkipSpace())
    {
        return false;
    }
    const char* at = m_at;
    const bool negative = *at == '-';
    at += *at == '+' || *at == '-';
    const CDigitRun run = ReadDigits(at, 0);
    if (Unfinished(run.end))
    {
        return Starve();
    }
    m_at = run.end;
    if (run.end == at)
    {
        return Fail();
    }
    uint64_t magnitude = run.value;
    if (run.end - at > SAFE_DIGITS && !ReadLongIndex(at, run.end, magnitude)) [[unlikely]]
    {
        return Fail();
    }
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

inline bool CObjScanner::ReadInt(int32_t& value)
{
    int64_t wide = 0;
    if (!ReadIndex(wide))
    {
        return false;
    }
    if (wide < INT32_MIN || wide > INT32_MAX)
    {
        return Fail();
    }
    value = int32_t(wide);
    return true;
}

[[gnu::always_inline]] inline bool CObjScanner::NextIs(char c)
{
    if (m_failed)
    {
        return false;
    }
    if (m_at == m_end)
    {
        return m_final ? false : Starve();
    }
    return *m_at == c;
}

[[gnu::always_inline]] inline bool CObjScanner::Take(char c)
{
    if (!NextIs(c))
    {
        return false;
    }
    ++m_at;
    return true;
}

[[gnu::always_inline]] inline void CObjScanner::SkipLine()
{
    constexpr size_t LINE_SKIP_LIMIT = 1000;
    if (m_failed)
    {
        return;
    }
    if (m_at != m_end && *m_at == '\n') [[likely]]
    {
        ++m_at;
        return;
    }
    // One character more is looked at, for a carriage return before the newline, which does not count.
    const size_t left = size_t(m_end - m_at);
    const size_t window = left < LINE_SKIP_LIMIT + 1 ? left : LINE_SKIP_LIMIT + 1;
    const void* newline = std::memchr(m_at, '\n', window);
    if (newline)
    {
        const char* at = static_cast<const char*>(newline);
        size_t counted = size_t(at - m_at) + 1;
        if (at != m_at && at[-1] == '\r')
        {
            --counted;
        }
        if (counted <= LINE_SKIP_LIMIT)
        {
            m_at = at + 1;
            return;
        }
    }
    else if (left < LINE_SKIP_LIMIT + 1 && !m_final)
    {
        Starve();
        return;
    }
    m_at += left < LINE_SKIP_LIMIT ? left : LINE_SKIP_LIMIT;
}
