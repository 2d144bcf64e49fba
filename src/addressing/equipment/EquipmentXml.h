#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Small XML helpers of the outside-equipment parameter records.

// A decimal attribute as a 32-bit number: a reading saturated at the signed 32-bit minimum and the
// unsigned 32-bit maximum, kept to its low 32 bits, so that numbers written unsigned read back; the
// fallback when the attribute is missing.
std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const char* name, std::int32_t fallback);
