/*
 * Reads each catalogue element into a new ZDSPModuleDefinition and passes it to the base library
 * under this library's class name.
 */
#include "definitions/dsp/ZDSPDefinitionLibrary.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"

bool ZDSPDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZDSPModuleDefinition(), element, "ZDSPDefinitionLibrary");
}
