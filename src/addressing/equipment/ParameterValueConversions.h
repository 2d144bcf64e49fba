#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Conversions shared by the outside-equipment parameter IDs between raw values (integers in the
// device's units), shown values and a caller's position range. Texts never depend on the process
// locale: the decimal point is always ".".

// The setters' rule: store a value that differs and say so in changed; always true.
template <typename Value> bool zsetIfDifferent(Value& field, const Value& value, bool& changed)
{
    if (field != value)
    {
        field = value;
        changed = true;
    }
    return true;
}

// 10^decimals for 1 to 4 decimals, else 1.
int zgetDecimalScale(int decimals);

// floor(value x scale + 0.5), kept inside the 32-bit range (NaN gives 0).
std::int32_t zroundScaledValue(double value, int scale);

// low + (value - from) x (high - low) / (to - from) in wide arithmetic, truncating toward zero and
// saturated to 64 bits; low when to equals from (no division by zero).
std::int64_t zmapLinear(std::int64_t value, std::int64_t from, std::int64_t to, std::int64_t low, std::int64_t high);

// A 64-bit result cut to 32 bits, as the 32-bit results have always been.
inline std::int32_t zcutTo32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// The text of raw / 10^decimals with that many decimals for 1 to 3 decimals ("%.1f" to "%.3f");
// the raw integer in signed decimal otherwise, 4 decimals included.
juce::String zformatRawValueText(std::int64_t raw, int decimals);

// The number with exactly `decimals` digits after the point, rounded as printf does.
juce::String zformatFixed(double value, int decimals);

// printf's "%0<width>.<decimals>f" and "%0<width>d" without the C locale.
std::string zformatZeroPadded(double value, int width, int decimals);
std::string zformatZeroPadded(std::int64_t value, int width);

// The nearest step point at or below value counted from minimum, when minimum < value < maximum
// and step is neither 2147483647 nor 0 or less; the value unchanged otherwise.
std::int32_t zsnapToStep(std::int32_t value, std::int32_t maximum, std::int32_t minimum, std::int32_t step);
