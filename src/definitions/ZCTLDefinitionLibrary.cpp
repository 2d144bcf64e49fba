/*
 * Reads each DEFINITION element into a new ZDSPModuleDefinition and passes it to the shared base
 * loader.
 */
#include "definitions/ZCTLDefinitionLibrary.h"

#include "definitions/ZDSPModuleDefinition.h"

bool ZCTLDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZDSPModuleDefinition(), element, "ZCTLDefinitionLibrary");
}
