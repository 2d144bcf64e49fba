#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of connection-point kinds.
class ZIODefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
