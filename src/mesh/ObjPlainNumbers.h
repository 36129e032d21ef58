// Reads of the short plain numbers most OBJ lines are made of, eight characters at a time and
// without looking for the end of the text: the caller keeps PLAIN_LINE_MARGIN characters of text
// after the line's start. A number they do not take is left to CObjScanner, which gives the same
// value for every number they take.
#pragma once

#include "ObjScanner.h"

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the eight-character reads assume little-endian");

// Text a plain line may look at: its longest form ("f" and three p/t/n references of seven-digit
// indices, a carriage return) plus the eight characters read at its last number's start.
inline constexpr ptrdiff_t PLAIN_LINE_MARGIN = 128;

// A run of decimal digits; only runs of at most PLAIN_DIGITS count as plain.
struct CPlainDigits
{
    unsigned count;
    uint64_t value;
};
inline constexpr unsigned PLAIN_DIGITS = 7;
// The fraction digits most exporters write (C's "%f").
inline constexpr unsigned COMMON_FRACTION_DIGITS = 6;

// The digits at `at`: how many there are among its eight characters, and their value.
inline CPlainDigits ReadPlainDigits(const char* at)
{
    constexpr uint64_t ONES = 0x0101010101010101;
    uint64_t text;
    std::memcpy(&text, at, sizeof text);
    // A byte is a digit when neither it minus '0' nor it plus 0x46 reaches 0x80. Borrows and
    // carries reach only later bytes, behind a byte that is no digit.
    const uint64_t digits = text - 0x30 * ONES;
    const uint64_t notDigits = (digits | (text + 0x46 * ONES)) & 0x80 * ONES;
    const unsigned count = notDigits == 0 ? 8 : unsigned(std::countr_zero(notDigits)) / 8;
    if (count == 0)
    {
        return {0, 0};
    }
    // The digits to the top bytes, the first one the most significant, zeros below; then pairs
    // of digits, and the four pairs weighted in the upper halves of two products.
    constexpr uint64_t PAIRS_0_AND_2 = 0x000000FF000000FF;
    uint64_t value = digits << (8 * (8 - count));
    value = value * 10 + (value >> 8);
    value = ((value & PAIRS_0_AND_2) * (100 + (1000000ull << 32)) +
             ((value >> 16) & PAIRS_0_AND_2) * (1 + (10000ull << 32))) >> 32;
    return {count, value};
}

// mantissa / 10^fractionDigits, correctly rounded, for a mantissa up to EXACT_FLOAT_INTEGER and
// at most PLAIN_DIGITS fraction digits. The product in double of the exact mantissa and the
// nearest double to 10^-k is within 2^-52 of the quotient, which for these numbers lies at least
// 2^-47 from any halfway point between floats: rounded to float it is the quotient the scanner
// divides out, without a division (its test checks every such mantissa).
inline float PlainQuotient(uint64_t mantissa, unsigned fractionDigits)
{
    static constexpr double RECIPROCALS[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
    return float(double(mantissa) * RECIPROCALS[fractionDigits]);
}

// "[-]digits[.[digits]]" with at most PLAIN_DIGITS digits on either side; false for anything
// else, at is then unchanged.
inline bool ReadPlainFloat(const char*& at, float& value)
{
    static constexpr uint32_t SCALES[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    const char* next = at;
    const bool negative = *next == '-';
    next += negative;
    CPlainDigits whole;
    // One digit before the point, as in most coordinates, normals and texture coordinates.
    if (next[1] == '.' && unsigned(next[0] - '0') <= 9)
    {
        whole = {1, uint64_t(next[0] - '0')};
    }
    else
    {
        whole = ReadPlainDigits(next);
        if (whole.count == 0 || whole.count > PLAIN_DIGITS)
        {
            return false;
        }
    }
    next += whole.count;
    uint64_t mantissa = whole.value;
    unsigned fractionDigits = 0;
    if (*next == '.')
    {
        const CPlainDigits fraction = ReadPlainDigits(next + 1);
        if (fraction.count > PLAIN_DIGITS)
        {
            return false;
        }
        mantissa = mantissa * SCALES[fraction.count] + fraction.value;
        fractionDigits = fraction.count;
        // A step by a constant on a branch the processor predicts: the next number's read need not
        // wait for this one's digits to be counted, as a step by the count would make it.
        if (fraction.count == COMMON_FRACTION_DIGITS) [[likely]]
        {
            next += 1 + COMMON_FRACTION_DIGITS;
        }
        else
        {
            next += 1 + fraction.count;
        }
    }
    if (mantissa > EXACT_FLOAT_INTEGER)
    {
        return false;
    }
    const float magnitude = PlainQuotient(mantissa, fractionDigits);
    value = negative ? -magnitude : magnitude;
    at = next;
    return true;
}

// Unsigned decimal of at most PLAIN_DIGITS digits; false for anything else, at is then unchanged.
// `likelyDigits` (1 to PLAIN_DIGITS) is a guess at its length, the length of the index before it:
// indices grow slowly, so most have as many digits as the one before. It becomes this one's length.
// A right guess lets the next read start before this one's digits are counted, as in ReadPlainFloat.
inline bool ReadPlainIndex(const char*& at, int64_t& value, unsigned& likelyDigits)
{
    const CPlainDigits digits = ReadPlainDigits(at);
    if (digits.count == likelyDigits) [[likely]]
    {
        at += likelyDigits;
    }
    else
    {
        if (digits.count == 0 || digits.count > PLAIN_DIGITS)
        {
            return false;
        }
        at += digits.count;
        likelyDigits = digits.count;
    }
    value = int64_t(digits.value);
    return true;
}
