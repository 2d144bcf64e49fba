/*
 * Makes a wall-panel definition for each catalogue element and hands it to the base library to
 * load.
 */
#include "definitions/catalogues/ZMiniPanelDefinitionLibrary.h"

#include "definitions/catalogues/ZMiniPanelDefinition.h"

bool ZMiniPanelDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZMiniPanelDefinition(), element, "ZMiniPanelDefinitionLibrary");
}
