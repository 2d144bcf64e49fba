#pragma once

#include <juce_core/juce_core.h>

// Writes the text's UTF-8 bytes, without a terminating zero, in one write of the stream; returns
// whether the stream accepted them. Every hand-written XML piece goes through it, so a writer can
// stop at the first refused write.
bool zwriteStringToStream(const juce::String& text, juce::OutputStream& out);
