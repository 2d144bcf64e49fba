#pragma once

#include <juce_core/juce_core.h>

// The texts inside preset slots: the paths written into a main-family slot, the values read back
// from it, and the third family's JSON value entries.

// Whether the path can stand in a slot's text: a ":", ";", carriage return or line feed would end
// the entry early or forge another. Otherwise logs "<classWord>->ZwriteNextPresetValue: Invalid
// parameter path:" + path and answers false.
bool zisPresetPathUsable(const juce::String& path, const char* classWord);

// The value of an entry read as the C library's atoi reads it (leading blanks, a sign, digits up to
// the first other character), within the given bytes only; saturated at the 32-bit limits.
juce::int32 zreadPresetValueText(const char* text, int length);

