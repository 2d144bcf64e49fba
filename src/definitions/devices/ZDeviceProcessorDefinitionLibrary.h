#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of device processors.
class ZDeviceProcessorDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
