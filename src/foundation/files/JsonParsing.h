#pragma once

#include <juce_core/juce_core.h>

// The one way the program parses JSON that came from outside (device replies, module lists, control
// lists). The framework's parser is recursive and keeps a number's integer digits in a signed 64-bit
// value without a bound, so text nesting deeper than zmaxJsonDepth, or holding an integer part of
// more digits than that value holds, is refused here, with a logged line that starts with `caller`,
// before the parser sees it. Text that does not parse is answered as the parser answers it and left
// to the caller to report.
inline constexpr int zmaxJsonDepth = 64;
inline constexpr int zmaxJsonIntegerDigits = 18;

juce::Result zparseJsonText(const juce::String& text, juce::var& result, const juce::String& caller);
