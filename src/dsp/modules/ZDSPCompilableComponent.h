#pragma once

#include "dsp/modules/ZDSPModuleComponent.h"

#include <array>

// A module the DSP runs: the DSP core it runs on, its hardware channel limits and its resource
// figures (MIPS and seven memory kinds, as counts and as percentages of the core's capacity).
// Message thread.
class ZDSPCompilableComponent : public ZDSPModuleComponent
{
public:
    static constexpr int memoryKinds = 7;
    static constexpr int viewObjectIDValue = 500000;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    // After the module's rows, read-only: 60 the core counted from 1, 61 MIPS %, 62 to 68 memory %.
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZreConstructIOPointsFromDefinition() override;
    bool ZisSignalSource() const override;
    bool ZisSignalOutput() const override;
    int ZgetCore() const override { return core; }
    void ZsetCore(int newCore) { core = newCore; }
    // Counts the module and its points (each point once, plus one), resets the compile fields and
    // every point; false without a DSP module definition or for a point that refuses.
    bool ZcompileInitialization(int& moduleCounter, int& pointCounter) override;

    void ZsetHardwareChannelLimits(juce::uint16 micPreChannels, juce::uint16 logicOutChannels)
    {
        micPreLimit = micPreChannels;
        logicOutLimit = logicOutChannels;
    }
    juce::uint16 ZgetMicPreLimit() const { return micPreLimit; }
    juce::uint16 ZgetLogicOutLimit() const { return logicOutLimit; }
    double ZgetMIPSPercentage() const { return mipsPercentage; }
    double ZgetMemoryPercentage(int kind) const
    {
        return kind >= 0 && kind < memoryKinds ? memoryPercentages[static_cast<size_t>(kind)] : 0.0;
    }
    juce::uint32 ZgetMIPSNeed() const { return mipsCount; }
    juce::uint32 ZgetMemoryNeed(int kind) const
    {
        return kind >= 0 && kind < memoryKinds ? memoryCounts[static_cast<size_t>(kind)] : 0;
    }
    // Computes the module's MIPS and seven memory needs from its definition's figures for its
    // family (DSP_TYPE), and their shares of the capacities (a capacity of 0 leaves its share);
    // rateFactorCode 1 doubles and 2 quadruples MIPS and memory kind 6.
    void ZcalculateModuleResource(juce::uint32 mipsCapacity, const juce::uint32 (&memoryCapacities)[memoryKinds],
                                  int rateFactorCode);
    // The channel count the figures are computed for.
    juce::int64 ZgetResourceChannelCount() const;
    void ZsetResourceFigures(juce::uint32 mips, const std::array<juce::uint32, memoryKinds>& memory,
                             double mipsShare, const std::array<double, memoryKinds>& memoryShares);

protected:
    bool zsaveCompilableAttributes(juce::OutputStream& stream) override;

private:
    void zclearResourceFigures();

    int core = 0;
    juce::uint16 micPreLimit = 0;
    juce::uint16 logicOutLimit = 0;
    juce::uint32 mipsCount = 0;
    std::array<juce::uint32, memoryKinds> memoryCounts{};
    double mipsPercentage = 0;
    std::array<double, memoryKinds> memoryPercentages{};
};
