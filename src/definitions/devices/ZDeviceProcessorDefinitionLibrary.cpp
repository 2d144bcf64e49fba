/*
 * Reads one catalogue element into a new ZDeviceProcessorDefinition and hands it, with this
 * library's class name, to the base library.
 */
#include "definitions/devices/ZDeviceProcessorDefinitionLibrary.h"

#include "definitions/devices/ZDeviceProcessorDefinition.h"

bool ZDeviceProcessorDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZDeviceProcessorDefinition(), element, "ZDeviceProcessorDefinitionLibrary");
}
