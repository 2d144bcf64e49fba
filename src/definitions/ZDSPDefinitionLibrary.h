#pragma once

#include "definitions/ZObjectDefinitionLibrary.h"

// The catalogue of DSP modules.
class ZDSPDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
