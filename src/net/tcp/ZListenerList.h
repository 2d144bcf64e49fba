#pragma once

#include <juce_core/juce_core.h>

// Listeners without null or duplicates, called last first with the position clamped to the
// current size at each step, so a listener may remove itself. Once zremove returns, the listener
// is not called again.
template <typename Listener> class ZListenerList
{
public:
    void zadd(Listener* listener)
    {
        const juce::ScopedLock guard(lock);
        if (listener != nullptr)
            listeners.addIfNotAlreadyThere(listener);
    }
    void zremove(Listener* listener)
    {
        const juce::ScopedLock guard(lock);
        listeners.removeFirstMatchingValue(listener);
    }
    int zsize() const
    {
        const juce::ScopedLock guard(lock);
        return listeners.size();
    }
    template <typename F> void zcall(F&& f)
    {
        const juce::ScopedLock guard(lock);
        for (int i = listeners.size() - 1; i >= 0; --i)
        {
            i = juce::jmin(i, listeners.size() - 1);
            if (i < 0)
                break;
            f(*listeners.getUnchecked(i));
        }
    }

private:
    juce::CriticalSection lock;
    juce::Array<Listener*> listeners;
};
