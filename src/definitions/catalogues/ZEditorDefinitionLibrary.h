#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The catalogue of the work area's editors.
class ZEditorDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
