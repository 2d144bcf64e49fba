#pragma once

#include <juce_core/juce_core.h>

// The few socket calls made on a connected socket's handle rather than through the framework.

// Writes what fits now, without raising SIGPIPE on a closed peer: the count written (0 when the
// send buffer is full) or -1.
int zsendOnSocketHandle(int handle, const void* data, juce::uint32 length);
// Non-blocking read: the count read, 0 when nothing is waiting, -1 when the peer closed or failed.
int zreadSocketHandle(int handle, void* destination, int maxBytes);
// Ends blocked waits on the socket without freeing the handle.
void zshutdownSocketHandle(int handle);
// Waits up to the time for the socket to be readable (or writable): 1 ready, 0 time-out, -1 the
// peer has closed or reset (when waiting to write) or the handle failed. One poll, no other call.
int zwaitSocketHandle(int handle, bool forWriting, int timeoutMs);
// True when the peer has closed or reset the connection (nothing is waited for).
bool zhasPeerClosed(int handle);
