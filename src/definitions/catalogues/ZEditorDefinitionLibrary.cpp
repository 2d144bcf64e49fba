/*
 * Makes an editor definition for each catalogue element and hands it to the base library to load.
 */
#include "definitions/catalogues/ZEditorDefinitionLibrary.h"

#include "definitions/catalogues/ZEditorDefinition.h"

bool ZEditorDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZEditorDefinition(), element, "ZEditorDefinitionLibrary");
}
