#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of containers and data records of the project document.
class ZContainerDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
