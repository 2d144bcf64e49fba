#pragma once

#include "definitions/core/ZObjectDefinitionLibrary.h"

// The user's Audio Weaver super-modules (the ConfigXML file AWSuperModuleComponentList.xml).
class ZAWSuperModuleDefinitionLibrary : public ZObjectDefinitionLibrary
{
public:
    static constexpr const char* configFileName = "AWSuperModuleComponentList.xml";

    bool zloadComponentDefinition(const juce::XmlElement* element) override;
};
