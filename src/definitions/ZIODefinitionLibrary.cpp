#include "definitions/ZIODefinitionLibrary.h"

#include "definitions/ZIODefinition.h"

bool ZIODefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZIODefinition(), element, "ZIODefinitionLibrary");
}
