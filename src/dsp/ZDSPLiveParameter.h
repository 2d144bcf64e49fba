#pragma once

#include <juce_core/juce_core.h>

// What a module asks of a live parameter proxy when it takes its values from a device: the proxy's
// current value, which is guarded by the proxy's own lock. The caller holds ZgetValueLock while it
// copies the value. Implemented by the parameter proxies.
class ZDSPLiveParameter
{
public:
    virtual ~ZDSPLiveParameter();

    virtual const juce::CriticalSection& ZgetValueLock() const = 0;
    // Only with ZgetValueLock held.
    virtual juce::var ZgetCurrentValue() const = 0;
};
