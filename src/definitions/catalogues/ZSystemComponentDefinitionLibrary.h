#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of system-view items.
class ZSystemComponentDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
