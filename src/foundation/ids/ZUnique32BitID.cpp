/*
 * Hands out 32-bit ids for objects and looks the object of an id up again. ZgetNextID first reuses
 * an id from releasedIds; otherwise it scans upward from runningValue for the first nonzero id
 * that objects does not hold, stopping at exhausted. ZreleaseID takes the id out of objects and
 * adds it to releasedIds.
 */
#include "foundation/ids/ZUnique32BitID.h"

ZUnique32BitID::ZUnique32BitID() = default;

ZUnique32BitID::~ZUnique32BitID()
{
    objects.clear();
    releasedIds.clear();
}

juce::uint32 ZUnique32BitID::ZgetNextID(void* object)
{
    // Released ids first, in the maps' slot order, so the one handed out is predictable.
    for (juce::HashMap<juce::uint32, juce::uint32>::Iterator it(releasedIds); it.next();)
    {
        const juce::uint32 id = it.getKey();
        if (id == 0)
            continue;
        // The reused id is registered without checking objects, so it rests on ZreleaseID having
        // removed it there.
        releasedIds.remove(id);
        objects.set(id, object);
        // Raising runningValue to a reused id keeps the later upward scan from starting below it.
        runningValue = juce::jmax(runningValue, id);
        return id;
    }

    // The scan starts at runningValue itself, which is normally taken and skipped; 0 comes back
    // only when the scan reaches exhausted.
    for (juce::uint32 candidate = runningValue; candidate != exhausted; ++candidate)
    {
        if (candidate == 0 || objects.contains(candidate))
            continue;
        objects.set(candidate, object);
        runningValue = candidate;
        return candidate;
    }
    return 0;
}

void ZUnique32BitID::ZreleaseID(juce::uint32 id)
{
    objects.remove(id);
    if (!releasedIds.contains(id))
        releasedIds.set(id, id);
}

void* ZUnique32BitID::ZgetObject(juce::uint32 id) const
{
    return objects[id];
}
