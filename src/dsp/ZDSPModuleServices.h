#pragma once

#include "dsp/ZCompilableModuleServices.h"

class ZDSP3rdPartyControlEntry;
class ZModuleComponentListener;
class ZThirdPartyControlTable;
class ZUniqueName;

// What a DSP schematic asks of a DSP module among its children or of one of its system modules:
// its kind, its module listeners, its resource need, its channels, the hardware module's channel
// limits and its third-party control list. The DSP module classes implement it (deriving virtually,
// the compilable part being shared with the compilable component).
class ZDSPModuleServices : public virtual ZCompilableModuleServices
{
public:
    static constexpr int memoryKindCount = 7;

    ~ZDSPModuleServices() override;

    // A compilable DSP module (one the DSP runs, with a core and a resource need) rather than a
    // plain DSP module such as an I/O card.
    virtual bool ZisCompilableDSPModule() const = 0;

    // Module listeners (told of dimension changes): added once (null ignored), removed by value.
    virtual void ZaddModuleListener(ZModuleComponentListener* listener) = 0;
    virtual void ZremoveModuleListener(ZModuleComponentListener* listener) = 0;
    virtual bool ZhasModuleListener(const ZModuleComponentListener* listener) const = 0;

    // Stores the module's MIPS and seven memory needs for those capacities and the sampling-rate
    // code; logs and changes nothing without a module definition.
    virtual void ZcalculateModuleResource(juce::uint32 mipsCapacity,
                                          const juce::uint32 (&memoryCapacities)[memoryKindCount],
                                          int samplingRateCode) = 0;
    virtual juce::uint32 ZgetMIPSNeed() const = 0;
    // memoryKind 0 to 6.
    virtual juce::uint32 ZgetMemoryNeed(int memoryKind) const = 0;
    virtual int ZgetCore() const = 0;
    virtual void ZsetCore(int core) = 0;

    // The supported mark that the schematic's module checks set.
    virtual void ZsetModuleSupported(bool supported) = 0;

    // Channel count and the rebuild of the points from the definition and that count.
    virtual int ZgetChannelCount() const = 0;
    virtual void ZsetChannelCount(int channels) = 0;
    virtual bool ZrebuildPointsFromDefinition() = 0;
    // The hardware module's microphone-preamplifier and hardware-logic-output channel limits.
    virtual void ZsetHardwareChannelLimits(juce::uint16 micPreChannels, juce::uint16 logicOutChannels) = 0;

    // Third-party control list. key -1 means every parameter of the module.
    // Asks the owning device, through the parents, to drop the module's entries.
    virtual bool ZremoveFromThirdPartyControlList(juce::int64 key) = 0;
    // Removes the entry of key (or all); each removed name leaves names and lowers count (not below 0).
    virtual bool ZremoveThirdPartyConfig(juce::int64 key, ZUniqueName& names, int& count) = 0;
    // Sets the entry of key, creating the list when absent.
    virtual bool ZsetThirdPartyConfig(juce::int64 key, const ZDSP3rdPartyControlEntry& entry, ZUniqueName& names,
                                      int& count) = 0;
    virtual void ZcollectThirdPartyNames(ZUniqueName& names) const = 0;
    // Numbers each entry from counter (which grows) and fills its display data for the table.
    virtual void ZnumberThirdPartyEntries(ZThirdPartyControlTable& table, int& counter, const juce::String& tag) = 0;
    virtual bool ZhasThirdPartyControlList() const = 0;
    virtual int ZgetThirdPartyControlCount() const = 0;
};
