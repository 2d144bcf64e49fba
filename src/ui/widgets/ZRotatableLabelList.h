#pragma once

#include "ui/widgets/ZRotatableLabel.h"

// A column of rows of text, turned like a rotatable label. The text arrays belong to the caller
// and are read at paint time; a row's display text, when set and not empty, replaces its text.
class ZRotatableLabelList : public ZRotatableLabel
{
public:
    ZRotatableLabelList(juce::Colour background, juce::Colour textColourToUse);

    void ZsetTexts(const juce::String* texts, int count);
    // Taken only when count matches the rows of the last ZsetTexts.
    void ZsetDisplayTexts(const juce::String* texts, int count);

    void paint(juce::Graphics& g) override;

private:
    int rowCount = 0;
    const juce::String* rowTexts = nullptr;
    const juce::String* rowDisplayTexts = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZRotatableLabelList)
};
