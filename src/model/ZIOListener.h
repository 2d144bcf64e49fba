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
    // Two more callbacks for the on-screen twin; the model never calls them.
    virtual void ZIOPointChangedHandler() = 0;
    virtual void ZIOPointSelectedHandler(bool selected) = 0;
};
