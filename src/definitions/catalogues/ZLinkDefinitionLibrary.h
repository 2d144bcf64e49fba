#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of wire kinds.
class ZLinkDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
