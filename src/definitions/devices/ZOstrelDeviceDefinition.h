#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"

#include <cstdint>

class ZDeviceModelDefinition;

// The catalogue entry of an earlier-family device, kept so that older designs open with the entries
// they were made with: its points, channels, processor figures, the fixed blocks of its schematic and
// its service features. Its hardware family is resolved when read and is not owned.
class ZOstrelDeviceDefinition : public ZConnectivityObjectDefinition
{
public:
    // Compilations of COMPILE_TYPE.
    enum CompileType
    {
        noCompileType = 0,
        ostrelDspCompile = 1,
        ostrelTouchCompile = 2,
        ostrelMiniCompile = 3,
        ostrelPcCompile = 4,
        ostrelSiteManagerCompile = 5,
        quentaControlCompile = 6,
        quentaDspCompile = 7
    };

    int ZloadXML(const juce::XmlElement* element) override;

    // COMPILE_TYPE text to its kind; letter case counts.
    static int zparseCompileType(const juce::String& text);

    const juce::String& ZgetProcessorName() const { return processorName; }
    const juce::String& ZgetPhysicalModel() const { return physicalModel; }
    std::uint16_t ZgetBootID() const { return bootId; }
    int ZgetCompileType() const { return compileType; }
    const juce::String& ZgetChild() const { return child; }
    int ZgetNumIn() const { return numIn; }
    int ZgetNumOut() const { return numOut; }
    int ZgetNumNetIn() const { return numNetIn; }
    int ZgetNumNetOut() const { return numNetOut; }
    int ZgetNumLogicIn() const { return numLogicIn; }
    int ZgetNumLogicOut() const { return numLogicOut; }
    int ZgetMaxMips() const { return maxMips; }
    int ZgetMaxDataMemory() const { return maxDataMemory; }
    int ZgetMaxProgramMemory() const { return maxProgramMemory; }
    int ZgetMaxExternalMemory() const { return maxExternalMemory; }
    int ZgetMaxIO() const { return maxIO; }
    int ZgetMaxNetworkIO() const { return maxNetworkIO; }
    int ZgetMaxReservedIO() const { return maxReservedIO; }
    int ZgetMaxLogicIO() const { return maxLogicIO; }
    int ZgetHwModuleID() const { return hwModuleId; }
    int ZgetMaxHwChannels() const { return maxHwChannels; }
    int ZgetHwModuleDefinition() const { return hwModuleDefinition; }
    const juce::String& ZgetHwPanelName() const { return hwPanelName; }
    int ZgetSysModuleID() const { return sysModuleId; }
    int ZgetMaxSysChannels() const { return maxSysChannels; }
    int ZgetSysModuleDefinition() const { return sysModuleDefinition; }
    const juce::String& ZgetSysPanelName() const { return sysPanelName; }
    int ZgetCpuModuleID() const { return cpuModuleId; }
    int ZgetMaxCpuChannels() const { return maxCpuChannels; }
    int ZgetCpuModuleDefinition() const { return cpuModuleDefinition; }
    const juce::String& ZgetCpuPanelName() const { return cpuPanelName; }
    bool ZisCheckSchematic() const { return checkSchematic; }
    bool ZisCheckMini() const { return checkMini; }
    bool ZisCheckTouch() const { return checkTouch; }
    bool ZisCheckClock() const { return checkClock; }
    bool ZisNeedInit() const { return needInit; }
    bool ZisDante() const { return dante; }
    bool ZisFixedArchitecture() const { return fixedArchitecture; }
    bool ZisFixedModules() const { return fixedModules; }
    const juce::String& ZgetDeviceChildDragType() const { return deviceChildDragType; }
    const juce::String& ZgetBaseName() const { return baseName; }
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
    bool ZisConfMap() const { return confMap; }
    bool ZisCtlMap() const { return ctlMap; }
    int ZgetCtlDriverType() const { return ctlDriverType; }
    int ZgetCtlProtocolID() const { return ctlProtocolId; }
    int ZgetDspDType() const { return dspDType; }
    ZDeviceModelDefinition* ZgetDeviceModel() const { return deviceModel; }

private:
    juce::String processorName = "NO_PROCESSOR";
    juce::String physicalModel;
    std::uint16_t bootId = 0;
    int compileType = noCompileType;
    juce::String child;
    int numIn = 0, numOut = 0, numNetIn = 0, numNetOut = 0, numLogicIn = 0, numLogicOut = 0;
    int maxMips = 0, maxDataMemory = 0, maxProgramMemory = 0, maxExternalMemory = 0;
    int maxIO = 0, maxNetworkIO = 0, maxReservedIO = 0, maxLogicIO = 0;
    int hwModuleId = 0, maxHwChannels = 0, hwModuleDefinition = 0;
    juce::String hwPanelName;
    int sysModuleId = 0, maxSysChannels = 0, sysModuleDefinition = 0;
    juce::String sysPanelName;
    int cpuModuleId = 0, maxCpuChannels = 0, cpuModuleDefinition = 0;
    juce::String cpuPanelName;
    bool checkSchematic = false, checkMini = false, checkTouch = false, checkClock = false, needInit = false;
    bool dante = false, fixedArchitecture = false, fixedModules = false;
    juce::String deviceChildDragType;
    juce::String baseName;
    bool hideMips = false, clearData = false, exportDesign = false, importDesign = false, flash = false, mute = false;
    bool firmwareUpgrade = false, frontPanelFirmwareUpgrade = false, ioFirmwareUpgrade = false;
    bool setNetwork = false, networkTest = false, setName = false, setPassword = false, remoteReset = false;
    bool quentaControl = false;
    int firmwareType = 0;
    bool confMap = false, ctlMap = false;
    int ctlDriverType = 0;
    int ctlProtocolId = 9999999;
    int dspDType = 0;
    ZDeviceModelDefinition* deviceModel = nullptr;
};
