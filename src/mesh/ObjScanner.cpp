// CObjScanner: the general float conversion, for the numbers the quick exact division cannot
// read (long mantissas, exponents), and long face indices. The rest of the scanner is inline in
// ObjScanner.h.
#include "ObjScanner.h"

#include <charconv>
#include <cmath>
#include <limits>

bool CObjScanner::ConvertFloat(const char* first, const char* last, float& value)
{
    // from_chars takes no '+'; a value too small for a float becomes 0 or a subnormal, one too
    // large fails, as a stream's extraction does.
    first += *first == '+';
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range)
    {
        double wide = 0.0;
        std::from_chars(first, last, wide);
        if (!(std::fabs(wide) < double(std::numeric_limits<float>::max())))
        {
            return Fail();
        }
        value = float(wide);
        return true;
    }
    return error == std::errc() && end == last ? true : Fail();
}

bool CObjScanner::ReadLongIndex(const char* first, const char* last, uint64_t& value)
{
    value = 0;
    for (; first != last; ++first)
    {
        const auto digit = uint64_t(*first - '0');
        if (value > (uint64_t(INT64_MAX) - digit) / 10)
        {
            return false;
        }
        value = value * 10 + digit;
    }
    return true;
}
