#pragma once

#include "definitions/ZObjectDefinitionLibrary.h"

// The catalogue of wire kinds.
class ZLinkDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
