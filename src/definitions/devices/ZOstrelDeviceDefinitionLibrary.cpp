/*
 * Reads each catalogue element into a new ZOstrelDeviceDefinition and passes it to the base
 * library under this library's class name.
 */
#include "definitions/devices/ZOstrelDeviceDefinitionLibrary.h"

#include "definitions/devices/ZOstrelDeviceDefinition.h"

bool ZOstrelDeviceDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZOstrelDeviceDefinition(), element, "ZOstrelDeviceDefinitionLibrary");
}
