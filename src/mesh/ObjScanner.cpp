// CObjScanner: tokens and numbers of the model reader, read in place from the file's bytes.
#include "ObjScanner.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace
{
constexpr size_t LINE_SKIP_LIMIT = 1000;
// Every integer up to 2^24 is a float, and so is every power of ten up to 10^10.
constexpr uint64_t EXACT_FLOAT_INTEGER = 1u << 24;
constexpr float EXACT_POWERS_OF_TEN[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// ' ' and '\t', '\n', '\v', '\f', '\r', which are consecutive.
bool IsSpace(char c)
{
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* at, const char* end)
{
    while (at != end && IsDigit(*at))
    {
        ++at;
    }
    return at;
}

constexpr uint64_t POWERS_OF_TEN[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The value of eight digit bytes less '0', the first digit in the lowest byte.
uint64_t EightDigitsValue(uint64_t digits)
{
    digits = digits * 10 + (digits >> 8);
    return (((digits & 0x000000FF000000FF) * (100 + (1000000ull << 32))) +
            (((digits >> 16) & 0x000000FF000000FF) * (1 + (10000ull << 32)))) >>
           32;
}

// A run of decimal digits: where it ends, and its value appended to the one before it while that
// stays at most a limit (`fits`).
struct CDigitRun
{
    const char* end;
    uint64_t value;
    bool fits;
};

// Reads the run of decimal digits at `at` after `value` (which fits, or not, in `limit`); past
// `limit` the rest of the run is only skipped. Eight bytes are looked at in one step where eight can be read,
// so a short number costs no branch per digit.
inline CDigitRun ReadDigits(const char* at, const char* end, uint64_t value, bool fits, uint64_t limit)
{
    if (std::endian::native == std::endian::little && end - at >= 8 && fits && value < 10000000000ull)
    {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        word ^= 0x3030303030303030; // digits become 0..9
        // A byte above 9 sets its top bit here; a carry only reaches bytes after it.
        const uint64_t nonDigits = (word | (word + 0x7676767676767676)) & 0x8080808080808080;
        const int count = nonDigits ? std::countr_zero(nonDigits) / 8 : 8;
        if (count > 0)
        {
            // Shifted up, the run's bytes are preceded by zero digits.
            value = value * POWERS_OF_TEN[count] + EightDigitsValue(word << (8 * (8 - count)));
            fits = value <= limit;
        }
        if (count < 8)
        {
            return {at + count, value, fits};
        }
        at += 8;
    }
    for (; at != end && IsDigit(*at); ++at)
    {
        const auto digit = uint64_t(*at - '0');
        fits = fits && value <= (limit - digit) / 10;
        if (fits)
        {
            value = value * 10 + digit;
        }
    }
    return {at, value, fits};
}
} // namespace

inline bool CObjScanner::SkipSpace()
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
    return at != m_end;
}

bool CObjScanner::ReadToken(std::string_view& token, size_t limit)
{
    if (!SkipSpace())
    {
        return Fail();
    }
    const char* const start = m_at;
    const char* const stop = m_end - start > ptrdiff_t(limit) ? start + limit : m_end;
    const char* at = start;
    while (at != stop && !IsSpace(*at))
    {
        ++at;
    }
    m_at = at;
    token = std::string_view(start, size_t(at - start));
    return true;
}

bool CObjScanner::ReadFloat(float& value)
{
    if (!SkipSpace())
    {
        return Fail();
    }
    // [+-] digits [. digits] [(e|E) [+-] digits], at least one mantissa digit.
    const char* const start = m_at;
    const char* at = start;
    const bool negative = *at == '-';
    if (*at == '+' || *at == '-')
    {
        ++at;
    }
    // The mantissa's digits as one integer, while it is exactly a float.
    CDigitRun mantissa = ReadDigits(at, m_end, 0, true, EXACT_FLOAT_INTEGER);
    size_t digits = size_t(mantissa.end - at);
    size_t fractionDigits = 0;
    at = mantissa.end;
    if (at != m_end && *at == '.')
    {
        ++at;
        mantissa = ReadDigits(at, m_end, mantissa.value, mantissa.fits, EXACT_FLOAT_INTEGER);
        fractionDigits = size_t(mantissa.end - at);
        digits += fractionDigits;
        at = mantissa.end;
    }
    if (digits == 0)
    {
        return Fail();
    }
    bool scaled = false;
    if (at != m_end && (*at == 'e' || *at == 'E'))
    {
        ++at;
        if (at != m_end && (*at == '+' || *at == '-'))
        {
            ++at;
        }
        const char* exponent = at;
        at = SkipDigits(at, m_end);
        if (at == exponent)
        {
            return Fail();
        }
        scaled = true;
    }
    m_at = at;
    // Both operands exact, one correctly rounded division: the same float from_chars gives.
    if (mantissa.fits && !scaled && fractionDigits < std::size(EXACT_POWERS_OF_TEN))
    {
        const float magnitude = float(mantissa.value) / EXACT_POWERS_OF_TEN[fractionDigits];
        value = negative ? -magnitude : magnitude;
        return true;
    }
    // from_chars takes no '+'; a value too small for a float becomes 0 or a subnormal, one too
    // large fails, as a stream's extraction does.
    const char* first = *start == '+' ? start + 1 : start;
    auto [end, error] = std::from_chars(first, at, value);
    if (error == std::errc::result_out_of_range)
    {
        double wide = 0.0;
        std::from_chars(first, at, wide);
        if (!(std::fabs(wide) < double(std::numeric_limits<float>::max())))
        {
            return Fail();
        }
        value = float(wide);
        return true;
    }
    return error == std::errc() && end == at ? true : Fail();
}

bool CObjScanner::ReadIndex(int64_t& value)
{
    if (!SkipSpace())
    {
        return Fail();
    }
    const char* at = m_at;
    const bool negative = *at == '-';
    if (*at == '+' || *at == '-')
    {
        ++at;
    }
    const CDigitRun magnitude = ReadDigits(at, m_end, 0, true, uint64_t(std::numeric_limits<int64_t>::max()));
    m_at = magnitude.end;
    if (magnitude.end == at || !magnitude.fits)
    {
        return Fail();
    }
    value = negative ? -int64_t(magnitude.value) : int64_t(magnitude.value);
    return true;
}

bool CObjScanner::ReadInt(int32_t& value)
{
    int64_t wide = 0;
    if (!ReadIndex(wide))
    {
        return false;
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
    {
        return Fail();
    }
    value = int32_t(wide);
    return true;
}

bool CObjScanner::Take(char c)
{
    if (!NextIs(c))
    {
        return false;
    }
    ++m_at;
    return true;
}

void CObjScanner::SkipLine()
{
    if (m_failed)
    {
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
    m_at += left < LINE_SKIP_LIMIT ? left : LINE_SKIP_LIMIT;
}
