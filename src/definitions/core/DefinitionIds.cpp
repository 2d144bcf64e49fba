/*
 * Keeps two process-wide atomic marks, one for user Lua driver ids and one for custom protocol
 * ids, that rise only through the note calls and fall only on reset. It also gives plain range
 * checks on driver ids.
 */
#include "definitions/core/DefinitionIds.h"

#include <atomic>

namespace
{
std::atomic<int> highestUserLuaDriverID{zuserLuaDriverIDBase};
std::atomic<int> highestCustomProtocolID{zcustomProtocolIDBase};

void raiseTo(std::atomic<int>& mark, int id)
{
    int current = mark.load();
    // On a failed exchange current is reloaded, so the loop ends once the mark is at least id;
    // noting 4500001 when the mark is 4500003 changes nothing.
    while (id > current && !mark.compare_exchange_weak(current, id))
    {
    }
}
} // namespace

bool zisLuaDriverID(int id)
{
    return id >= zfirstLuaDriverID && id <= zlastLuaDriverID;
}

bool zisUserLuaDriverID(int id)
{
    // No upper bound here: 6000000 counts as a user id, though it lies outside the Lua driver
    // range.
    return id >= zuserLuaDriverIDBase;
}

void znoteUserLuaDriverID(int id)
{
    raiseTo(highestUserLuaDriverID, id);
}

int zgetNextUserLuaDriverID()
{
    // Only reads the mark, so the same value comes back until the new id is noted.
    return highestUserLuaDriverID.load() + 1;
}

void znoteCustomProtocolID(int id)
{
    raiseTo(highestCustomProtocolID, id);
}

int zgetHighestCustomProtocolID()
{
    return highestCustomProtocolID.load();
}

void zresetDefinitionIDMarks()
{
    highestUserLuaDriverID = zuserLuaDriverIDBase;
    highestCustomProtocolID = zcustomProtocolIDBase;
}
