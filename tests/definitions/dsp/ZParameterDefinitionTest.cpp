/*
 * Checks how DSP and CTL parameter definitions read their XML attributes and turn raw integer
 * values into scaled numbers, display formats, value texts, choice lists and web range records.
 * Each test builds a definition from a one-element XML string, mostly through the parameter
 * helper, which loads a fresh ZDSPParameterDefinition, and then queries it. Table-driven cases
 * pass their input attributes into the failure message. Raw values are integers scaled by ten to
 * the power of PRECISION, and D_MIN, D_MAX and D_STEP are given in raw units, so most expected
 * values below are those raw numbers divided by the scale factor.
 */
#include "DefinitionTestSupport.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZLogCapture.h"

#include "definitions/dsp/ZCTLParameterDefinition.h"
#include "definitions/dsp/ZDSPParameterDefinition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A DSP parameter read from the attributes given.
std::unique_ptr<ZDSPParameterDefinition> parameter(const juce::String& attributes)
{
    // A new definition on every call, so no attribute read by an earlier case can linger; the id
    // that ZloadXML returns is dropped here, so tests read it back through ZgetID.
    auto definition = std::make_unique<ZDSPParameterDefinition>();
    definition->ZloadXML(zparseElement("<DSP_PARAMETER " + attributes + "/>").get());
    return definition;
}

// The largest int as the step argument means no step was asked for: ZgetEffectiveStep then answers
// with the parameter's own D_STEP, 5 in the LimitsAndSteps checks.
constexpr int noRequestedStep = std::numeric_limits<int>::max();
} // namespace

TEST(ZParameterDefinition, IdZeroIsAParameterAndEverythingIsRead)
{
    // Collects log lines for the length of the test, so the last check can see that loading wrote
    // nothing.
    ZLogCapture log;
    ZCTLParameterDefinition definition;
    // No ID attribute is given, so ZloadXML reports id 0 and the rest of the element is still
    // read.
    EXPECT_EQ(definition.ZloadXML(zparseElement("<CTL_PARAMETER NAME=\"Gain\" UNIT=\"dB\" D_MAX=\"120\"/>").get()), 0);
    EXPECT_EQ(definition.ZgetName(), "Gain");
    EXPECT_EQ(definition.ZgetUnit(), "dB");
    EXPECT_EQ(definition.ZgetMaxRawValue(), 120);
    EXPECT_TRUE(log.zmessages().isEmpty()); // no "Cannot find definition ID" line for parameters
}

TEST(ZParameterDefinition, Defaults)
{
    // Only an ID is given, so every other getter shows its default: an integer default of 0, a raw
    // range of 0 to 1, step 1, precision 0, and the parameter both holds a current value and
    // belongs to presets.
    auto p = parameter("ID=\"3\"");
    EXPECT_EQ(p->ZgetID(), 3);
    EXPECT_EQ(p->ZgetValueType(), 0);
    EXPECT_TRUE(p->ZgetDefaultValue().isInt());
    EXPECT_EQ(static_cast<int>(p->ZgetDefaultValue()), 0);
    EXPECT_EQ(p->ZgetMaxRawValue(), 1);
    EXPECT_EQ(p->ZgetMinRawValue(), 0);
    EXPECT_EQ(p->ZgetStep(), 1);
    EXPECT_EQ(p->ZgetPrecision(), 0);
    EXPECT_EQ(p->ZgetDuplicatePolicy(), 0);
    EXPECT_TRUE(p->ZhasCurrentValue());
    EXPECT_TRUE(p->ZisPresetParameter());
    EXPECT_EQ(p->ZgetMiniControlType(), 0);

    // Each of these flags set to TRUE turns one default over; MODTYPE is read as a plain number.
    auto marked =
        parameter("ID=\"3\" NON_CURRENT_VALUE_PARAM=\"TRUE\" NO_PRESET=\"TRUE\" NOREAD=\"TRUE\" MODTYPE=\"5\"");
    EXPECT_FALSE(marked->ZhasCurrentValue());
    EXPECT_FALSE(marked->ZisPresetParameter());
    EXPECT_TRUE(marked->ZisNoRead());
    EXPECT_EQ(marked->ZgetModType(), 5);
}

TEST(ZParameterDefinition, DefaultValueFollowsTheValueType)
{
    // VT picks how DEFAULT is parsed: type 0 keeps the leading integer of "-12dB", giving -12;
    // type 1 reads a number, so the word TRUE gives false while 1 gives true; type 2 is a double,
    // type 3 a string and type 4 hex text, where four digits make two bytes.
    EXPECT_EQ(static_cast<int>(parameter("VT=\"0\" DEFAULT=\"-12dB\"")->ZgetDefaultValue()), -12);
    EXPECT_FALSE(static_cast<bool>(parameter("VT=\"1\" DEFAULT=\"TRUE\"")->ZgetDefaultValue()));
    EXPECT_TRUE(static_cast<bool>(parameter("VT=\"1\" DEFAULT=\"1\"")->ZgetDefaultValue()));
    EXPECT_DOUBLE_EQ(static_cast<double>(parameter("VT=\"2\" DEFAULT=\"2.5\"")->ZgetDefaultValue()), 2.5);
    EXPECT_EQ(parameter("VT=\"3\" DEFAULT=\"Hello\"")->ZgetDefaultValue().toString(), "Hello");
    const auto bytes = parameter("VT=\"4\" DEFAULT=\"0aff\"")->ZgetDefaultValue();
    ASSERT_TRUE(bytes.isBinaryData());
    EXPECT_EQ(bytes.getBinaryData()->getSize(), 2u);
}

TEST(ZParameterDefinition, DisplayFormatFollowsPrecisionAndStep)
{
    // Display decimals are the precision less one for each factor of ten in the step: precision 3
    // with step 100 moves in tenths, so one decimal; precision 2 with step 100 moves in whole
    // units. Step 7 or 0 removes none, and precision 5 is expected to give no decimals.
    const struct
    {
        int precision, step;
        const char* format;
        int decimals;
    } cases[] = {
        {3, 100, "%.1f", 1}, {2, 1, "%.2f", 2}, {2, 100, "%.0f", 0}, {0, 1, "%.0f", 0},  {0, 7, "%.0f", 0},
        {4, 10, "%.3f", 3},  {5, 1, "%.0f", 0}, {1, 1, "%.1f", 1},   {1, 10, "%.0f", 0}, {2, 0, "%.2f", 2},
    };
    for (const auto& c : cases)
    {
        auto p = parameter("PRECISION=\"" + juce::String(c.precision) + "\" D_STEP=\"" + juce::String(c.step) +
                           "\" D_MAX=\"100000\"");
        EXPECT_EQ(p->ZgetDisplayFormat(), c.format) << c.precision << " " << c.step;
        EXPECT_EQ(p->ZgetDisplayDecimals(), c.decimals) << c.precision << " " << c.step;
    }
    // 12345 raw at precision 3 is 12.345, and the %.1f format that step 100 gives prints it as
    // 12.3.
    EXPECT_EQ(parameter("PRECISION=\"3\" D_STEP=\"100\" D_MAX=\"100000\"")->getValueText(12345), "12.3");
}

TEST(ZParameterDefinition, ChoiceLists)
{
    // No list is made for a negative minimum, a step of 0, precision 1 or a span of 20 or more
    // steps. Ids are the values plus one: values {2, 5, 8} get ids {3, 6, 9}.
    const struct
    {
        const char* attributes;
        juce::StringArray texts;
        juce::Array<int> ids;
    } cases[] = {
        {"D_MIN=\"0\" D_MAX=\"2\" D_STEP=\"1\"", {"0", "1", "2"}, {1, 2, 3}},
        {"D_MIN=\"2\" D_MAX=\"8\" D_STEP=\"3\"", {"2", "5", "8"}, {3, 6, 9}},
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"1\"", {}, {}}, // (100 - 0) / 1 is not below 20
        {"D_MIN=\"-10\" D_MAX=\"2\" D_STEP=\"1\"", {}, {}},
        {"D_MIN=\"0\" D_MAX=\"2\" D_STEP=\"0\"", {}, {}},
        {"D_MIN=\"0\" D_MAX=\"2\" D_STEP=\"1\" PRECISION=\"1\"", {}, {}},
        {"D_MIN=\"0\" D_MAX=\"2\" MAP_STR=\"TRUE\" STR_0=\"Off\" STR_1=\"On\"", {"Off", "On", ""}, {1, 2, 3}},
        {"D_MIN=\"1\" D_MAX=\"2\" MAP_STR=\"TRUE\" STR_0=\"Zero\" STR_1=\"One\" STR_2=\"Two\"", {"One", "Two"}, {2, 3}},
    };
    // With MAP_STR the texts come from the STR_n entry of each value, and a value with no entry
    // gets an empty text; with D_MIN 1, STR_0 is left out of the list.
    for (const auto& c : cases)
    {
        auto p = parameter(c.attributes);
        EXPECT_EQ(p->ZgetChoiceTexts(), c.texts) << c.attributes;
        EXPECT_EQ(p->ZgetChoiceIds(), c.ids) << c.attributes;
    }
    // (19 - 0) / 1 = 19 is below 20: twenty values make a list.
    EXPECT_EQ(parameter("D_MIN=\"0\" D_MAX=\"19\" D_STEP=\"1\"")->ZgetChoiceTexts().size(), 20);
}

TEST(ZParameterDefinition, ValueTexts)
{
    // getMinValueText uses the STR_0 text for the minimum, while getValueTextAtLeastMin and
    // getValueTextAtMostMax print numbers after clamping, so 500 becomes 300.
    auto mapped = parameter("D_MIN=\"0\" D_MAX=\"300\" MAP_STR=\"TRUE\" STR_0=\"Off\" STR_1=\"On\" STR_300=\"never\"");
    EXPECT_EQ(mapped->getValueText(1), "On");
    EXPECT_EQ(mapped->getValueText(2), "2");     // no text: the number
    EXPECT_EQ(mapped->getValueText(300), "300"); // beyond the text table
    EXPECT_EQ(mapped->getValueText(-1), "-1");
    EXPECT_EQ(mapped->getMinValueText(), "Off");
    EXPECT_EQ(mapped->getValueTextAtLeastMin(0), "0"); // never a text-table entry
    EXPECT_EQ(mapped->getValueTextAtMostMax(500), "300");

    // Precision 1 divides raw values by 10: D_MIN -1000 shows as -100.0 and D_MAX 120 as 12.0;
    // -2000 clamps up to the minimum and 125 down to the maximum, while -35 lies inside the range
    // and prints as -3.5.
    auto gain = parameter("D_MIN=\"-1000\" D_MAX=\"120\" D_STEP=\"1\" PRECISION=\"1\" UNIT=\"dB\"");
    EXPECT_EQ(gain->getMinValueText(), "-100.0");
    EXPECT_EQ(gain->getMaxValueText(), "12.0");
    EXPECT_EQ(gain->getValueTextAtLeastMin(-2000), "-100.0");
    EXPECT_EQ(gain->getValueTextAtMostMax(125), "12.0");
    EXPECT_EQ(gain->getValueTextAtMostMax(-35), "-3.5");
}

TEST(ZParameterDefinition, DuplicatePolicyAndMiniControlTables)
{
    // Names must match exactly: the lower-case aux, an empty text and the unlisted PER_AUX_CHNL0
    // all give policy 0.
    const std::pair<const char*, int> policies[] = {
        {"NONE", 0},        {"MODULE", 1},        {"CHANNEL", 2}, {"AUX", 3}, {"AUX_CHNL0", 4},
        {"CHANNEL_AUX", 5}, {"PER_AUX_CHNL0", 0}, {"aux", 0},     {"", 0},
    };
    for (const auto& [text, value] : policies)
        EXPECT_EQ(parameter(juce::String("DUPLICATE_POLICY=\"") + text + "\"")->ZgetDuplicatePolicy(), value) << text;

    // Only the full MINI_CONTROL_ names map to types 1 to 3; the bare DIAL gives 0.
    const std::pair<const char*, int> controls[] = {
        {"MINI_CONTROL_DIAL", 1}, {"MINI_CONTROL_BUTTON", 2}, {"MINI_CONTROL_DIAL_BUTTON", 3}, {"DIAL", 0}};
    for (const auto& [text, value] : controls)
        EXPECT_EQ(parameter(juce::String("MINI_CONTROL_TYPE=\"") + text + "\"")->ZgetMiniControlType(), value) << text;
}

TEST(ZDSPParameterDefinition, ReadsItsMarks)
{
    // Only the upper-case TRUE sets a flag, so THIRD_INC="true" reads as false.
    auto p = parameter("MIC_PRE_PARAM=\"TRUE\" HW_LOGIC_OUT_PARAM=\"TRUE\" USB_CTL_PARAM=\"TRUE\" LIMIT=\"TRUE\" "
                       "THIRD_TOGGLE=\"TRUE\" THIRD_INC=\"true\" THIRD_TYPE=\"3\" THIRD_STRING_TYPE=\"258\"");
    EXPECT_TRUE(p->ZisMicPreParam());
    EXPECT_TRUE(p->ZisHWLogicOutParam());
    EXPECT_TRUE(p->ZisUSBControlParam());
    EXPECT_TRUE(p->ZisLimitParam());
    EXPECT_TRUE(p->ZisThirdPartyToggle());
    EXPECT_FALSE(p->ZisThirdPartyIncrement());
    EXPECT_EQ(p->ZgetThirdPartyType(), 3);
    // 258 is 256 + 2, so keeping the low 8 bits leaves 2.
    EXPECT_EQ(p->ZgetThirdPartyStringType(), 2); // kept in 8 bits
}

TEST(ZParameterDefinition, ScaleFactorAndConversions)
{
    const struct
    {
        int precision;
        int scale;
    } scales[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000}, {9, 1000000000}, {10, std::numeric_limits<int>::max()}};
    // The scale factor is ten to the power of PRECISION; at precision 10 the power exceeds the int
    // range and the factor stops at the largest int.
    for (const auto& c : scales)
        EXPECT_EQ(parameter("PRECISION=\"" + juce::String(c.precision) + "\"")->ZgetScaleFactor(), c.scale)
            << c.precision;

    // Raw to shown values, and back.
    const struct
    {
        const char* attributes;
        int raw;
        double value, display;
    } raws[] = {
        {"PRECISION=\"1\" D_STEP=\"10\"", -15, -1.5, -2.0}, // display decimals 0: half away from zero
        {"PRECISION=\"1\" D_STEP=\"10\"", 15, 1.5, 2.0},
        {"PRECISION=\"1\" D_STEP=\"10\"", -14, -1.4, -1.0},
        {"PRECISION=\"3\" D_STEP=\"10\"", 12346, 12.346, 12.35}, // two display decimals
        {"PRECISION=\"3\" D_STEP=\"10\"", -12346, -12.346, -12.35},
        {"PRECISION=\"0\"", 7, 7.0, 7.0},
        {"PRECISION=\"2\" D_STEP=\"1\"", 1, 0.01, 0.01},
    };
    // ZrawToValue divides by the scale factor, and ZrawToDisplayValue then rounds half away from
    // zero to the display decimals. At precision 1 with step 10 there are no decimals, so -15
    // gives -1.5 and then -2.0, and -14 gives -1.0. Precision 3 with step 10 keeps two decimals,
    // so 12346 gives 12.35.
    for (const auto& c : raws)
    {
        auto p = parameter(c.attributes);
        EXPECT_DOUBLE_EQ(p->ZrawToValue(c.raw), c.value) << c.attributes << " " << c.raw;
        EXPECT_DOUBLE_EQ(p->ZrawToDisplayValue(c.raw), c.display) << c.attributes << " " << c.raw;
    }

    const struct
    {
        int precision;
        double value;
        int raw;
    } values[] = {
        {1, 1.25, 13},
        {1, -1.25, -12},
        {2, 3.0, 300},
        {0, 2.5, 3},
        {0, -2.5, -2},
        {2, 1e12, std::numeric_limits<int>::max()},
        {2, -1e12, std::numeric_limits<int>::min()},
        {1, std::nan(""), 0},
    };
    // ZvalueToRaw multiplies by the scale factor and rounds halves upward, unlike the display
    // rounding: 1.25 at precision 1 is 12.5, giving 13, and -12.5 gives -12. Products beyond the
    // int range saturate, so 1e12 times 100 gives the largest int, and NaN gives 0.
    for (const auto& c : values)
        EXPECT_EQ(parameter("PRECISION=\"" + juce::String(c.precision) + "\"")->ZvalueToRaw(c.value), c.raw)
            << c.precision << " " << c.value;

    // D_MIN and D_MAX divided by 10 give the minimum and maximum values -100.0 and 12.0.
    auto gain = parameter("D_MIN=\"-1000\" D_MAX=\"120\" PRECISION=\"1\"");
    EXPECT_DOUBLE_EQ(gain->ZgetMinValue(), -100.0);
    EXPECT_DOUBLE_EQ(gain->ZgetMaxValue(), 12.0);
}

TEST(ZParameterDefinition, LimitsAndSteps)
{
    auto p = parameter("D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"");
    EXPECT_EQ(p->ZclampMin(-3), 0);
    EXPECT_EQ(p->ZclampMin(40), 40);
    EXPECT_EQ(p->ZclampMax(140), 100);
    EXPECT_EQ(p->ZclampMax(40), 40);
    // A requested step below the parameter's own step of 5 is raised to 5, and a larger one such
    // as 10 is used as given.
    EXPECT_EQ(p->ZgetEffectiveStep(noRequestedStep), 5);
    EXPECT_EQ(p->ZgetEffectiveStep(3), 5);
    EXPECT_EQ(p->ZgetEffectiveStep(10), 10);

    // ZsnapToStep takes a value, an upper and a lower bound and a requested step. It rounds the
    // value down onto a grid that starts at the lower bound and uses the effective step. For
    // example, 13 with lower 0 and step 5 gives floor(13 / 5) * 5 = 10. With lower -100 and step
    // 10, -55 is 45 above the bound, which rounds to 40, giving -60. Values above the upper bound
    // and any step of 0 or below leave the value unchanged.
    const struct
    {
        const char* attributes;
        int value, upper, lower, step, snapped;
    } cases[] = {
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", 13, 100, 0, noRequestedStep, 10},
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", 0, 100, 0, noRequestedStep, 0},     // at the lower bound
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", 100, 100, 0, noRequestedStep, 100}, // at the upper bound
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", -5, 100, -50, noRequestedStep, -5}, // below the parameter
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", 13, 50, 11, 4, 11},                 // grid from the bound
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", 99, 200, 0, 10, 90},
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"5\"", 60, 50, 0, noRequestedStep, 60}, // beyond the given bound
        {"D_MIN=\"-100\" D_MAX=\"100\" D_STEP=\"10\"", -55, 100, -100, noRequestedStep, -60},
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"0\"", 13, 100, 0, noRequestedStep, 13}, // step 0: no snapping
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"0\"", 13, 100, 0, 0, 13},
        {"D_MIN=\"0\" D_MAX=\"100\" D_STEP=\"-5\"", 13, 100, 0, -7, 13},
        {"D_MIN=\"-2147483648\" D_MAX=\"2147483647\" D_STEP=\"1000\"", 2147483000, 2147483647, -2147483648,
         noRequestedStep, 2147482352},
    };
    // The last case calls for arithmetic wider than int: 2147483000 lies 4294966648 above INT_MIN,
    // more than an int holds. That offset rounds down to 4294966000, and adding INT_MIN back gives
    // 2147482352.
    for (const auto& c : cases)
        EXPECT_EQ(parameter(c.attributes)->ZsnapToStep(c.value, c.upper, c.lower, c.step), c.snapped)
            << c.attributes << " value " << c.value;
}

TEST(ZParameterDefinition, WebRange)
{
    // Each record first writes max, min and step, and a mapped parameter adds a mapStr line. With
    // a count of 0 the texts come from the STR_n entries, and value 2, which has no entry, writes
    // "2". With a positive count the given texts are written, no more than count and no more than
    // the array holds.
    const struct
    {
        const char* attributes;
        int count;
        juce::StringArray texts;
        const char* written;
    } cases[] = {
        {"D_MIN=\"-10\" D_MAX=\"20\" D_STEP=\"2\"", 0, {}, "max:20, min:-10, step:2,\n"},
        {"D_MIN=\"0\" D_MAX=\"2\" MAP_STR=\"TRUE\" STR_0=\"Off\" STR_1=\"On\"",
         0,
         {},
         "max:2, min:0, step:1,\nmapStr:true, str:[\"Off\", \"On\", \"2\"],\n"},
        {"D_MIN=\"0\" D_MAX=\"2\" MAP_STR=\"TRUE\"",
         2,
         {"x", "y", "z"},
         "max:2, min:0, step:1,\nmapStr:true, str:[\"x\", \"y\"],\n"},
        {"D_MIN=\"0\" D_MAX=\"2\" MAP_STR=\"TRUE\"",
         5,
         {"x", "y"},
         "max:2, min:0, step:1,\nmapStr:true, str:[\"x\", \"y\"],\n"},
    };
    for (const auto& c : cases)
    {
        juce::MemoryOutputStream out;
        EXPECT_TRUE(parameter(c.attributes)->ZwriteWebRange(out, c.count, c.texts));
        EXPECT_EQ(out.toString(), c.written) << c.attributes;
    }

    // A refused write is reported, not passed off as written.
    auto mapped = parameter("D_MIN=\"0\" D_MAX=\"2\" MAP_STR=\"TRUE\"");
    for (int accepted : {0, 1})
    {
        // The stream accepts this many writes and then refuses; a failure at the first write and
        // one at the second both make ZwriteWebRange return false.
        ZFailingOutputStream failing(accepted);
        EXPECT_FALSE(mapped->ZwriteWebRange(failing, 0, {})) << accepted;
    }
}
