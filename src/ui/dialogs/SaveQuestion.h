#pragma once

#include <juce_core/juce_core.h>

// Asks whether to save, discard or cancel, in a box titled "Please Select" without an icon.
// 1: Save, 2: Discard, 0: Cancel or the box dismissed.
int zaskSaveDiscardCancel(const juce::String& message);
