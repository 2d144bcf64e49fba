/*
 * Fills one property slot as objects report in. The first value is stored and later ones are only
 * compared with it. The choice list shrinks to the entries every caller offered, and ZreSet
 * empties the slot again.
 */
#include "addressing/properties/ZObjectProperty.h"

bool ZObjectProperty::ZsetValue(bool flagValue, const juce::var& newValue)
{
    if (flagValue)
        flag = true;

    if (hasValue)
    {
        setMoreThanOnce = true;
        // sameValue reflects only the latest comparison with the first value. For values 3, 4, 3
        // it ends true, though 4 differed.
        sameValue = newValue.equalsWithSameType(value);
    }
    else
    {
        value = newValue;
        hasValue = true;
        sameValue = true;
    }
    return setMoreThanOnce;
}

void ZObjectProperty::ZkeepCommonChoices(const juce::StringArray& texts, const juce::Array<int>& values)
{
    if (!hasChoices)
    {
        hasChoices = true;
        choiceTexts = texts;
        choiceValues = values;
        return;
    }

    juce::StringArray keptTexts;
    juce::Array<int> keptValues;
    for (int i = 0; i < choiceTexts.size(); ++i)
    {
        // Matching is case-sensitive. Kept values always come from the first call's list, never
        // from the new one.
        if (texts.contains(choiceTexts[i], false))
        {
            keptTexts.add(choiceTexts[i]);
            keptValues.add(i < choiceValues.size() ? choiceValues.getUnchecked(i) : 0);
        }
    }
    choiceTexts = keptTexts;
    choiceValues = keptValues;
}

void ZObjectProperty::ZreSet()
{
    hasValue = false;
    setMoreThanOnce = false;
    flag = false;
    sameValue = false;
    hasChoices = false;
    choiceTexts.clear();
    choiceValues.clear();
    furtherFlag = false;
    firstLimit = 2147483647;
    secondLimit = -2147483647;
    furtherNumber = 0;
}
