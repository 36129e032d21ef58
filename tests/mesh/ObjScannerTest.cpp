// Tests of the reader's number scanning: floats must come out bit for bit as std::from_chars
// reads them, whether they take the quick exact division, the plain reads or the general
// conversion, and face indices must keep their value and overflow rule on both sides of the 18
// digits read unchecked.
#include <gtest/gtest.h>

#include "ObjPlainNumbers.h"
#include "ObjScanner.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace
{
std::span<const uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The float from_chars reads from the whole of `number` (which may start with '+').
float Expected(const std::string& number)
{
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    float value = 0;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << number;
    return value;
}

// Reads `number` as a float, once at the end of the text and once followed by more text, so both
// the step over eight bytes and the byte-by-byte end of the text are taken; and as a plain number
// where it is one. Answers whether it was. (A plain read that stops inside the number, as at an
// exponent, is one the reader does not take: no space or newline follows it.)
bool ExpectSameFloat(const std::string& number)
{
    const float expected = Expected(number);
    const std::string followed = number + " 1 2 3 4 5 6 7 8\n";
    for (const std::string& text : {number, followed})
    {
        CObjScanner scanner(Bytes(text));
        float value = 0;
        EXPECT_TRUE(scanner.ReadFloat(value)) << text;
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected)) << "'" << text << "'";
    }
    const char* at = followed.data();
    float value = 0;
    if (!ReadPlainFloat(at, value))
    {
        EXPECT_EQ(at, followed.data());
        return false;
    }
    if (at != followed.data() + number.size())
    {
        EXPECT_TRUE(*at != ' ' && *at != '\n') << number;
        return false;
    }
    EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected)) << "plain '" << number << "'";
    return true;
}
} // namespace

TEST(ObjScanner, FloatsAtTheEdgesOfTheExactDivisionMatchFromChars)
{
    const char* numbers[] = {
        "0",
        "-0",
        "+0",
        "-0.000000",
        "0.",
        ".5",
        "-.5",
        "+1.5",
        "1",
        "7.",
        "0.1",
        "0.3",
        "-0.7",
        "16777216",
        "16777217",
        "16777218",
        "1677721.6",
        "1677721.7",
        "0.16777217",
        "-16777216.0",
        "99999999",
        "0.0000000001",
        "0.00000000001",
        "1.0000000001",
        "123456.7890",
        "000000000000000000001.5",
        "1.000000000000000000000000001",
        "3.4028234e38",
        "1e-45",
        "2.5e3",
        "1E2",
        "-1.996000",
        "0.299417",
        "0.012345678",
        "12345678.9",
        "123456789.",
        "99999999999999999999.25",
        "0.000000001",
        "000000000000000016.7",
        "0000000000000000016.7",
        "1.000000000000000001",
        "0000000000000000000001",
    };
    size_t plain = 0;
    for (const char* number : numbers)
    {
        plain += ExpectSameFloat(number);
    }
    EXPECT_EQ(plain, 12u); // the short ones with a digit first, after a "-" or none, up to 2^24
}

TEST(ObjScanner, RandomDecimalsMatchFromChars)
{
    std::mt19937_64 random(20261211);
    std::uniform_int_distribution<int> fractionDigits(0, 12);
    std::uniform_real_distribution<double> magnitude(-7, 9);
    char text[64];
    int plain = 0;
    for (int i = 0; i < 200000; ++i)
    {
        const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? -1 : 1);
        std::snprintf(text, sizeof text, "%.*f", fractionDigits(random), value);
        plain += ExpectSameFloat(text);
        if (testing::Test::HasFailure())
        {
            return;
        }
    }
    EXPECT_GT(plain, 20000); // the plain reads are tried, not only refused
}

TEST(ObjScanner, ThePlainQuotientIsTheExactDivisionForEveryPlainMantissa)
{
    const float scales[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    for (unsigned k = 0; k <= PLAIN_DIGITS; ++k)
    {
        uint64_t differ = 0;
        for (uint64_t mantissa = 0; mantissa <= EXACT_FLOAT_INTEGER; ++mantissa)
        {
            const float quotient = float(mantissa) / scales[k];
            differ += std::bit_cast<uint32_t>(PlainQuotient(mantissa, k)) != std::bit_cast<uint32_t>(quotient);
        }
        EXPECT_EQ(differ, 0u) << "10^" << k;
    }
}

TEST(ObjScanner, IndicesKeepTheirValueAndOverflowRuleAtEveryLength)
{
    const struct
    {
        std::string text;
        bool read;
        int64_t value;
    } rows[] = {
        {"7/", true, 7},
        {"0042/", true, 42},
        {"1234567 ", true, 1234567},
        {"12345678/9", true, 12345678},
        {"123456789 ", true, 123456789},
        {"-00000000000000000042", true, -42},
        {"+99999999", true, 99999999},
        {"999999999999999999", true, 999999999999999999},
        {"0000000000000000000000000000007 ", true, 7},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775807 1", true, -INT64_MAX},
        {"9223372036854775808", false, 0},
        {"99999999999999999999", false, 0},
        {"-", false, 0},
        {"x1", false, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        CObjScanner scanner(Bytes(row.text));
        int64_t value = 0;
        EXPECT_EQ(scanner.ReadIndex(value), row.read);
        if (row.read)
        {
            EXPECT_EQ(value, row.value);
        }
        // A plain index has no sign and at most seven digits, and is the same number, whatever
        // length was guessed for it; the guess becomes its length.
        const std::string followed = row.text + "        ";
        for (unsigned guess = 1; guess <= PLAIN_DIGITS; ++guess)
        {
            const char* at = followed.data();
            int64_t plainValue = 0;
            unsigned digits = guess;
            if (ReadPlainIndex(at, plainValue, digits))
            {
                EXPECT_TRUE(row.read && row.value >= 0 && at - followed.data() <= 7);
                EXPECT_EQ(plainValue, row.value);
                EXPECT_EQ(followed.find_first_not_of("0123456789"), size_t(at - followed.data()));
                EXPECT_EQ(digits, unsigned(at - followed.data()));
            }
            else
            {
                EXPECT_EQ(at, followed.data());
                EXPECT_EQ(digits, guess);
            }
        }
    }
}
