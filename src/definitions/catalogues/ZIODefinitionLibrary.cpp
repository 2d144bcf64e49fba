/*
 * Makes a connection-point definition for each catalogue element and hands it to the base library.
 */
#include "definitions/catalogues/ZIODefinitionLibrary.h"

#include "definitions/catalogues/ZIODefinition.h"

bool ZIODefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZIODefinition(), element, "ZIODefinitionLibrary");
}
