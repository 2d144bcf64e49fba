#pragma once

#include <juce_core/juce_core.h>

// The widgets keep their listeners as pointers they do not own, without null entries or
// duplicates, and tell them from the last entry to the first. The index is clamped to the list
// before every call, so a listener may remove itself (or another) while it is being told.

template <typename Listener> void zaddListenerOnce(juce::Array<Listener*>& listeners, Listener* listener)
{
    if (listener != nullptr && !listeners.contains(listener))
        listeners.add(listener);
}

template <typename Listener, typename Call>
void zcallListenersLastToFirst(const juce::Array<Listener*>& listeners, Call&& call)
{
    for (int i = listeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, listeners.size() - 1);
        if (i < 0)
            return;
        call(*listeners.getUnchecked(i));
    }
}
