#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Told of presses and releases on a clickable label; the event's component is the label. Both
// do nothing here, so an implementer overrides only what it needs.
class ZClickableLabelListener
{
public:
    virtual ~ZClickableLabelListener() = default;

    // A mouse button was released over the label.
    virtual void ZlabelClickedHandler(const juce::MouseEvent&) {}
    // A mouse button was pressed on the label.
    virtual void ZlabelPressedHandler(const juce::MouseEvent&) {}
};
