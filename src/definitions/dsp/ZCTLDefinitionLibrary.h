#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of logic blocks, which are described like DSP modules.
class ZCTLDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
