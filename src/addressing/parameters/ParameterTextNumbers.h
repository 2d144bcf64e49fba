#pragma once

#include <juce_core/juce_core.h>

// The two number forms of the parameter elements that the shared attribute readers
// (addressing/XmlAttributes.h) do not cover; both read like atoi and saturate as those do.

// An unsigned 64-bit decimal (as 64-bit ids are written) taken bit for bit; a text with a minus
// sign is read as a signed number.
juce::int64 zreadDecimalBits64(const juce::String& text);
// "0x" or "0X" and hexadecimal digits (saturated at 0xFFFFFFFF) taken bit for bit, or else a
// decimal number as zparseDecimalInt32 reads it.
juce::int32 zreadHexOrDecimalInt32(const juce::String& text);
