/*
 * Makes a system-view item definition for each catalogue element and hands it to the base library
 * to load.
 */
#include "definitions/catalogues/ZSystemComponentDefinitionLibrary.h"

#include "definitions/catalogues/ZSystemComponentDefinition.h"

bool ZSystemComponentDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZSystemComponentDefinition(), element, "ZSystemComponentDefinitionLibrary");
}
