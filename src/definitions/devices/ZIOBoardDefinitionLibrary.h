#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of I/O cards.
class ZIOBoardDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
