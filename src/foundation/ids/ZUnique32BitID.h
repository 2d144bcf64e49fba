#pragma once

#include <juce_core/juce_core.h>

// Hands out 32-bit ids that are unique within one owner (a server numbering its connections, a
// manager numbering its objects). Released ids are handed out again before new ones; 0 means "no
// id" and 0xFFFFFFFF is never handed out. It does not own the objects; it takes no lock, so an
// owner shared between threads guards it with its own.
class ZUnique32BitID
{
public:
    ZUnique32BitID();
    ~ZUnique32BitID();

    // A released id when there is one, else the first free id upward from the running value; the
    // id is registered to the object. 0 when every id is taken.
    juce::uint32 ZgetNextID(void* object);
    // Forgets the id's object and keeps the id for reuse.
    void ZreleaseID(juce::uint32 id);

    // The object an id is registered to; null for a free id.
    void* ZgetObject(juce::uint32 id) const;

private:
    static constexpr int slotCount = 101;
    static constexpr juce::uint32 exhausted = 0xFFFFFFFFu;

    juce::HashMap<juce::uint32, void*> objects{slotCount};
    juce::HashMap<juce::uint32, juce::uint32> releasedIds{slotCount};
    juce::uint32 runningValue = 1;

    JUCE_DECLARE_NON_COPYABLE(ZUnique32BitID)
};
