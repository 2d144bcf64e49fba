#pragma once

#include "foundation/logs/ZSystemLog.h"

#include <limits>
#include <set>
#include <unordered_map>

// Hands out ids that are unique within one owner (a container, a server, a manager) and records
// ids read from files. Freed ids are reused before new ones; new ids grow upward from the highest
// id used. Id 0 means "no id" and the all-ones id is never handed out. The registry does not own the
// objects it names and takes no lock: its owner's thread uses it.
template <typename IdType>
class ZUniqueIDRegistry
{
public:
    explicit ZUniqueIDRegistry(const char* registryClassName) : className(registryClassName) {}

    // A new id registered to the object; 0 when the width is used up.
    IdType ZgetNextID(const void* object)
    {
        while (!freedIds.empty())
        {
            const IdType id = *freedIds.begin();
            freedIds.erase(freedIds.begin());
            if (id == 0)
                continue;
            zregister(id, object);
            return id;
        }
        for (IdType id = runningMaximum; id < std::numeric_limits<IdType>::max(); ++id)
        {
            if (objectsById.count(id) == 0)
            {
                zregister(id, object);
                return id;
            }
        }
        return 0;
    }

    // Registers an id the caller chose (one read from a file); an id held by another object is
    // refused with a log line.
    void ZaddID(IdType id, const void* object)
    {
        const auto held = objectsById.find(id);
        if (held != objectsById.end())
        {
            if (held->second != object)
                zwriteSystemLog(ZLOG_ERROR, juce::String(className) +
                                                "::ZaddID: Duplicate ID already exists ID=\"" +
                                                juce::String(static_cast<juce::uint64>(id)) + "\"");
            return;
        }
        freedIds.erase(id);
        zregister(id, object);
    }

    // Gives the id back for reuse; the running maximum stays.
    void ZreleaseID(IdType id)
    {
        objectsById.erase(id);
        freedIds.insert(id);
    }

    // True for id 0 and for an id another object holds.
    bool ZisIDUnavailable(IdType id, const void* object) const
    {
        if (id == 0)
            return true;
        const auto held = objectsById.find(id);
        return held != objectsById.end() && held->second != object;
    }

    // The object holding the id, or null.
    const void* ZgetObject(IdType id) const
    {
        const auto held = objectsById.find(id);
        return held != objectsById.end() ? held->second : nullptr;
    }

    bool Zreset()
    {
        objectsById.clear();
        freedIds.clear();
        runningMaximum = 1;
        return true;
    }

private:
    void zregister(IdType id, const void* object)
    {
        objectsById[id] = object;
        if (id > runningMaximum)
            runningMaximum = id;
    }

    const char* className;
    std::unordered_map<IdType, const void*> objectsById;
    std::set<IdType> freedIds;
    IdType runningMaximum = 1;
};
