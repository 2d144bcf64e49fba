#pragma once

#include "foundation/text/MessageTextLookup.h"

#include <juce_core/juce_core.h>

// Stands in for the text tables: message N reads "[N]", so a test sees which messages were used
// and in which order.
inline const juce::String& zfakeMessageText(int messageId)
{
    static juce::String last;
    last = "[" + juce::String(messageId) + "]";
    return last;
}

// Registers the fake lookup for the scope of a test and removes it again.
struct ZFakeMessageTexts
{
    ZFakeMessageTexts() { zsetMessageTextLookup(&zfakeMessageText); }
    ~ZFakeMessageTexts() { zsetMessageTextLookup(nullptr); }
};
