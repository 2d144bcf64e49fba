#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A text that can be shown turned by a quarter, half or three-quarter turn (channel headers,
// side captions). The turn is applied as the component's transform when it is laid out.
class ZRotatableLabel : public juce::Component
{
public:
    ZRotatableLabel();
    ZRotatableLabel(juce::Colour background, juce::Colour textColourToUse);

    void ZsetText(const juce::String& newText) { text = newText; }
    void ZsetFontHeight(float height) { fontHeight = height; }
    void ZsetRowHeight(int height) { rowHeight = height; }
    void ZsetColours(juce::Colour background, juce::Colour textColourToUse);
    // rotation: 1 a quarter turn anticlockwise, 2 a half turn, 3 a quarter turn clockwise, else
    // none; justification: 0 centred, 1 left, else right.
    void ZsetRotation(int newRotation, int newJustification);

    void paint(juce::Graphics& g) override;
    void resized() override;

protected:
    juce::Justification zgetJustification() const;

    int rotation = 0;
    int justification = 0;
    juce::Colour textColour{0xFF000000};
    juce::Colour backgroundColour{0xFFFFFFFF};
    int rowHeight = 20;
    juce::String text;
    float fontHeight = 20.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZRotatableLabel)
};
