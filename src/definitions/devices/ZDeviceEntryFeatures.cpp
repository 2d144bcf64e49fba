/*
 * Reads the feature attributes that device entries share and finds their hardware family.
 * zreadDeviceEntryFeatures sets every field from the element except deviceModel.
 * zresolveDeviceModel is a separate step that takes the boot id from its caller, since the boot id
 * is not a field here.
 */
#include "definitions/devices/ZDeviceEntryFeatures.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionXml.h"
#include "foundation/logs/ZSystemLog.h"

int ZDeviceEntryFeatures::zparseFirmwareType(const juce::String& text)
{
    // A name's place sets its value: place i gives i + 1, so "Android_zip" (place 2) yields 3,
    // androidZipFirmware. Matching is exact, and unknown or empty text gives noFirmwareType.
    static const char* const names[] = {"Ostrel_img", "Ostrel_zip", "Android_zip", "Quenta_zfw"};
    for (int type = 0; type < 4; ++type)
        if (text == names[type])
            return type + 1;
    return noFirmwareType;
}

void ZDeviceEntryFeatures::zreadDeviceEntryFeatures(const juce::XmlElement& e)
{
    // A missing PROCESSOR gives the same "NO_PROCESSOR" as the member default, so a reload resets
    // it.
    processorName = e.getStringAttribute("PROCESSOR", "NO_PROCESSOR");
    child = e.getStringAttribute("CHILD");
    numIn = zreadDefinitionUInt16(e, "NUM_IN");
    numOut = zreadDefinitionUInt16(e, "NUM_OUT");
    numNetIn = zreadDefinitionUInt16(e, "NUM_NET_IN");
    numNetOut = zreadDefinitionUInt16(e, "NUM_NET_OUT");
    numLogicIn = zreadDefinitionUInt16(e, "NUM_LOG_IN");
    numLogicOut = zreadDefinitionUInt16(e, "NUM_LOG_OUT");
    maxHwChannels = zreadDefinitionUInt16(e, "MAX_HW_CHNL");
    hwPanelName = e.getStringAttribute("HW_PANEL_NAME");
    maxSysChannels = zreadDefinitionUInt16(e, "MAX_SYS_CHNL");
    sysPanelName = e.getStringAttribute("SYS_PANEL_NAME");
    maxCpuChannels = zreadDefinitionUInt16(e, "MAX_CPU_CHNL");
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
    firmwareUpgrade = zreadDefinitionFlag(e, "FWUPGRADE");
    frontPanelFirmwareUpgrade = zreadDefinitionFlag(e, "FPFWUPGRADE");
    ioFirmwareUpgrade = zreadDefinitionFlag(e, "IOFWUPGRADE");
    setNetwork = zreadDefinitionFlag(e, "SET_NET");
    networkTest = zreadDefinitionFlag(e, "NET_TEST");
    setName = zreadDefinitionFlag(e, "SET_NAME");
    setPassword = zreadDefinitionFlag(e, "SET_PASS");
    remoteReset = zreadDefinitionFlag(e, "REMOTE_RST");
    quentaControl = zreadDefinitionFlag(e, "QUENTA_CTL");
    firmwareType = zparseFirmwareType(e.getStringAttribute("FWTYPE"));
    dspDType = e.getIntAttribute("DSP_D_TYPE", 0);
}

void ZDeviceEntryFeatures::zresolveDeviceModel(std::uint16_t bootId, int deviceId, const char* ownerName)
{
    // Reset first so that a reload never keeps a previous family. Boot id 0 means no family, with
    // no lookup and no warning.
    deviceModel = nullptr;
    if (bootId == 0)
        return;
    deviceModel = ZDefinitionLibraryManager::zgetInstance().zgetDeviceModelDefinitionByBootID(bootId);
    // The warning gives the device id and the boot id in decimal.
    if (deviceModel == nullptr)
        zwriteSystemLog(ZLOG_WARNING, juce::String(ownerName) + "->ZloadXML: cannot locate BootID for device= " +
                                          juce::String(deviceId) + " ID=" + juce::String(bootId));
}
