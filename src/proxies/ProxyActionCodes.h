#pragma once

#include <juce_core/juce_core.h>

// The one-letter action codes with which proxies report changes to those who watch them: index 0
// to 25 are "a" to "z", 26 to 41 are "A" to "P".
constexpr int zproxyActionCodeCount = 42;

// The code of that index; an empty text for an index outside the table.
const juce::String& zgetProxyActionCode(int index);
