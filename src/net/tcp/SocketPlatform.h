#pragma once

#include <juce_core/juce_core.h>

// The few socket calls made on a connected socket's handle rather than through the framework.

// Writes without raising SIGPIPE on a closed peer; the count written or -1.
int zsendOnSocketHandle(int handle, const void* data, juce::uint32 length);
// Non-blocking read: the count read, 0 when nothing is waiting, -1 when the peer closed or failed.
int zreadSocketHandle(int handle, void* destination, int maxBytes);
// Ends blocked waits on the socket without freeing the handle.
void zshutdownSocketHandle(int handle);
// True when the peer has closed or reset the connection (nothing is waited for).
bool zhasPeerClosed(int handle);
