#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The device entries of the earlier family.
class ZOstrelDeviceDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
