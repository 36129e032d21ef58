// Tests of the reader's number scanning: floats must come out bit for bit as std::from_chars
// reads them, whether they take the quick exact division or the general conversion, and face
// indices must keep their value and overflow rule on both sides of the 18 digits read unchecked.
#include <gtest/gtest.h>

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
// the step over eight bytes and the byte-by-byte end of the text are taken.
void ExpectSameFloat(const std::string& number)
{
    const float expected = Expected(number);
    for (const std::string& text : {number, number + " 1 2 3 4 5 6 7 8\n"})
    {
        CObjScanner scanner(Bytes(text));
        float value = 0;
        ASSERT_TRUE(scanner.ReadFloat(value)) << text;
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected)) << "'" << text << "'";
    }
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
    for (const char* number : numbers)
    {
        ExpectSameFloat(number);
    }
}

TEST(ObjScanner, RandomDecimalsMatchFromChars)
{
    std::mt19937_64 random(20261211);
    std::uniform_int_distribution<int> fractionDigits(0, 12);
    std::uniform_real_distribution<double> magnitude(-7, 9);
    char text[64];
    for (int i = 0; i < 200000; ++i)
    {
        const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? -1 : 1);
        std::snprintf(text, sizeof text, "%.*f", fractionDigits(random), value);
        ExpectSameFloat(text);
        if (testing::Test::HasFailure())
        {
            return;
        }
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
    }
}
