#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of control elements (one instance each for the program's own, outside
// equipment's and generic control elements).
class ZControlDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
