/*
 * Reads each DEFINITION element into a new ZContainerDefinition and passes it to the shared base
 * loader.
 */
#include "definitions/ZContainerDefinitionLibrary.h"

#include "definitions/ZContainerDefinition.h"

bool ZContainerDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZContainerDefinition(), element, "ZContainerDefinitionLibrary");
}
