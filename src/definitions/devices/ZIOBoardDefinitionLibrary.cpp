/*
 * Reads each catalogue element into a new ZIOBoardDefinition and passes it to the base library
 * under this library's class name.
 */
#include "definitions/devices/ZIOBoardDefinitionLibrary.h"

#include "definitions/devices/ZIOBoardDefinition.h"

bool ZIOBoardDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZIOBoardDefinition(), element, "ZIOBoardDefinitionLibrary");
}
