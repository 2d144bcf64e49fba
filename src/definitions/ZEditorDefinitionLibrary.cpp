#include "definitions/ZEditorDefinitionLibrary.h"

#include "definitions/ZEditorDefinition.h"

bool ZEditorDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZEditorDefinition(), element, "ZEditorDefinitionLibrary");
}
