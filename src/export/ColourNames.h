#pragma once

#include <juce_core/juce_core.h>

// The opaque ARGB value of a colour name of the drawing and panel objects ("LightGrey",
// "darkslategrey"), compared without regard to case. A name the table does not hold gives white
// (0xFFFFFFFF), as "DEFAULT" does.
juce::uint32 zgetColourFromName(const juce::String& name);
