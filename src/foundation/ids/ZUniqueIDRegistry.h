#pragma once

#include "foundation/logs/ZSystemLog.h"

#include <limits>

// Hands out ids that are unique within one owner (a container, a server, a manager) and records
// ids read from files. Freed ids are reused before new ones; new ids grow upward from the highest
// id used. Id 0 means "no id" and the all-ones id is never handed out. The registry does not own the
// objects it names and takes no lock: its owner's thread (or the owner's own lock) guards it.
template <typename IdType> class ZUniqueIDRegistry
{
public:
    explicit ZUniqueIDRegistry(const char* registryClassName) : className(registryClassName) {}

    // A new id registered to the object; 0 when the width is used up. Freed ids come back in the
    // map's slot order (the id modulo its 101 slots).
    IdType ZgetNextID(void* object)
    {
        for (typename IdMap<IdType>::Iterator freed(freedIds); freed.next();)
        {
            const IdType id = freed.getKey();
            if (id == 0)
                continue;
            freedIds.remove(id);
            zregister(id, object);
            return id;
        }
        for (IdType id = juce::jmax(runningMaximum, IdType(1)); id < std::numeric_limits<IdType>::max(); ++id)
        {
            if (!objectsById.contains(id))
            {
                zregister(id, object);
                return id;
            }
        }
        return 0;
    }

    // Registers an id the caller chose (one read from a file); an id held by another object is
    // refused with a log line.
    void ZaddID(IdType id, void* object)
    {
        if (objectsById.contains(id))
        {
            if (objectsById[id] != object)
                zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "::ZaddID: Duplicate ID already exists ID=\"" +
                                                juce::String(static_cast<juce::uint64>(id)) + "\"");
            return;
        }
        freedIds.remove(id);
        zregister(id, object);
    }

    // Gives the id back for reuse; the running maximum stays.
    void ZreleaseID(IdType id)
    {
        objectsById.remove(id);
        if (!freedIds.contains(id))
            freedIds.set(id, id);
    }

    // True for id 0 and for an id another object holds.
    bool ZisIDUnavailable(IdType id, const void* object) const
    {
        if (id == 0)
            return true;
        return objectsById.contains(id) && objectsById[id] != object;
    }

    // The object holding the id, or null.
    void* ZgetObject(IdType id) const { return objectsById[id]; }

    bool Zreset()
    {
        objectsById.clear();
        freedIds.clear();
        runningMaximum = 1;
        return true;
    }

private:
    // Slots by the id modulo their count, at every width.
    struct IdHash
    {
        static int generateHash(IdType key, int upperLimit) noexcept
        {
            return static_cast<int>(key % static_cast<IdType>(upperLimit));
        }
    };
    template <typename Id> using IdMap = juce::HashMap<Id, Id, IdHash>;
    static constexpr int slotCount = 101;

    void zregister(IdType id, void* object)
    {
        objectsById.set(id, object);
        if (id > runningMaximum)
            runningMaximum = id;
    }

    const char* className;
    juce::HashMap<IdType, void*, IdHash> objectsById{slotCount};
    IdMap<IdType> freedIds{slotCount};
    IdType runningMaximum = 1;

    JUCE_DECLARE_NON_COPYABLE(ZUniqueIDRegistry)
};
