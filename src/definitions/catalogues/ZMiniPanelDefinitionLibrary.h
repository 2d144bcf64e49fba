#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of wall panels.
class ZMiniPanelDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
