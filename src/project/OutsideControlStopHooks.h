#pragma once

#include <functional>

// The two stops that end outside-device control (the generic-protocol processing of the device
// services, every Lua device driver). The libraries that own them register them at start-up; the
// project only calls what is registered. Message thread.
void zsetGenericProtocolStopHook(std::function<void()> hook);
void zsetLuaDriverStopHook(std::function<void()> hook);
// Runs the generic-protocol stop, then the Lua driver stop; either may be missing.
void zrunOutsideControlStopHooks();
