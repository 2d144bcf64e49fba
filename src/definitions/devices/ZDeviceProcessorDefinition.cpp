#include "definitions/devices/ZDeviceProcessorDefinition.h"

#include "definitions/core/DefinitionXml.h"

namespace
{
// The 16-bit figures keep the low 16 bits of the catalogue's number.
juce::uint16 readLow16Bits(const juce::XmlElement& element, const char* attributeName)
{
    return static_cast<juce::uint16>(element.getIntAttribute(attributeName, 0) & 0xFFFF);
}
} // namespace

int ZDeviceProcessorDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    numDspCores = element->getIntAttribute("NUM_OF_DSP_CORE", 1);
    maxMips = element->getIntAttribute("MAX_MIPS", 0);
    zreadDefinitionIntegerArray(*element, "MAX_MEM", maxMemory);

    maxAudioIO = readLow16Bits(*element, "MAX_AUDIO_IO");
    maxNetworkIO = readLow16Bits(*element, "MAX_NETWORK_IO");
    maxReservedIO = readLow16Bits(*element, "MAX_RESERVED_IO");
    maxLogicIO = readLow16Bits(*element, "MAX_LOGIC_IO");
    maxControlIO = readLow16Bits(*element, "MAX_CONTROL_IO");
    maxTriggerIO = readLow16Bits(*element, "MAX_TRIGGER_IO");
    hwModuleId = readLow16Bits(*element, "HW_MOD_ID");
    hwModuleDefinition = readLow16Bits(*element, "HW_MOD_DEF");
    sysModuleId = readLow16Bits(*element, "SYS_MOD_ID");
    sysModuleDefinition = readLow16Bits(*element, "SYS_MOD_DEF");
    cpuModuleId = readLow16Bits(*element, "CPU_MOD_ID");
    cpuModuleDefinition = readLow16Bits(*element, "CPU_MOD_DEF");

    sampleRates.addArray(zreadDefinitionIntegerList(*element, "SAMPLE_RATES"));
    vendralDspc = zreadDefinitionFlag(*element, "VENDRAL_DSPC");
    vendralKorvel = zreadDefinitionFlag(*element, "VENDRAL_KORVEL");
    return result;
}

int ZDeviceProcessorDefinition::ZgetMaxMemory(int memoryKind) const
{
    if (memoryKind < 0 || memoryKind >= memoryKindCount)
        return 0;
    return maxMemory[static_cast<size_t>(memoryKind)];
}
