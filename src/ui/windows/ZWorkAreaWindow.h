#pragma once

#include "ui/windows/ZWorkAreaWindowListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The base of the full-area dialog screens: an optional background and a listener for left
// clicks. Drags are ignored.
class ZWorkAreaWindow : public juce::Component
{
public:
    ZWorkAreaWindow();
    ~ZWorkAreaWindow() override;

    void ZaddListener(ZWorkAreaWindowListener* listener);
    void ZremoveListener(ZWorkAreaWindowListener* listener) { listeners.removeFirstMatchingValue(listener); }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent&) override {}
    void paint(juce::Graphics& g) override;

    bool paintBackground = false;
    juce::Colour backgroundColour{0x00000000};

private:
    juce::Array<ZWorkAreaWindowListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZWorkAreaWindow)
};
