#pragma once

#include <functional>

// Runs the message loop on the calling (message) thread for about this long, so timers and
// asynchronous callbacks fire inside a test.
void zrunMessageLoopFor(int milliseconds);

// Runs the message loop until the condition holds or the time is up; returns the condition's
// last value. The condition is checked between short slices of the loop.
bool zrunMessageLoopUntil(const std::function<bool()>& condition, int timeoutMilliseconds);
