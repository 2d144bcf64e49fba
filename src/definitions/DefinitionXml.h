#pragma once

#include <juce_core/juce_core.h>

// Small readers and writers shared by the definition kinds.

// A catalogue flag is set exactly when its text is "TRUE".
bool zreadDefinitionFlag(const juce::XmlElement& element, const char* attributeName);

// Writes one attribute as a blank, the name, "=", and the value in double quotes (the value as
// given: callers escape texts); false when the stream refused it.
bool zwriteDefinitionAttribute(juce::OutputStream& stream, const char* attributeName, const juce::String& value);

// In the edition that sells the maker's products under another brand, catalogue texts naming the
// maker exactly ("Korvel") name that brand ("Tamsin") instead.
juce::String zsubstituteEditionBrand(const juce::String& text);
