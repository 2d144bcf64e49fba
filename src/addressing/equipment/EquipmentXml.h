#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Small XML helpers of the outside-equipment parameter records.

// " name=\"value\"", the value written as given (callers escape texts).
bool zwriteXmlAttribute(juce::OutputStream& out, const char* name, const juce::String& value);

// A decimal attribute as a 32-bit number: the low 32 bits of a saturated 64-bit reading, so that
// numbers written unsigned read back; the fallback when the attribute is missing.
std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const char* name, std::int32_t fallback);
