#pragma once

#include "definitions/devices/ZCardBasedDeviceDefinition.h"

class ZDeviceModelDefinition;
class ZDeviceProcessorDefinition;

// The catalogue entry of a device the user places in a project, for the main family, for outside
// equipment driven through a protocol and for the devices Lua drivers bring: its channels, the
// processor that runs its schematic, the template a new device starts from and the service features
// it supports. The processor and the hardware family are resolved when the entry is read and are not
// owned.
class ZQuentaDeviceDefinition : public ZCardBasedDeviceDefinition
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

    int ZloadXML(const juce::XmlElement* element) override;

    // FWTYPE text to its kind; letter case counts.
    static int zparseFirmwareType(const juce::String& text);

    const juce::String& ZgetProcessorName() const { return processorName; }
    bool ZisNetworkGpioAvailable() const { return networkGpioAvailable; }
    const juce::String& ZgetNetworkLogicType() const { return networkLogicType; }
    const juce::String& ZgetNetworkVoltageType() const { return networkVoltageType; }
    const juce::StringArray& ZgetSeriesModels() const { return seriesModels; }
    const juce::String& ZgetChild() const { return child; }
    int ZgetNumIn() const { return numIn; }
    int ZgetNumOut() const { return numOut; }
    int ZgetNumNetIn() const { return numNetIn; }
    int ZgetNumNetOut() const { return numNetOut; }
    int ZgetNumLogicIn() const { return numLogicIn; }
    int ZgetNumLogicOut() const { return numLogicOut; }
    int ZgetMaxHwMicPreChannels() const { return maxHwMicPreChannels; }
    int ZgetMaxHwLogicOutChannels() const { return maxHwLogicOutChannels; }
    int ZgetMaxHwChannels() const { return maxHwChannels; }
    const juce::String& ZgetHwPanelName() const { return hwPanelName; }
    int ZgetMaxSysChannels() const { return maxSysChannels; }
    const juce::String& ZgetSysPanelName() const { return sysPanelName; }
    int ZgetMaxCpuChannels() const { return maxCpuChannels; }
    int ZgetMaxAnalogIn() const { return maxAnalogIn; }
    int ZgetMaxAnalogOut() const { return maxAnalogOut; }
    int ZgetMaxPhantom() const { return maxPhantom; }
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
    bool ZisScheduler() const { return scheduler; }
    bool ZisController() const { return controller; }
    bool ZisCAN() const { return can; }
    bool ZisPresetTrigger() const { return presetTrigger; }
    bool ZisFirmwareUpgrade() const { return firmwareUpgrade; }
    bool ZisFrontPanelFirmwareUpgrade() const { return frontPanelFirmwareUpgrade; }
    bool ZisIOFirmwareUpgrade() const { return ioFirmwareUpgrade; }
    bool ZisTolvaneRecovery() const { return tolvaneRecovery; }
    bool ZisSetNetwork() const { return setNetwork; }
    bool ZisNetworkTest() const { return networkTest; }
    bool ZisSetName() const { return setName; }
    bool ZisSetPassword() const { return setPassword; }
    bool ZisRemoteReset() const { return remoteReset; }
    bool ZisQuentaControl() const { return quentaControl; }
    int ZgetFirmwareType() const { return firmwareType; }
    int ZgetDspDType() const { return dspDType; }
    const juce::String& ZgetExcludeProjectType() const { return excludeProjectType; }
    // Null when the catalogue has no processor of that name (or the name is empty).
    ZDeviceProcessorDefinition* ZgetProcessor() const { return processor; }
    // Null when no family has the entry's boot id (or the boot id is 0).
    ZDeviceModelDefinition* ZgetDeviceModel() const { return deviceModel; }

    // Forwarded from the device model and the processor; the defaults when the entry has none.
    int ZgetIOBoardIdForCardType(int cardType) const;      // 9999999 without a model
    int ZgetProxyObjectID() const;                         // 0
    int ZgetNetworkViewObjectID() const;                   // 410000
    juce::String ZgetCPUFirmware() const;                  // empty
    juce::String ZgetAnalogFirmware() const;               // empty
    int ZgetNumDspCores() const;                           // 1
    int ZgetMaxMips() const;                               // 0 from here on
    int ZgetMaxMemory(int memoryKind) const;
    int ZgetMaxAudioIO() const;
    int ZgetMaxNetworkIO() const;
    int ZgetMaxReservedIO() const;
    int ZgetMaxLogicIO() const;
    int ZgetMaxControlIO() const;
    int ZgetMaxTriggerIO() const;
    int ZgetHWModuleID() const;
    int ZgetSysModuleID() const;
    int ZgetCPUModuleID() const;
    juce::Array<int> ZgetSampleRates() const;

protected:
    juce::String processorName = "NO_PROCESSOR";
    bool networkGpioAvailable = false;
    juce::String networkLogicType;
    juce::String networkVoltageType;
    juce::StringArray seriesModels;
    juce::String child;
    int numIn = 0, numOut = 0, numNetIn = 0, numNetOut = 0, numLogicIn = 0, numLogicOut = 0;
    int maxHwMicPreChannels = 0, maxHwLogicOutChannels = 0, maxHwChannels = 0;
    juce::String hwPanelName;
    int maxSysChannels = 0;
    juce::String sysPanelName;
    int maxCpuChannels = 0, maxAnalogIn = 0, maxAnalogOut = 0, maxPhantom = 0;
    juce::String cpuPanelName;
    bool checkSchematic = false, checkMini = false, checkTouch = false, checkClock = false, needInit = false;
    bool fixedArchitecture = false, fixedModules = false;
    juce::String deviceChildDragType;
    bool hideMips = false, clearData = false, exportDesign = false, importDesign = false, flash = false, mute = false;
    bool scheduler = false, controller = false, can = false, presetTrigger = false;
    bool firmwareUpgrade = false, frontPanelFirmwareUpgrade = false, ioFirmwareUpgrade = false;
    bool tolvaneRecovery = false, setNetwork = false, networkTest = false, setName = false, setPassword = false;
    bool remoteReset = false, quentaControl = false;
    int firmwareType = noFirmwareType;
    int dspDType = 0;
    juce::String excludeProjectType;
    ZDeviceProcessorDefinition* processor = nullptr;
    ZDeviceModelDefinition* deviceModel = nullptr;
};
