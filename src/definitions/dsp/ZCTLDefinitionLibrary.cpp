/*
 * Logic blocks are read as ZDSPModuleDefinition entries and passed to the base library under this
 * library's class name.
 */
#include "definitions/dsp/ZCTLDefinitionLibrary.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"

bool ZCTLDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    return zaddLoadedDefinition(new ZDSPModuleDefinition(), element, "ZCTLDefinitionLibrary");
}
