#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of DSP modules.
class ZDSPDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
