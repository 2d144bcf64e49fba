#include "definitions/ZLinkDefinitionLibrary.h"

#include "definitions/ZLinkDefinition.h"

bool ZLinkDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZLinkDefinition(), element, "ZLinkDefinitionLibrary");
}
