#include "definitions/devices/ZQuentaDeviceDefinition.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZDeviceModelDefinition.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
// The 16-bit channel counts keep the low 16 bits of the number written.
int read16(const juce::XmlElement& element, juce::StringRef attributeName)
{
    return static_cast<std::uint16_t>(element.getIntAttribute(attributeName, 0));
}
} // namespace

int ZQuentaDeviceDefinition::zparseFirmwareType(const juce::String& text)
{
    static const char* const names[] = {"Ostrel_img", "Ostrel_zip", "Android_zip", "Quenta_zfw"};
    for (int type = 0; type < 4; ++type)
        if (text == names[type])
            return type + 1;
    return noFirmwareType;
}

int ZQuentaDeviceDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZCardBasedDeviceDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    const auto& e = *element;
    processorName = e.getStringAttribute("PROCESSOR", "NO_PROCESSOR");
    networkGpioAvailable = zreadDefinitionFlag(e, "NETWORK_GPIO_AVAILABLE");
    networkLogicType = e.getStringAttribute("NETWORK_LOGIC_TYPE");
    networkVoltageType = e.getStringAttribute("NETWORK_VOLTAGE_TYPE");
    seriesModels = zsplitDefinitionTokens(e.getStringAttribute("SERIES_MODEL"));
    child = e.getStringAttribute("CHILD");
    numIn = read16(e, "NUM_IN");
    numOut = read16(e, "NUM_OUT");
    numNetIn = read16(e, "NUM_NET_IN");
    numNetOut = read16(e, "NUM_NET_OUT");
    numLogicIn = read16(e, "NUM_LOG_IN");
    numLogicOut = read16(e, "NUM_LOG_OUT");
    maxHwMicPreChannels = read16(e, "MAX_HW_MIC_PRE_CHNL");
    maxHwLogicOutChannels = read16(e, "MAX_HW_LOGIC_OUT_CHNL");
    maxHwChannels = read16(e, "MAX_HW_CHNL");
    hwPanelName = e.getStringAttribute("HW_PANEL_NAME");
    maxSysChannels = read16(e, "MAX_SYS_CHNL");
    sysPanelName = e.getStringAttribute("SYS_PANEL_NAME");
    maxCpuChannels = read16(e, "MAX_CPU_CHNL");
    maxAnalogIn = read16(e, "MAX_ANALOG_IN");
    maxAnalogOut = read16(e, "MAX_ANALOG_OUT");
    maxPhantom = read16(e, "MAX_PHANTOM");
    cpuPanelName = e.getStringAttribute("CPU_PANEL_NAME");
    checkSchematic = zreadDefinitionFlag(e, "CHECK_SCHEMATIC");
    checkMini = zreadDefinitionFlag(e, "CHECK_MINI");
    checkTouch = zreadDefinitionFlag(e, "CHECK_TOUCH");
    checkClock = zreadDefinitionFlag(e, "CHECK_CLOCK");
    needInit = zreadDefinitionFlag(e, "NEED_INIT");
    fixedArchitecture = zreadDefinitionFlag(e, "FIXED_ARCHI");
    fixedModules = zreadDefinitionFlag(e, "FIXED_MODS");
    deviceChildDragType = e.getStringAttribute("DEVICE_CHILD_DRAG_TYPE");
    hideMips = zreadDefinitionFlag(e, "HIDE_MIPS");
    clearData = zreadDefinitionFlag(e, "CLEAR_DATA");
    exportDesign = zreadDefinitionFlag(e, "EXPORT_DSG");
    importDesign = zreadDefinitionFlag(e, "IMPORT_DSG");
    flash = zreadDefinitionFlag(e, "FLASH");
    mute = zreadDefinitionFlag(e, "MUTE");
    scheduler = zreadDefinitionFlag(e, "SCHEDULER");
    controller = zreadDefinitionFlag(e, "CONTROLLER");
    can = zreadDefinitionFlag(e, "CAN");
    presetTrigger = zreadDefinitionFlag(e, "PRESET_TRIGGER");
    firmwareUpgrade = zreadDefinitionFlag(e, "FWUPGRADE");
    frontPanelFirmwareUpgrade = zreadDefinitionFlag(e, "FPFWUPGRADE");
    ioFirmwareUpgrade = zreadDefinitionFlag(e, "IOFWUPGRADE");
    tolvaneRecovery = zreadDefinitionFlag(e, "TOLVANE_RECOVERY");
    setNetwork = zreadDefinitionFlag(e, "SET_NET");
    networkTest = zreadDefinitionFlag(e, "NET_TEST");
    setName = zreadDefinitionFlag(e, "SET_NAME");
    setPassword = zreadDefinitionFlag(e, "SET_PASS");
    remoteReset = zreadDefinitionFlag(e, "REMOTE_RST");
    quentaControl = zreadDefinitionFlag(e, "QUENTA_CTL");
    firmwareType = zparseFirmwareType(e.getStringAttribute("FWTYPE"));
    dspDType = e.getIntAttribute("DSP_D_TYPE", 0);
    excludeProjectType = e.getStringAttribute("EXCLUDE_PROJECT_TYPE");

    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    deviceModel = nullptr;
    if (bootId != 0)
    {
        deviceModel = manager.zgetDeviceModelDefinitionByBootID(bootId);
        if (deviceModel == nullptr)
            zwriteSystemLog(ZLOG_WARNING, "ZQuentaDeviceDefinition->ZloadXML: cannot locate BootID for device= " +
                                              juce::String(id) + " ID=" + juce::String(bootId));
    }

    processor = nullptr;
    if (processorName.isNotEmpty())
    {
        processor = dynamic_cast<ZDeviceProcessorDefinition*>(manager.ZgetDefinitionByName(processorName));
        if (processor == nullptr)
            zwriteSystemLog(ZLOG_WARNING,
                            "ZQuentaDeviceDefinition->ZloadXML: cannot locate Device Processor for device. Processor=" +
                                processorName);
    }
    return result;
}

namespace
{
// A figure of the processor, or 0 without one.
template <typename Figure> int processorFigure(const ZDeviceProcessorDefinition* processor, Figure figure)
{
    return processor != nullptr ? static_cast<int>((processor->*figure)()) : 0;
}
} // namespace

int ZQuentaDeviceDefinition::ZgetIOBoardIdForCardType(int cardType) const
{
    return deviceModel != nullptr ? deviceModel->ZgetIOBoardIdForCardType(cardType) : 9999999;
}

int ZQuentaDeviceDefinition::ZgetProxyObjectID() const
{
    return deviceModel != nullptr ? deviceModel->ZgetProxyObjectID() : 0;
}

int ZQuentaDeviceDefinition::ZgetNetworkViewObjectID() const
{
    return deviceModel != nullptr ? deviceModel->ZgetNetworkViewObjectID() : 410000;
}

juce::String ZQuentaDeviceDefinition::ZgetCPUFirmware() const
{
    return deviceModel != nullptr ? deviceModel->ZgetCPUFirmware() : juce::String();
}

juce::String ZQuentaDeviceDefinition::ZgetAnalogFirmware() const
{
    return deviceModel != nullptr ? deviceModel->ZgetAnalogFirmware() : juce::String();
}

int ZQuentaDeviceDefinition::ZgetNumDspCores() const
{
    return processor != nullptr ? processor->ZgetNumDspCores() : 1;
}

int ZQuentaDeviceDefinition::ZgetMaxMips() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxMips);
}

int ZQuentaDeviceDefinition::ZgetMaxMemory(int memoryKind) const
{
    return processor != nullptr ? processor->ZgetMaxMemory(memoryKind) : 0;
}

int ZQuentaDeviceDefinition::ZgetMaxAudioIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxAudioIO);
}

int ZQuentaDeviceDefinition::ZgetMaxNetworkIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxNetworkIO);
}

int ZQuentaDeviceDefinition::ZgetMaxReservedIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxReservedIO);
}

int ZQuentaDeviceDefinition::ZgetMaxLogicIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxLogicIO);
}

int ZQuentaDeviceDefinition::ZgetMaxControlIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxControlIO);
}

int ZQuentaDeviceDefinition::ZgetMaxTriggerIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxTriggerIO);
}

int ZQuentaDeviceDefinition::ZgetHWModuleID() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetHWModuleID);
}

int ZQuentaDeviceDefinition::ZgetSysModuleID() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetSysModuleID);
}

int ZQuentaDeviceDefinition::ZgetCPUModuleID() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetCPUModuleID);
}

juce::Array<int> ZQuentaDeviceDefinition::ZgetSampleRates() const
{
    return processor != nullptr ? processor->ZgetSampleRates() : juce::Array<int>();
}
