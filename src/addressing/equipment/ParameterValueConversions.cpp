/*
 * Implements the numeric conversions shared by outside-equipment parameters: decimal scaling,
 * half-up rounding into 32 bits, linear mapping between ranges, fixed and zero-padded text, and
 * step snapping. The formatters write through a stream imbued with the classic locale, so their
 * texts use "." whatever locale the process runs under. Rounding and mapping saturate at the type
 * limits rather than wrapping.
 */
#include "addressing/equipment/ParameterValueConversions.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace
{
std::ostringstream classicStream()
{
    std::ostringstream stream;
    // The classic locale is set before anything is written, so no grouping marks or comma decimal
    // point can appear.
    stream.imbue(std::locale::classic());
    return stream;
}
} // namespace

int zgetDecimalScale(int decimals)
{
    // Only 1 to 4 decimals scale; 0, negative or larger counts give 1, so the raw value is used
    // unscaled.
    switch (decimals)
    {
    case 1:
        return 10;
    case 2:
        return 100;
    case 3:
        return 1000;
    case 4:
        return 10000;
    default:
        return 1;
    }
}

std::int32_t zroundScaledValue(double value, int scale)
{
    // Adding 0.5 before floor rounds halves upward: value 1.235 with scale 100 gives floor(124.0)
    // = 124, and -2.5 with scale 1 gives -2.
    const double rounded = std::floor(value * scale + 0.5);
    // NaN fails every comparison below, so it must be caught before the range checks and the cast.
    if (std::isnan(rounded))
        return 0;
    // The 32-bit limits are exact in a double, so a value on or beyond either bound saturates
    // instead of overflowing the cast.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

std::int64_t zmapLinear(std::int64_t value, std::int64_t from, std::int64_t to, std::int64_t low, std::int64_t high)
{
    // Equal source ends would divide by zero; the low end is returned instead.
    if (to == from)
        return low;
    using wide = __int128;
    // The 128-bit product cannot overflow; e.g. value 5 from 0 to 10 onto 0 to 100 gives 0 + 5 x
    // 100 / 10 = 50, and value 1 from 0 to 3 onto 0 to -2 truncates -2/3 to 0.
    const wide result = wide(low) + (wide(value) - wide(from)) * (wide(high) - wide(low)) / (wide(to) - wide(from));
    if (result > std::numeric_limits<std::int64_t>::max())
        return std::numeric_limits<std::int64_t>::max();
    if (result < std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(result);
}

juce::String zformatFixed(double value, int decimals)
{
    auto stream = classicStream();
    stream << std::fixed << std::setprecision(decimals) << value;
    return juce::String(stream.str());
}

juce::String zformatRawValueText(std::int64_t raw, int decimals)
{
    // Raw 1234 with 2 decimals gives "12.34"; with 4 decimals it falls to the integer text "1234".
    if (decimals >= 1 && decimals <= 3)
        return zformatFixed(static_cast<double>(raw) / zgetDecimalScale(decimals), decimals);
    return juce::String(static_cast<juce::int64>(raw));
}

std::string zformatZeroPadded(double value, int width, int decimals)
{
    auto stream = classicStream();
    // std::internal places the zeros between the sign and the digits: -1.5 at width 6 with 1
    // decimal gives "-001.5"; a longer text is never cut.
    stream << std::setfill('0') << std::internal << std::setw(width) << std::fixed << std::setprecision(decimals)
           << value;
    return stream.str();
}

std::string zformatZeroPadded(std::int64_t value, int width)
{
    auto stream = classicStream();
    stream << std::setfill('0') << std::internal << std::setw(width) << value;
    return stream.str();
}

std::int32_t zsnapToStep(std::int32_t value, std::int32_t maximum, std::int32_t minimum, std::int32_t step)
{
    // Values on or outside either bound come back unchanged, and the step checks keep the modulo
    // away from zero and negatives.
    if (!(minimum < value && value < maximum) || step == std::numeric_limits<std::int32_t>::max() || step <= 0)
        return value;
    // The 64-bit offset cannot overflow; minimum 1, step 3 and value 8 give offset 7, remainder 1,
    // result 7, which always stays between minimum and value.
    const auto offset = static_cast<std::int64_t>(value) - minimum;
    return static_cast<std::int32_t>(value - offset % step);
}
