#pragma once

#include <juce_core/juce_core.h>

#include <deque>

class ZBaseProxy;

// The worker pool's lock and the commands that wait for a free worker once the pool is at its
// bound. Shared by the pool and its workers, so a worker left running at shut-down never touches
// a freed pool.
class ZProxyCommandQueue
{
public:
    struct Entry
    {
        ZBaseProxy* proxy = nullptr;
        int command = 0;
        int argumentCount = 0;
        juce::var arguments[10];
    };

    juce::CriticalSection lock;
    std::deque<Entry> waiting; // under lock
    bool warned = false;       // one WARNING per queue that forms
    bool closed = false;       // set at shut-down: no worker takes a waiting command any more
};
