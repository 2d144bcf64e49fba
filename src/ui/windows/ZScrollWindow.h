#pragma once

#include "ui/windows/ZScrollWindowListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The scrolling viewport of the work-area panels and dialogs: 12-pixel scroll bars, an optional
// background, and listeners for layout and scrolling.
class ZScrollWindow : public juce::Viewport
{
public:
    static constexpr int scrollBarThickness = 12;

    ZScrollWindow();
    ~ZScrollWindow() override;

    void ZaddListener(ZScrollWindowListener* listener);
    void ZremoveListener(ZScrollWindowListener* listener) { listeners.removeFirstMatchingValue(listener); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void visibleAreaChanged(const juce::Rectangle<int>& newVisibleArea) override;

    bool paintBackground = false;
    juce::Colour backgroundColour{0xFFFFFFFF};

private:
    juce::Array<ZScrollWindowListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZScrollWindow)
};
