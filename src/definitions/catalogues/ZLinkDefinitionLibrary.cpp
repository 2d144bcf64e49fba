/*
 * Makes a wire definition for each catalogue element and hands it to the base library.
 */
#include "definitions/catalogues/ZLinkDefinitionLibrary.h"

#include "definitions/catalogues/ZLinkDefinition.h"

bool ZLinkDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZLinkDefinition(), element, "ZLinkDefinitionLibrary");
}
