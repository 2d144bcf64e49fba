#pragma once

#include <juce_core/juce_core.h>

class ZLink;

// Told by a connection point when it creates, puts back or deletes a link itself (normally the
// point's on-screen twin). Called synchronously on the caller's thread (the message thread), from
// the last added listener to the first; a listener may remove itself during the call.
class ZIOListener
{
public:
    virtual ~ZIOListener() = default;

    virtual void ZIONewInputAndOutputSourceLinkCreatedHandler(ZLink* link, juce::uint16 sourceCompID, int sourceIndex,
                                                              juce::uint16 destinationCompID, int destinationIndex) = 0;
    virtual void ZIONewOutputSourceLinkCreatedHandler(ZLink* link, juce::uint16 sourceCompID, int sourceIndex,
                                                      juce::uint16 destinationCompID, int destinationIndex) = 0;
    virtual void ZIOInputAndOutputSourceLinkDeletedHandler(ZLink* link) = 0;
    virtual void ZIOOutputSourceLinkDeletedHandler(ZLink* link) = 0;
    // The subscription text a point shows (Dante routing): forget it, or add one to it.
    virtual void ZIOConnectionNamesClearedHandler() = 0;
    virtual void ZIOConnectionNameAddedHandler(const juce::String& name) = 0;
};
