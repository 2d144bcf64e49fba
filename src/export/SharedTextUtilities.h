#pragma once

#include <juce_core/juce_core.h>

// Every line feed of the text replaced by one blank (carriage returns stay): labels that must stay
// on one line in generated files.
juce::String zreplaceNewlines(const juce::String& text);
