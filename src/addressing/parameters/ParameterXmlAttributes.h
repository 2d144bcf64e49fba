#pragma once

#include <juce_core/juce_core.h>

// Reading and writing the attributes of the parameter address elements.

// One " NAME=\"value\"" piece with the value escaped, so no text from a device or a project can
// add an attribute or an element; false when the stream refuses it.
bool zwriteEscapedAttribute(juce::OutputStream& out, const char* name, const juce::String& value);

// The attribute read as zreadDecimalInt32 reads a text; 0 when it is missing.
juce::int32 zreadAttributeInt32(const juce::XmlElement& element, const char* name);
