/*
 * Holds one optional stop callback per outside-control kind. Each hook is a function-local static,
 * so it exists whenever first set or run. Setting a hook replaces the earlier one, and an empty
 * hook is skipped.
 */
#include "project/OutsideControlStopHooks.h"

namespace
{
std::function<void()>& genericProtocolStop()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& luaDriverStop()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void zsetGenericProtocolStopHook(std::function<void()> hook)
{
    genericProtocolStop() = std::move(hook);
}

void zsetLuaDriverStopHook(std::function<void()> hook)
{
    luaDriverStop() = std::move(hook);
}

void zrunOutsideControlStopHooks()
{
    if (genericProtocolStop())
        genericProtocolStop()();
    if (luaDriverStop())
        luaDriverStop()();
}
