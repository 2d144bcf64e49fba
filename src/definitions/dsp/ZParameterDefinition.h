#pragma once

#include "definitions/core/ZObjectDefinition.h"

#include <map>

// One controllable value of a DSP module or logic block: its number within the module, value type
// and default, range and step in raw integer units, how it is shown (unit, decimals, texts of
// enumerated values) and how the device and the module's channels treat it. Not a catalogue entry
// of its own: the module definition that reads it from its child element owns it. Parameter ids
// count from 0 within a module.
//
// Raw values are integers; the value shown is raw / 10^precision.
class ZParameterDefinition : public ZObjectDefinition
{
public:
    enum ValueType
    {
        valueInteger = 0,
        valueBoolean = 1,
        valueDouble = 2,
        valueString = 3,
        valueBinary = 4
    };

    enum DuplicatePolicy
    {
        duplicateNone = 0,
        duplicateModule = 1,
        duplicateChannel = 2,
        duplicateAux = 3,
        duplicateAuxChannel0 = 4,
        duplicateChannelAux = 5
    };

    // The last raw value that has a text in the text table (STR_0 to STR_256).
    static constexpr int lastMappedValue = 256;

    ZParameterDefinition();

    // Reads the parameter whatever the id (0 is a valid parameter); returns the id.
    int ZloadXML(const juce::XmlElement* element) override;

    int ZgetValueType() const { return valueType; }
    const juce::var& ZgetDefaultValue() const { return defaultValue; }
    // The raw range and step; the range as shown numbers is ZgetMinValue and ZgetMaxValue.
    int ZgetMinRawValue() const { return minValue; }
    int ZgetMaxRawValue() const { return maxValue; }
    int ZgetStep() const { return step; }
    bool ZisMapToString() const { return mapToString; }
    int ZgetModType() const { return modType; }
    const juce::String& ZgetUnit() const { return unit; }
    int ZgetPrecision() const { return precision; }
    bool ZisNoRead() const { return noRead; }
    const juce::String& ZgetDisplayFormat() const { return displayFormat; }
    int ZgetDisplayDecimals() const { return displayDecimals; }
    // The selectable values of a choice list: their texts and item ids (raw value + 1).
    const juce::StringArray& ZgetChoiceTexts() const { return choiceTexts; }
    const juce::Array<int>& ZgetChoiceIds() const { return choiceIds; }
    bool ZhasCurrentValue() const { return !nonCurrentValue; }
    bool ZisPresetParameter() const { return !noPreset; }
    int ZgetDuplicatePolicy() const { return duplicatePolicy; }

    // 10^precision as an integer (1 for precision 0).
    int ZgetScaleFactor() const;
    // raw / 10^precision.
    double ZrawToValue(int raw) const;
    // raw / 10^precision rounded half away from zero to the display decimals.
    double ZrawToDisplayValue(int raw) const;
    // The raw value of a shown number, rounded half up; saturates at the ends of the raw range type.
    int ZvalueToRaw(double value) const;
    double ZgetMinValue() const;
    double ZgetMaxValue() const;
    int ZclampMin(int raw) const;
    int ZclampMax(int raw) const;
    // The parameter's step for a requested step: the parameter's own when none is requested
    // (the largest integer), otherwise the coarser of the two.
    int ZgetEffectiveStep(int requestedStep) const;
    // Snaps a value inside the range (the narrower of the given bounds and the parameter's) down to
    // the step grid counted from the lower bound; values at or beyond the bounds, and any value when
    // the effective step is 0 or less, are returned unchanged.
    int ZsnapToStep(int value, int upper, int lower, int requestedStep) const;
    // Describes the range for the generated web panel: "max:..., min:..., step:...,\n" and, for a
    // text-mapped parameter, the texts (the first count of texts, or every value's text when count
    // is below 1). False when a write was refused.
    bool ZwriteWebRange(juce::OutputStream& stream, int count, const juce::StringArray& texts) const;

    // The text of a raw value: its text-table entry when mapped, otherwise the number shown with the
    // display format.
    juce::String getValueText(int raw) const;
    juce::String getMinValueText() const;
    juce::String getMaxValueText() const;
    // The number of max(raw, minimum) or min(raw, maximum), never a text-table entry.
    juce::String getValueTextAtLeastMin(int raw) const;
    juce::String getValueTextAtMostMax(int raw) const;

protected:
    // The display format's number of raw / 10^precision.
    juce::String zformatValue(int raw) const;
    double zgetPowerOfPrecision() const;

    int valueType = valueInteger;
    juce::var defaultValue = 0;
    int maxValue = 1;
    int minValue = 0;
    int step = 1;
    bool mapToString = false;
    juce::uint8 modType = 0;
    juce::String unit;
    juce::uint16 precision = 0;
    bool noRead = false;
    juce::String displayFormat;
    int displayDecimals = 0;
    juce::StringArray choiceTexts;
    juce::Array<int> choiceIds;
    std::map<int, juce::String> mappedTexts;
    bool nonCurrentValue = false;
    bool noPreset = false;
    int duplicatePolicy = duplicateNone;
};
