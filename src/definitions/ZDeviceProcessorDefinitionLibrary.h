#pragma once

#include "definitions/ZObjectDefinitionLibrary.h"

// The catalogue of device processors.
class ZDeviceProcessorDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
