#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"
#include "definitions/dsp/ZParameterDefinition.h"

#include <array>
#include <memory>
#include <unordered_map>

// The catalogue entry of a processing block of a DSP or logic schematic: its parameters by id,
// where it may run (processors, sampling rates, modules it cannot share a schematic with), what it
// costs on each DSP family (MIPS and seven memory kinds) and what kind of module it is.
//
// Per-family figures are indexed by DSP type: 0 the earlier family, 1 the main family, 2 the third
// family; memory figures by memory kind 0 to 6, the kinds of the processor's MAX_MEM.
class ZDSPModuleDefinition : public ZConnectivityObjectDefinition
{
public:
    static constexpr int familyCount = 3;
    static constexpr int memoryKindCount = 7;
    // Parameter ids are the one-byte keys of parameter addresses, kept as signed 8-bit numbers.
    static constexpr int lastParameterID = 127;
    static constexpr int exclusiveModuleLimit = 255;
    static constexpr int frequencyChoiceLimit = 32;
    static constexpr int delayChoiceLimit = 8;

    ZDSPModuleDefinition();
    ~ZDSPModuleDefinition() override;

    int ZloadXML(const juce::XmlElement* element) override;

    // The parameter of that id, or null (also for ids outside 0 to 127).
    ZParameterDefinition* getParameter(int parameterId) const;
    // The accepted parameter ids in catalogue order.
    const juce::Array<int>& getParameterIds() const { return parameterIds; }

    // Whether the module may run at that sampling rate (in Hz): refused exactly when the excluded
    // rates list that rate as a whole value.
    bool ZisSamplingRateSupported(int samplingRate) const;
    // Whether the module may run on the named processor; never for an empty name.
    bool ZisProcessorSupported(const juce::String& processorName) const;

    const juce::String& ZgetSupportedProcessors() const { return supportedProcessors; }
    const juce::String& ZgetExcludedProcessors() const { return excludedProcessors; }
    const juce::String& ZgetExcludedSamplingRates() const { return excludedSamplingRates; }
    const juce::Array<int>& ZgetExclusiveModuleIds() const { return exclusiveModuleIds; }
    bool ZisObsolete() const { return obsolete; }
    bool ZisSignalSource() const { return isSignalSource; }
    bool ZisSignalOutput() const { return isSignalOutput; }
    bool ZisUseAux() const { return useAux; }
    bool ZisMultiFrequency() const { return multiFrequency; }
    bool ZisDefinedParam() const { return definedParam; }
    const juce::String& ZgetAuxName() const { return auxName; }
    bool ZisPhysicalIO() const { return isPhysicalIO; }
    bool ZisNetworkIO() const { return isNetworkIO; }
    bool ZisTavelNetworkIO() const { return isTavelNetworkIO; }
    bool ZisNoPreset() const { return noPreset; }
    bool ZisSupportExportConfig() const { return supportExportConfig; }

    // Per family (0 to 2; false or 0 outside).
    bool ZisChannelOnly(int family) const;
    bool ZisMipsHardcode(int family) const;
    bool ZisDataMemoryHardcode(int family) const;
    bool ZisSingleMips(int family) const;
    int ZgetMipsBase(int family) const;
    int ZgetMips1Ch(int family) const;
    int ZgetMipsAddCh(int family) const;
    int ZgetPerCoreLimit(int family) const;
    int ZgetSingleMipsGroup(int family) const;
    int ZgetSingleDataMemoryGroup(int family) const;
    // Per family and memory kind (0 to 6; 0 outside).
    int ZgetSingleDataMemoryBase(int family, int memoryKind) const;
    int ZgetMemoryBase(int family, int memoryKind) const;
    int ZgetMemory1Ch(int family, int memoryKind) const;
    int ZgetMemoryAddCh(int family, int memoryKind) const;

    const juce::Array<int>& ZgetFrequencyChoices() const { return frequencyChoices; }
    const juce::Array<int>& ZgetDelayChoices() const { return delayChoices; }
    const juce::StringArray& ZgetFrequencyChoiceTexts() const { return frequencyChoiceTexts; }
    const juce::StringArray& ZgetDelayChoiceTexts() const { return delayChoiceTexts; }

protected:
    using MemoryFigures = std::array<int, memoryKindCount>;

    // The resource figures of one DSP family.
    struct FamilyFigures
    {
        bool chOnly = false;
        bool mipsHardcode = false;
        bool dmHardcode = false;
        bool singleMips = false;
        int mipsBase = 0;
        int mips1Ch = 0;
        int mipsAddCh = 0;
        int perCoreLimit = 0;
        int singleMipsGroup = 0;
        int singleDmGroup = 0;
        MemoryFigures singleDmBase{};
        MemoryFigures memBase{};
        MemoryFigures mem1Ch{};
        MemoryFigures memAddCh{};
    };

    const FamilyFigures* zgetFamily(int family) const;
    void zreadParameter(const juce::XmlElement& element, std::unique_ptr<ZParameterDefinition> parameter);

    juce::Array<int> parameterIds;
    std::unordered_map<int, std::unique_ptr<ZParameterDefinition>> parameters;
    juce::String supportedProcessors;
    juce::String excludedProcessors;
    juce::String excludedSamplingRates;
    juce::Array<int> exclusiveModuleIds;
    bool obsolete = false;
    bool isSignalSource = false;
    bool isSignalOutput = false;
    bool useAux = false;
    bool multiFrequency = false;
    bool definedParam = false;
    juce::String auxName;
    bool isPhysicalIO = false;
    bool isNetworkIO = false;
    bool isTavelNetworkIO = false;
    bool noPreset = false;
    bool supportExportConfig = false;
    std::array<FamilyFigures, familyCount> families;
    juce::Array<int> frequencyChoices;
    juce::Array<int> delayChoices;
    juce::StringArray frequencyChoiceTexts;
    juce::StringArray delayChoiceTexts;
};
