#pragma once

#include <juce_core/juce_core.h>

// The text forms of Audio Weaver catalogue entries and control lists.

// A hexadecimal text read digit by digit into 32 bits: every other character is skipped (so "0x"
// does no harm) and only the last eight digits count.
juce::uint32 zreadAudioWeaverHex(const juce::String& text);

// A control list as the tools write it may be one JSON text wrapped in double quotes with its inner
// quotes written as backslash-quote; this gives the plain JSON text back (other texts unchanged).
juce::String zunquoteControlListText(const juce::String& text);
