#pragma once

#include <juce_core/juce_core.h>

// The message boxes the design objects show when they refuse an edit (also used elsewhere). The
// button chosen does not matter to the callers.

// A warning box titled "Warning Detected." with the buttons "Ok" and "Cancel".
void zshowWarningMessage(const juce::String& message);
// A question box titled "Please Select" with the buttons "Yes" and "No".
void zshowYesNoQuestion(const juce::String& message);
