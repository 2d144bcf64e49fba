#pragma once

#include <juce_core/juce_core.h>

// Receives the values the user commits in a property input box, synchronously on the message
// thread from inside the box's widget callback.
class ZPropertyInputBoxListener
{
public:
    virtual ~ZPropertyInputBoxListener() = default;

    virtual void ZpropertyDataChangedHandler(int propertyId, const juce::var& value) = 0;
};
