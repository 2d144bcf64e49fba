#pragma once

#include <juce_core/juce_core.h>

// One row of the property sheet between the selected objects and the property display: the first
// value stored since the last reset, whether more objects stored one and whether they agreed, and
// the choices that every object offers.
class ZObjectProperty
{
public:
    ZObjectProperty() = default;

    void ZsetSlotNumber(int number) { slotNumber = number; }
    int ZgetSlotNumber() const { return slotNumber; }

    // Stores the value when the slot has none yet, otherwise only compares it with the stored one;
    // a true flag sticks. Returns whether the slot was set more than once.
    bool ZsetValue(bool flagValue, const juce::var& newValue);

    // The first object gives the choices; every further object keeps only those it offers too.
    void ZkeepCommonChoices(const juce::StringArray& texts, const juce::Array<int>& values);

    // Back to "no value": flags, choices and limits cleared. The stored value is left in place but
    // counts as absent.
    void ZreSet();

    const juce::var& ZgetValue() const { return value; }
    bool ZhasValue() const { return hasValue; }
    bool ZisSetMoreThanOnce() const { return setMoreThanOnce; }
    bool ZgetFlag() const { return flag; }
    bool ZisSameValue() const { return sameValue; }
    bool ZhasChoices() const { return hasChoices; }
    const juce::StringArray& ZgetChoiceTexts() const { return choiceTexts; }
    const juce::Array<int>& ZgetChoiceValues() const { return choiceValues; }

    bool ZgetFurtherFlag() const { return furtherFlag; }
    void ZsetFurtherFlag(bool newFlag) { furtherFlag = newFlag; }
    int ZgetFirstLimit() const { return firstLimit; }
    int ZgetSecondLimit() const { return secondLimit; }
    void ZsetLimits(int first, int second)
    {
        firstLimit = first;
        secondLimit = second;
    }
    int ZgetFurtherNumber() const { return furtherNumber; }
    void ZsetFurtherNumber(int number) { furtherNumber = number; }

private:
    int slotNumber = 0;
    juce::var value;
    bool hasValue = false;
    bool setMoreThanOnce = false;
    bool flag = false;
    bool sameValue = false;
    bool hasChoices = false;
    juce::StringArray choiceTexts;
    juce::Array<int> choiceValues;
    bool furtherFlag = false;
    int firstLimit = 2147483647;
    int secondLimit = -2147483647;
    int furtherNumber = 0;
};
