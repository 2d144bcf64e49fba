#include "definitions/ZDeviceProcessorDefinitionLibrary.h"

#include "definitions/ZDeviceProcessorDefinition.h"

bool ZDeviceProcessorDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZDeviceProcessorDefinition(), element, "ZDeviceProcessorDefinitionLibrary");
}
