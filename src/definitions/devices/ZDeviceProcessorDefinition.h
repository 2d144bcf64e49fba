#pragma once

#include "definitions/core/ZObjectDefinition.h"

#include <array>

// The DSP processor of a device model: cores, MIPS and memory per core, I/O buffer limits, the
// device's fixed system modules and the sampling-rate classes it supports. The compiler budgets a
// schematic against these figures; module entries name processors in their support texts.
class ZDeviceProcessorDefinition : public ZObjectDefinition
{
public:
    static constexpr int memoryKindCount = 7;

    int ZloadXML(const juce::XmlElement* element) override;

    int ZgetNumDspCores() const { return numDspCores; }
    int ZgetMaxMips() const { return maxMips; }
    // The size of a memory kind (0 to 6); 0 outside.
    int ZgetMaxMemory(int memoryKind) const;
    juce::uint16 ZgetMaxAudioIO() const { return maxAudioIO; }
    juce::uint16 ZgetMaxNetworkIO() const { return maxNetworkIO; }
    juce::uint16 ZgetMaxReservedIO() const { return maxReservedIO; }
    juce::uint16 ZgetMaxLogicIO() const { return maxLogicIO; }
    juce::uint16 ZgetMaxControlIO() const { return maxControlIO; }
    juce::uint16 ZgetMaxTriggerIO() const { return maxTriggerIO; }
    // Netlist module ids of the device's hardware, system and CPU modules, and the definition ids
    // of their module entries.
    juce::uint16 ZgetHWModuleID() const { return hwModuleId; }
    juce::uint16 ZgetHWModuleDefinition() const { return hwModuleDefinition; }
    juce::uint16 ZgetSysModuleID() const { return sysModuleId; }
    juce::uint16 ZgetSysModuleDefinition() const { return sysModuleDefinition; }
    juce::uint16 ZgetCPUModuleID() const { return cpuModuleId; }
    juce::uint16 ZgetCPUModuleDefinition() const { return cpuModuleDefinition; }
    // Third family: the processor runs Audio Weaver processing, or the maker's own modules.
    bool ZisVendralDspc() const { return vendralDspc; }
    bool ZisVendralKorvel() const { return vendralKorvel; }
    const juce::Array<int>& ZgetSampleRates() const { return sampleRates; }

protected:
    int numDspCores = 1;
    int maxMips = 0;
    std::array<int, memoryKindCount> maxMemory{};
    juce::uint16 maxAudioIO = 0;
    juce::uint16 maxNetworkIO = 0;
    juce::uint16 maxReservedIO = 0;
    juce::uint16 maxLogicIO = 0;
    juce::uint16 maxControlIO = 0;
    juce::uint16 maxTriggerIO = 0;
    juce::uint16 hwModuleId = 0;
    juce::uint16 hwModuleDefinition = 0;
    juce::uint16 sysModuleId = 0;
    juce::uint16 sysModuleDefinition = 0;
    juce::uint16 cpuModuleId = 0;
    juce::uint16 cpuModuleDefinition = 0;
    bool vendralDspc = false;
    bool vendralKorvel = false;
    juce::Array<int> sampleRates;
};
