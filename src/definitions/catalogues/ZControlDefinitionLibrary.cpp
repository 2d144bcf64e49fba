/*
 * Makes a control definition for each catalogue element and hands it to the base library to load.
 */
#include "definitions/catalogues/ZControlDefinitionLibrary.h"

#include "definitions/catalogues/ZControlDefinition.h"

bool ZControlDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZControlDefinition(), element, "ZControlDefinitionLibrary");
}
