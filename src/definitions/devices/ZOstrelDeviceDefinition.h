#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"
#include "definitions/devices/ZDeviceEntryFeatures.h"

#include <cstdint>

// The catalogue entry of an earlier-family device, kept so that older designs open with the entries
// they were made with: its points, channels, processor figures, the fixed blocks of its schematic and
// its service features. Its hardware family is resolved when read and is not owned.
class ZOstrelDeviceDefinition : public ZConnectivityObjectDefinition, public ZDeviceEntryFeatures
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

    const juce::String& ZgetPhysicalModel() const { return physicalModel; }
    std::uint16_t ZgetBootID() const { return bootId; }
    int ZgetCompileType() const { return compileType; }
    int ZgetMaxMips() const { return maxMips; }
    int ZgetMaxDataMemory() const { return maxDataMemory; }
    int ZgetMaxProgramMemory() const { return maxProgramMemory; }
    int ZgetMaxExternalMemory() const { return maxExternalMemory; }
    int ZgetMaxIO() const { return maxIO; }
    int ZgetMaxNetworkIO() const { return maxNetworkIO; }
    int ZgetMaxReservedIO() const { return maxReservedIO; }
    int ZgetMaxLogicIO() const { return maxLogicIO; }
    int ZgetHwModuleID() const { return hwModuleId; }
    int ZgetHwModuleDefinition() const { return hwModuleDefinition; }
    int ZgetSysModuleID() const { return sysModuleId; }
    int ZgetSysModuleDefinition() const { return sysModuleDefinition; }
    int ZgetCpuModuleID() const { return cpuModuleId; }
    int ZgetCpuModuleDefinition() const { return cpuModuleDefinition; }
    bool ZisDante() const { return dante; }
    const juce::String& ZgetBaseName() const { return baseName; }
    bool ZisConfMap() const { return confMap; }
    bool ZisCtlMap() const { return ctlMap; }
    int ZgetCtlDriverType() const { return ctlDriverType; }
    int ZgetCtlProtocolID() const { return ctlProtocolId; }

private:
    juce::String physicalModel;
    std::uint16_t bootId = 0;
    int compileType = noCompileType;
    int maxMips = 0, maxDataMemory = 0, maxProgramMemory = 0, maxExternalMemory = 0;
    int maxIO = 0, maxNetworkIO = 0, maxReservedIO = 0, maxLogicIO = 0;
    int hwModuleId = 0, hwModuleDefinition = 0;
    int sysModuleId = 0, sysModuleDefinition = 0;
    int cpuModuleId = 0, cpuModuleDefinition = 0;
    bool dante = false;
    juce::String baseName;
    bool confMap = false, ctlMap = false;
    int ctlDriverType = 0;
    int ctlProtocolId = 9999999;
};
