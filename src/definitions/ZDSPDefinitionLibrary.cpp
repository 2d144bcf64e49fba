/*
 * Reads each DEFINITION element into a new ZDSPModuleDefinition and passes it to the shared base
 * loader.
 */
#include "definitions/ZDSPDefinitionLibrary.h"

#include "definitions/ZDSPModuleDefinition.h"

bool ZDSPDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZDSPModuleDefinition(), element, "ZDSPDefinitionLibrary");
}
