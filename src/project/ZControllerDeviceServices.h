#pragma once

#include <juce_core/juce_core.h>

class ZBaseObject;

// What the project asks of a main-family control device: refresh, from its panels' elements, the
// devices its controls refer to, out of the devices being loaded.
class ZControllerDeviceServices
{
public:
    virtual ~ZControllerDeviceServices() = default;
    virtual void ZcollectControlledDevices(const juce::Array<ZBaseObject*>& devices) = 0;
};
