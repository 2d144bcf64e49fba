#pragma once

#include <juce_core/juce_core.h>

// Lets a device service drop datagrams before a UDP server processes them: the caller clears
// *ignore, asks every filter, and drops the message when *ignore comes back true.
class ZMessageFilterListener
{
public:
    virtual ~ZMessageFilterListener() = default;
    virtual void ZfilterMessageHandler(int kind, const juce::uint8* data, int size, bool* ignore) = 0;
};
