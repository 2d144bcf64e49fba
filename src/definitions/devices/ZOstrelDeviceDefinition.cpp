#include "definitions/devices/ZOstrelDeviceDefinition.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
int read16(const juce::XmlElement& element, juce::StringRef attributeName)
{
    return static_cast<std::uint16_t>(element.getIntAttribute(attributeName, 0));
}
} // namespace

int ZOstrelDeviceDefinition::zparseCompileType(const juce::String& text)
{
    static const char* const names[] = {"OSTREL_DSP",          "OSTREL_TOUCH",   "OSTREL_MINI", "OSTREL_PC",
                                        "OSTREL_SITE_MANAGER", "QUENTA_CONTROL", "QUENTA_DSP"};
    for (int type = 0; type < 7; ++type)
        if (text == names[type])
            return type + 1;
    return noCompileType;
}

int ZOstrelDeviceDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZConnectivityObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    const auto& e = *element;
    processorName = e.getStringAttribute("PROCESSOR", "NO_PROCESSOR");
    physicalModel = e.getStringAttribute("PHYSICAL_MODEL");
    bootId = zreadDefinitionBootID(e, "BOOT_ID");
    child = e.getStringAttribute("CHILD");
    numIn = read16(e, "NUM_IN");
    numOut = read16(e, "NUM_OUT");
    numNetIn = read16(e, "NUM_NET_IN");
    numNetOut = read16(e, "NUM_NET_OUT");
    numLogicIn = read16(e, "NUM_LOG_IN");
    numLogicOut = read16(e, "NUM_LOG_OUT");
    maxMips = e.getIntAttribute("MAX_MIPS", 0);
    maxDataMemory = e.getIntAttribute("MAX_DM", 0);
    maxProgramMemory = e.getIntAttribute("MAX_PM", 0);
    maxExternalMemory = e.getIntAttribute("MAX_EM", 0);
    maxIO = read16(e, "MAX_IO");
    maxNetworkIO = read16(e, "MAX_NETWORK_IO");
    maxReservedIO = read16(e, "MAX_RESERVED_IO");
    maxLogicIO = read16(e, "MAX_LOGIC_IO");
    hwModuleId = read16(e, "HW_MOD_ID");
    maxHwChannels = read16(e, "MAX_HW_CHNL");
    hwModuleDefinition = read16(e, "HW_MOD_DEF");
    hwPanelName = e.getStringAttribute("HW_PANEL_NAME");
    sysModuleId = read16(e, "SYS_MOD_ID");
    maxSysChannels = read16(e, "MAX_SYS_CHNL");
    sysModuleDefinition = read16(e, "SYS_MOD_DEF");
    sysPanelName = e.getStringAttribute("SYS_PANEL_NAME");
    cpuModuleId = read16(e, "CPU_MOD_ID");
    maxCpuChannels = read16(e, "MAX_CPU_CHNL");
    cpuModuleDefinition = read16(e, "CPU_MOD_DEF");
    cpuPanelName = e.getStringAttribute("CPU_PANEL_NAME");
    checkSchematic = zreadDefinitionFlag(e, "CHECK_SCHEMATIC");
    checkMini = zreadDefinitionFlag(e, "CHECK_MINI");
    checkTouch = zreadDefinitionFlag(e, "CHECK_TOUCH");
    checkClock = zreadDefinitionFlag(e, "CHECK_CLOCK");
    needInit = zreadDefinitionFlag(e, "NEED_INIT");
    dante = zreadDefinitionFlag(e, "DANTE");
    fixedArchitecture = zreadDefinitionFlag(e, "FIXED_ARCHI");
    fixedModules = zreadDefinitionFlag(e, "FIXED_MODS");
    deviceChildDragType = e.getStringAttribute("DEVICE_CHILD_DRAG_TYPE");
    baseName = e.getStringAttribute("BASE_NAME");
    hideMips = zreadDefinitionFlag(e, "HIDE_MIPS");
    clearData = zreadDefinitionFlag(e, "CLEAR_DATA");
    exportDesign = zreadDefinitionFlag(e, "EXPORT_DSG");
    importDesign = zreadDefinitionFlag(e, "IMPORT_DSG");
    flash = zreadDefinitionFlag(e, "FLASH");
    mute = zreadDefinitionFlag(e, "MUTE");
    firmwareUpgrade = zreadDefinitionFlag(e, "FWUPGRADE");
    frontPanelFirmwareUpgrade = zreadDefinitionFlag(e, "FPFWUPGRADE");
    ioFirmwareUpgrade = zreadDefinitionFlag(e, "IOFWUPGRADE");
    setNetwork = zreadDefinitionFlag(e, "SET_NET");
    networkTest = zreadDefinitionFlag(e, "NET_TEST");
    setName = zreadDefinitionFlag(e, "SET_NAME");
    setPassword = zreadDefinitionFlag(e, "SET_PASS");
    remoteReset = zreadDefinitionFlag(e, "REMOTE_RST");
    quentaControl = zreadDefinitionFlag(e, "QUENTA_CTL");
    firmwareType = ZQuentaDeviceDefinition::zparseFirmwareType(e.getStringAttribute("FWTYPE"));
    confMap = zreadDefinitionFlag(e, "CONF_MAP");
    ctlMap = zreadDefinitionFlag(e, "CTL_MAP");
    ctlDriverType = e.getIntAttribute("CTL_DRIVER_TYPE", 0);
    ctlProtocolId = e.getIntAttribute("CTL_PCOL", 9999999);
    dspDType = e.getIntAttribute("DSP_D_TYPE", 0);

    deviceModel = nullptr;
    if (bootId != 0)
    {
        deviceModel = ZDefinitionLibraryManager::zgetInstance().zgetDeviceModelDefinitionByBootID(bootId);
        if (deviceModel == nullptr)
            zwriteSystemLog(ZLOG_WARNING, "ZOstrelDeviceDefinition->ZloadXML: cannot locate BootID for device= " +
                                              juce::String(id) + " ID=" + juce::String(bootId));
    }
    compileType = zparseCompileType(e.getStringAttribute("COMPILE_TYPE"));
    return result;
}
