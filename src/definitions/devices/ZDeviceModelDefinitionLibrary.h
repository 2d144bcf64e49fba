#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

#include <cstdint>

class ZDeviceModelDefinition;

// The catalogue of hardware families, with an index by boot id through which the device entries,
// proxies and services find the family of a device. A boot id keeps the first family read with it.
class ZDeviceModelDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    ZDeviceModelDefinitionLibrary();

    void ZclearLibrary() override;
    bool zloadComponentDefinition(const juce::XmlElement* element) override;

    ZDeviceModelDefinition* ZfindDefinitionByBootID(std::uint16_t bootId) const;

private:
    juce::HashMap<int, ZDeviceModelDefinition*> bootIdIndex;
};
