/*
 * Reads a processor's limits after the base loader succeeds. MAX_MEM fills the seven memory kinds,
 * which ZgetMaxMemory bounds-checks.
 */
#include "definitions/devices/ZDeviceProcessorDefinition.h"

#include "definitions/core/DefinitionXml.h"

int ZDeviceProcessorDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    // A missing NUM_OF_DSP_CORE means one core, as in the member default.
    numDspCores = element->getIntAttribute("NUM_OF_DSP_CORE", 1);
    maxMips = element->getIntAttribute("MAX_MIPS", 0);
    zreadDefinitionIntegerArray(*element, "MAX_MEM", maxMemory);

    maxAudioIO = zreadDefinitionUInt16(*element, "MAX_AUDIO_IO");
    maxNetworkIO = zreadDefinitionUInt16(*element, "MAX_NETWORK_IO");
    maxReservedIO = zreadDefinitionUInt16(*element, "MAX_RESERVED_IO");
    maxLogicIO = zreadDefinitionUInt16(*element, "MAX_LOGIC_IO");
    maxControlIO = zreadDefinitionUInt16(*element, "MAX_CONTROL_IO");
    maxTriggerIO = zreadDefinitionUInt16(*element, "MAX_TRIGGER_IO");
    hwModuleId = zreadDefinitionUInt16(*element, "HW_MOD_ID");
    hwModuleDefinition = zreadDefinitionUInt16(*element, "HW_MOD_DEF");
    sysModuleId = zreadDefinitionUInt16(*element, "SYS_MOD_ID");
    sysModuleDefinition = zreadDefinitionUInt16(*element, "SYS_MOD_DEF");
    cpuModuleId = zreadDefinitionUInt16(*element, "CPU_MOD_ID");
    cpuModuleDefinition = zreadDefinitionUInt16(*element, "CPU_MOD_DEF");

    // SAMPLE_RATES is appended to the existing list.
    sampleRates.addArray(zreadDefinitionIntegerList(*element, "SAMPLE_RATES"));
    vendralDspc = zreadDefinitionFlag(*element, "VENDRAL_DSPC");
    vendralKorvel = zreadDefinitionFlag(*element, "VENDRAL_KORVEL");
    return result;
}

int ZDeviceProcessorDefinition::ZgetMaxMemory(int memoryKind) const
{
    // Any kind outside 0 to 6 gives 0 rather than indexing past the array.
    if (memoryKind < 0 || memoryKind >= memoryKindCount)
        return 0;
    return maxMemory[static_cast<size_t>(memoryKind)];
}
