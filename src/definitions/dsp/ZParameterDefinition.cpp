/*
 * Loads a parameter's range, step, precision and display settings from its element and derives the
 * choice list and display format from them. It then converts between raw integers and shown
 * numbers and turns raw values into text. The text methods depend on displayDecimals and
 * mappedTexts as ZloadXML sets them; before loading they print whole numbers and have no texts.
 */
#include "definitions/dsp/ZParameterDefinition.h"

#include "definitions/core/DefinitionXml.h"
#include "foundation/text/TextUtilities.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Built once on first use: the attribute names of the text table, looked up by raw value.
const juce::StringArray& mappedTextNames()
{
    static const juce::StringArray names =
        zmakeNumberedDefinitionNames("STR_", 0, ZParameterDefinition::lastMappedValue);
    return names;
}

const juce::StringArray& duplicatePolicyNames()
{
    // A name's position in this list is its DuplicatePolicy value, so the order has to match the
    // enum.
    static const juce::StringArray names{"NONE", "MODULE", "CHANNEL", "AUX", "AUX_CHNL0", "CHANNEL_AUX"};
    return names;
}

// The display formats; the format text only ever comes from here.
const char* const displayFormats[] = {"%.0f", "%.1f", "%.2f", "%.3f"};

double roundHalfAwayFromZero(double value)
{
    // Rounds half away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    return value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5);
}

int saturateToInt(double value)
{
    // NaN becomes 0 and values beyond the int range clamp to its ends, so the final cast never
    // sees an out-of-range double.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

ZParameterDefinition::ZParameterDefinition()
{
    zeroIdAllowed = true;
}

int ZParameterDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZObjectDefinition::ZloadXML(element);
    if (element == nullptr)
        return result;

    // Missing attributes fall back to an integer type, a 0 to 1 range, step 1 and precision 0.
    valueType = element->getIntAttribute("VT", valueInteger);
    zconvertStringToVar(defaultValue, valueType, element->getStringAttribute("DEFAULT"));
    maxValue = element->getIntAttribute("D_MAX", 1);
    minValue = element->getIntAttribute("D_MIN", 0);
    step = element->getIntAttribute("D_STEP", 1);
    unit = element->getStringAttribute("UNIT");
    precision = static_cast<juce::uint16>(element->getIntAttribute("PRECISION", 0));
    noRead = zreadDefinitionFlag(*element, "NOREAD");
    mapToString = zreadDefinitionFlag(*element, "MAP_STR");
    modType = static_cast<juce::uint8>(element->getIntAttribute("MODTYPE", 0));
    nonCurrentValue = zreadDefinitionFlag(*element, "NON_CURRENT_VALUE_PARAM");
    noPreset = zreadDefinitionFlag(*element, "NO_PRESET");

    if (mapToString)
    {
        // Each raw value 0 to 256 is visited: its text is stored when present, and each value
        // inside the range becomes a choice even when its text is empty, with item id raw + 1.
        for (int n = 0; n <= lastMappedValue; ++n)
        {
            const auto text = element->getStringAttribute(mappedTextNames()[n]);
            if (text.isNotEmpty() && mappedTexts.count(n) == 0)
                mappedTexts[n] = text;
            if (minValue <= n && n <= maxValue)
            {
                choiceTexts.add(text);
                choiceIds.add(n + 1);
            }
        }
    }
    else if (step > 0 && minValue >= 0 && precision == 0 && maxValue >= minValue &&
             (static_cast<juce::int64>(maxValue) - minValue) / step < 20)
    {
        // Short, non-negative, whole-number ranges become a choice list of at most 20 entries; for
        // example, min 0, max 10 and step 5 give the texts 0, 5 and 10 with ids 1, 6 and 11. The
        // counter is 64-bit, so value += step cannot overflow when maxValue is near the int limit.
        for (juce::int64 value = minValue; value <= maxValue; value += step)
        {
            choiceTexts.add(juce::String(value));
            choiceIds.add(static_cast<int>(value + 1));
        }
    }

    // An unknown or missing policy name makes indexOf return -1, which jmax turns into
    // duplicateNone.
    duplicatePolicy = juce::jmax(0, duplicatePolicyNames().indexOf(element->getStringAttribute("DUPLICATE_POLICY")));

    if (displayFormat.isEmpty())
    {
        // The decimals that the step leaves meaningful: a step of 100 at precision 3 shows one.
        int decimals = 0;
        // Finds the first power of ten above the step: step 5 at precision 2 stops at i = 1 and
        // keeps 2 decimals, a step of 0 keeps all of them, and a step of at least 10^precision
        // leaves 0.
        for (int i = 0; i <= precision; ++i)
        {
            if (std::pow(10.0, i) > static_cast<double>(step))
            {
                decimals = juce::jmin(precision - i + 1, static_cast<int>(precision));
                break;
            }
        }
        // Counts outside 1 to 3 fall back to 0, which keeps the index inside displayFormats.
        displayDecimals = (decimals >= 1 && decimals <= 3) ? decimals : 0;
        displayFormat = displayFormats[displayDecimals];
    }
    return result;
}

double ZParameterDefinition::zgetPowerOfPrecision() const
{
    return std::pow(10.0, precision);
}

int ZParameterDefinition::ZgetScaleFactor() const
{
    if (precision == 0)
        return 1;
    // Precision 2 gives 100; from precision 10 on, 10^precision is beyond the int range, so the
    // result is the largest int.
    return saturateToInt(std::ceil(zgetPowerOfPrecision()));
}

double ZParameterDefinition::ZrawToValue(int raw) const
{
    return raw / zgetPowerOfPrecision();
}

double ZParameterDefinition::ZrawToDisplayValue(int raw) const
{
    const double value = ZrawToValue(raw);
    // For example, a value of 1.234 shown with 2 decimals becomes 123.4, rounds to 123 and is
    // returned as 1.23.
    if (displayDecimals <= 0)
        return roundHalfAwayFromZero(value);
    const double scale = std::pow(10.0, displayDecimals);
    return roundHalfAwayFromZero(value * scale) / scale;
}

int ZParameterDefinition::ZvalueToRaw(double value) const
{
    // floor(x + 0.5) rounds halves up, so -0.5 at precision 0 gives 0, while ZrawToDisplayValue
    // would give -1.
    return saturateToInt(std::floor(value * zgetPowerOfPrecision() + 0.5));
}

double ZParameterDefinition::ZgetMinValue() const
{
    return ZrawToValue(minValue);
}

double ZParameterDefinition::ZgetMaxValue() const
{
    return ZrawToValue(maxValue);
}

int ZParameterDefinition::ZclampMin(int raw) const
{
    return juce::jmax(raw, minValue);
}

int ZParameterDefinition::ZclampMax(int raw) const
{
    return juce::jmin(raw, maxValue);
}

int ZParameterDefinition::ZgetEffectiveStep(int requestedStep) const
{
    if (requestedStep == std::numeric_limits<int>::max())
        return step;
    return juce::jmax(requestedStep, step);
}

int ZParameterDefinition::ZsnapToStep(int value, int upper, int lower, int requestedStep) const
{
    // With bounds 0 to 10 and step 3, value 7 lies 1 above the low bound and becomes 6. Since
    // value is strictly above low by this point, the offset is never negative, and the 64-bit
    // subtraction cannot overflow.
    const int low = juce::jmax(lower, minValue);
    const int high = juce::jmin(upper, maxValue);
    if (value <= low || value >= high)
        return value;

    // A step of 0 (or less) means the value is free: there is no grid to snap to.
    const int effectiveStep = ZgetEffectiveStep(requestedStep);
    if (effectiveStep <= 0)
        return value;
    const auto offset = (static_cast<juce::int64>(value) - low) % effectiveStep;
    return static_cast<int>(value - offset);
}

bool ZParameterDefinition::ZwriteWebRange(juce::OutputStream& stream, int count, const juce::StringArray& texts) const
{
    // The range line is written for every parameter; if that write fails, no texts are written.
    if (!zwriteStringToStream("max:" + juce::String(maxValue) + ", " + "min:" + juce::String(minValue) + ", " +
                                  "step:" + juce::String(step) + ",\n",
                              stream))
        return false;
    if (!mapToString)
        return true;

    juce::StringArray items;
    if (count < 1)
    {
        // The counter is 64-bit, so the loop ends even when maxValue is the largest int; values
        // without a mapped text are written as numbers by getValueText.
        for (juce::int64 value = minValue; value <= maxValue; ++value)
            items.add("\"" + getValueText(static_cast<int>(value)) + "\"");
    }
    else
    {
        for (int i = 0; i < juce::jmin(count, texts.size()); ++i)
            items.add("\"" + texts[i] + "\"");
    }
    return zwriteStringToStream("mapStr:true, str:[" + items.joinIntoString(", ") + "],\n", stream);
}

juce::String ZParameterDefinition::zformatValue(int raw) const
{
    char buffer[64];
    // displayDecimals stays within 0 to 3, so the format is always a fixed table entry; output
    // longer than the buffer is cut at 63 characters.
    std::snprintf(buffer, sizeof(buffer), displayFormats[displayDecimals], ZrawToValue(raw));
    return juce::String(buffer);
}

juce::String ZParameterDefinition::getValueText(int raw) const
{
    // Only raw values 0 to 256 can have a text; other values, and mapped values with no stored
    // text, are printed as numbers.
    if (mapToString && raw >= 0 && raw <= lastMappedValue)
    {
        const auto found = mappedTexts.find(raw);
        if (found != mappedTexts.end())
            return found->second;
    }
    return zformatValue(raw);
}

juce::String ZParameterDefinition::getMinValueText() const
{
    return getValueText(minValue);
}

juce::String ZParameterDefinition::getMaxValueText() const
{
    return getValueText(maxValue);
}

juce::String ZParameterDefinition::getValueTextAtLeastMin(int raw) const
{
    return zformatValue(ZclampMin(raw));
}

juce::String ZParameterDefinition::getValueTextAtMostMax(int raw) const
{
    return zformatValue(ZclampMax(raw));
}
