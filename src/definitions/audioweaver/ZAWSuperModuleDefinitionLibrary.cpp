/*
 * Reads each super-module entry through the base library; loading an entry also reads its control
 * list.
 */
#include "definitions/audioweaver/ZAWSuperModuleDefinitionLibrary.h"

#include "definitions/audioweaver/ZAWSuperModuleDefinition.h"

bool ZAWSuperModuleDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZAWSuperModuleDefinition(), element, "ZAWSuperModuleDefinitionLibrary");
}
