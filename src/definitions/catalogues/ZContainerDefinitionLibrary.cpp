/*
 * Makes a container definition for each catalogue element and hands it to the base library to
 * load.
 */
#include "definitions/catalogues/ZContainerDefinitionLibrary.h"

#include "definitions/catalogues/ZContainerDefinition.h"

bool ZContainerDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZContainerDefinition(), element, "ZContainerDefinitionLibrary");
}
