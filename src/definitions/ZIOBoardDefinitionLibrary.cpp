#include "definitions/ZIOBoardDefinitionLibrary.h"

#include "definitions/ZIOBoardDefinition.h"

bool ZIOBoardDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZIOBoardDefinition(), element, "ZIOBoardDefinitionLibrary");
}
