#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class ZDeviceModelDefinition;

// What the two kinds of device catalogue entry (earlier family and current devices) read alike: the
// processor name, channel counts, panel names, schematic checks and service features, and the
// hardware family found by boot id (not owned).
class ZDeviceEntryFeatures
{
public:
    // Firmware file kinds of FWTYPE.
    enum FirmwareType
    {
        noFirmwareType = 0,
        ostrelImageFirmware = 1,
        ostrelZipFirmware = 2,
        androidZipFirmware = 3,
        quentaFirmware = 4
    };

    // FWTYPE text to its kind; letter case counts.
    static int zparseFirmwareType(const juce::String& text);

    const juce::String& ZgetProcessorName() const { return processorName; }
    const juce::String& ZgetChild() const { return child; }
    int ZgetNumIn() const { return numIn; }
    int ZgetNumOut() const { return numOut; }
    int ZgetNumNetIn() const { return numNetIn; }
    int ZgetNumNetOut() const { return numNetOut; }
    int ZgetNumLogicIn() const { return numLogicIn; }
    int ZgetNumLogicOut() const { return numLogicOut; }
    int ZgetMaxHwChannels() const { return maxHwChannels; }
    const juce::String& ZgetHwPanelName() const { return hwPanelName; }
    int ZgetMaxSysChannels() const { return maxSysChannels; }
    const juce::String& ZgetSysPanelName() const { return sysPanelName; }
    int ZgetMaxCpuChannels() const { return maxCpuChannels; }
    const juce::String& ZgetCpuPanelName() const { return cpuPanelName; }
    bool ZisCheckSchematic() const { return checkSchematic; }
    bool ZisCheckMini() const { return checkMini; }
    bool ZisCheckTouch() const { return checkTouch; }
    bool ZisCheckClock() const { return checkClock; }
    bool ZisNeedInit() const { return needInit; }
    bool ZisFixedArchitecture() const { return fixedArchitecture; }
    bool ZisFixedModules() const { return fixedModules; }
    const juce::String& ZgetDeviceChildDragType() const { return deviceChildDragType; }
    bool ZisHideMips() const { return hideMips; }
    bool ZisClearData() const { return clearData; }
    bool ZisExportDesign() const { return exportDesign; }
    bool ZisImportDesign() const { return importDesign; }
    bool ZisFlash() const { return flash; }
    bool ZisMute() const { return mute; }
    bool ZisFirmwareUpgrade() const { return firmwareUpgrade; }
    bool ZisFrontPanelFirmwareUpgrade() const { return frontPanelFirmwareUpgrade; }
    bool ZisIOFirmwareUpgrade() const { return ioFirmwareUpgrade; }
    bool ZisSetNetwork() const { return setNetwork; }
    bool ZisNetworkTest() const { return networkTest; }
    bool ZisSetName() const { return setName; }
    bool ZisSetPassword() const { return setPassword; }
    bool ZisRemoteReset() const { return remoteReset; }
    bool ZisQuentaControl() const { return quentaControl; }
    int ZgetFirmwareType() const { return firmwareType; }
    int ZgetDspDType() const { return dspDType; }
    // Null when no family has the entry's boot id (or the boot id is 0).
    ZDeviceModelDefinition* ZgetDeviceModel() const { return deviceModel; }

protected:
    void zreadDeviceEntryFeatures(const juce::XmlElement& element);
    // Looks the hardware family up by boot id; warns in the owner's name when none has it.
    void zresolveDeviceModel(std::uint16_t bootId, int deviceId, const char* ownerName);

    juce::String processorName = "NO_PROCESSOR";
    juce::String child;
    int numIn = 0, numOut = 0, numNetIn = 0, numNetOut = 0, numLogicIn = 0, numLogicOut = 0;
    int maxHwChannels = 0;
    juce::String hwPanelName;
    int maxSysChannels = 0;
    juce::String sysPanelName;
    int maxCpuChannels = 0;
    juce::String cpuPanelName;
    bool checkSchematic = false, checkMini = false, checkTouch = false, checkClock = false, needInit = false;
    bool fixedArchitecture = false, fixedModules = false;
    juce::String deviceChildDragType;
    bool hideMips = false, clearData = false, exportDesign = false, importDesign = false, flash = false, mute = false;
    bool firmwareUpgrade = false, frontPanelFirmwareUpgrade = false, ioFirmwareUpgrade = false;
    bool setNetwork = false, networkTest = false, setName = false, setPassword = false, remoteReset = false;
    bool quentaControl = false;
    int firmwareType = noFirmwareType;
    int dspDType = 0;
    ZDeviceModelDefinition* deviceModel = nullptr;
};
