#pragma once

#include <juce_core/juce_core.h>

// Numbers in attribute values and path fields, read the way the C library's atoi reads them
// (leading white space, an optional sign, decimal digits up to the first other character, 0
// without digits), except that an overlong digit run saturates instead of wrapping round into a
// value that looks valid. Callers then keep the low bits their field holds.

juce::int64 zreadDecimalInt64(const juce::String& text);
// Saturated at the 32-bit limits.
juce::int32 zreadDecimalInt32(const juce::String& text);
// An unsigned 64-bit decimal (as 64-bit ids are written) taken bit for bit; a text with a minus
// sign is read as a signed number.
juce::int64 zreadDecimalBits64(const juce::String& text);
// "0x" or "0X" and hexadecimal digits (saturated at 0xFFFFFFFF) taken bit for bit, or else a
// decimal number as zreadDecimalInt32 reads it.
juce::int32 zreadHexOrDecimalInt32(const juce::String& text);

juce::int32 zreadAttributeInt32(const juce::XmlElement& element, const char* name);
