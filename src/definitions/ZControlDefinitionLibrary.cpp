/*
 * Reads each DEFINITION element into a new ZControlDefinition and passes it to the shared base
 * loader.
 */
#include "definitions/ZControlDefinitionLibrary.h"

#include "definitions/ZControlDefinition.h"

bool ZControlDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZControlDefinition(), element, "ZControlDefinitionLibrary");
}
