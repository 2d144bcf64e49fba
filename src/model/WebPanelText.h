#pragma once

#include <juce_core/juce_core.h>

// Text for the inside of a double-quoted string literal of the generated web panel's JavaScript:
// backslashes, quotes, line breaks, control characters and angle brackets are escaped, so a name a
// user typed can neither end the string nor close the page's script element.
juce::String zescapeJavaScriptString(const juce::String& text);
