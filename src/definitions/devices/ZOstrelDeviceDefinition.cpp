/*
 * Reads an earlier-family device entry. It takes the base connectivity fields, the shared device
 * features, processor and memory figures, fixed module ids and control settings. It then resolves
 * the entry's hardware family from the boot id and turns the COMPILE_TYPE text into a number.
 */
#include "definitions/devices/ZOstrelDeviceDefinition.h"

#include "definitions/core/DefinitionXml.h"

int ZOstrelDeviceDefinition::zparseCompileType(const juce::String& text)
{
    static const char* const names[] = {"OSTREL_DSP",          "OSTREL_TOUCH",   "OSTREL_MINI", "OSTREL_PC",
                                        "OSTREL_SITE_MANAGER", "QUENTA_CONTROL", "QUENTA_DSP"};
    // Kinds are numbered from 1 in table order, so "OSTREL_MINI" at index 2 becomes 3, matching
    // ostrelMiniCompile. The loop bound of 7 has to match the number of names in the table.
    for (int type = 0; type < 7; ++type)
        if (text == names[type])
            return type + 1;
    // Empty, unknown or differently cased text gives 0, because the comparison is exact.
    return noCompileType;
}

int ZOstrelDeviceDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZConnectivityObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    const auto& e = *element;
    zreadDeviceEntryFeatures(e);
    physicalModel = e.getStringAttribute("PHYSICAL_MODEL");
    bootId = zreadDefinitionBootID(e, "BOOT_ID");
    maxMips = e.getIntAttribute("MAX_MIPS", 0);
    maxDataMemory = e.getIntAttribute("MAX_DM", 0);
    maxProgramMemory = e.getIntAttribute("MAX_PM", 0);
    maxExternalMemory = e.getIntAttribute("MAX_EM", 0);
    maxIO = zreadDefinitionUInt16(e, "MAX_IO");
    maxNetworkIO = zreadDefinitionUInt16(e, "MAX_NETWORK_IO");
    maxReservedIO = zreadDefinitionUInt16(e, "MAX_RESERVED_IO");
    maxLogicIO = zreadDefinitionUInt16(e, "MAX_LOGIC_IO");
    hwModuleId = zreadDefinitionUInt16(e, "HW_MOD_ID");
    hwModuleDefinition = zreadDefinitionUInt16(e, "HW_MOD_DEF");
    sysModuleId = zreadDefinitionUInt16(e, "SYS_MOD_ID");
    sysModuleDefinition = zreadDefinitionUInt16(e, "SYS_MOD_DEF");
    cpuModuleId = zreadDefinitionUInt16(e, "CPU_MOD_ID");
    cpuModuleDefinition = zreadDefinitionUInt16(e, "CPU_MOD_DEF");
    dante = zreadDefinitionFlag(e, "DANTE");
    baseName = e.getStringAttribute("BASE_NAME");
    confMap = zreadDefinitionFlag(e, "CONF_MAP");
    ctlMap = zreadDefinitionFlag(e, "CTL_MAP");
    ctlDriverType = e.getIntAttribute("CTL_DRIVER_TYPE", 0);
    // Without CTL_PCOL the protocol id keeps 9999999, the same value the field starts with.
    ctlProtocolId = e.getIntAttribute("CTL_PCOL", 9999999);

    // Runs after bootId is read, because the resolution is given the boot id just read together
    // with this entry's id.
    zresolveDeviceModel(bootId, id, "ZOstrelDeviceDefinition");
    // COMPILE_TYPE is read last; a missing attribute yields noCompileType.
    compileType = zparseCompileType(e.getStringAttribute("COMPILE_TYPE"));
    return result;
}
