/*
 * Reads a DSP module or logic block entry: processor and sampling-rate restrictions, flags,
 * per-family MIPS and memory figures, frequency and delay choices, and its parameters. The
 * parameters are owned in a map keyed by parameter id and also listed, in read order, in
 * parameterIds. The per-family figures sit in a fixed array indexed by family number. The getters
 * reach one field of that array through a member pointer and return false or 0 for a family or
 * memory kind out of range.
 */
#include "definitions/dsp/ZDSPModuleDefinition.h"

#include "definitions/core/DefinitionXml.h"
#include "definitions/dsp/ZCTLParameterDefinition.h"
#include "definitions/dsp/ZDSPParameterDefinition.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
// Child tags of the processor families, in family index order: index 0 comes from DSP_OSTREL_MIPS,
// 1 from DSP_QUENTA_MIPS and 2 from DSP_VENDRAL_MIPS.
const char* const familyTags[ZDSPModuleDefinition::familyCount] = {"DSP_OSTREL_MIPS", "DSP_QUENTA_MIPS",
                                                                   "DSP_VENDRAL_MIPS"};

const juce::StringArray& frequencyChoiceNames()
{
    // Built once, on first use, and shared by every module read; numbered from 1 with
    // frequencyChoiceLimit as the limit.
    static const juce::StringArray names =
        zmakeNumberedDefinitionNames("FRQ_", 1, ZDSPModuleDefinition::frequencyChoiceLimit);
    return names;
}

const juce::StringArray& delayChoiceNames()
{
    // Built once, like the frequency names, from the DELAY_ prefix with delayChoiceLimit as the
    // limit.
    static const juce::StringArray names =
        zmakeNumberedDefinitionNames("DELAY_", 1, ZDSPModuleDefinition::delayChoiceLimit);
    return names;
}

} // namespace

ZDSPModuleDefinition::ZDSPModuleDefinition() = default;
ZDSPModuleDefinition::~ZDSPModuleDefinition() = default;

int ZDSPModuleDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZConnectivityObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    // Matched later against "(" + name + ")", so the text is searched for bracketed processor
    // names.
    supportedProcessors = element->getStringAttribute("SUPPORTED_PROCESSOR");
    // An allow list makes a deny list pointless; it is read only without one.
    if (supportedProcessors.isEmpty())
        excludedProcessors = element->getStringAttribute("EXCLUDED_PROCESSOR");
    // Kept as raw text and parsed on each ZisSamplingRateSupported call.
    excludedSamplingRates = element->getStringAttribute("EXCLUDED_SAMPLING_RATE");
    exclusiveModuleIds = zreadDefinitionIntegerList(*element, "EXCLUSIVE_MOD_ID", exclusiveModuleLimit);

    obsolete = zreadDefinitionFlag(*element, "OBSOLETE");
    isSignalSource = zreadDefinitionFlag(*element, "IS_SIGNAL_SOURCE");
    isSignalOutput = zreadDefinitionFlag(*element, "IS_SIGNAL_OUTPUT");
    useAux = zreadDefinitionFlag(*element, "IS_USE_AUX");
    multiFrequency = zreadDefinitionFlag(*element, "IS_MULTI_FREQUENCY");
    definedParam = zreadDefinitionFlag(*element, "DEFINED_PARAM");
    auxName = element->getStringAttribute("AUX_NAME");
    isPhysicalIO = zreadDefinitionFlag(*element, "IS_PHYSICAL_IO");
    isNetworkIO = zreadDefinitionFlag(*element, "IS_NETWORK_IO");
    isTavelNetworkIO = zreadDefinitionFlag(*element, "IS_TAVEL_NETWORK_IO");
    noPreset = zreadDefinitionFlag(*element, "NO_PRESET");
    supportExportConfig = zreadDefinitionFlag(*element, "SUPPORT_EXPORT_CONFIG");

    for (auto* child : element->getChildIterator())
    {
        // Each child is tested against every family tag, so a child fills only the family whose
        // tag it carries; a child with another tag is ignored here.
        for (int family = 0; family < familyCount; ++family)
        {
            if (!zhasDefinitionTag(*child, familyTags[family]))
                continue;
            // A later element of the same family replaces the earlier figures.
            FamilyFigures figures;
            figures.chOnly = zreadDefinitionFlag(*child, "CH_ONLY");
            figures.mipsHardcode = zreadDefinitionFlag(*child, "MIPS_HARDCODE");
            figures.dmHardcode = zreadDefinitionFlag(*child, "DM_HARDCODE");
            figures.singleMips = zreadDefinitionFlag(*child, "SINGLE_MIPS");
            figures.mipsBase = child->getIntAttribute("MIPS_BASE", 0);
            figures.mips1Ch = child->getIntAttribute("MIPS_1_CH", 0);
            figures.mipsAddCh = child->getIntAttribute("MIPS_ADD_CH", 0);
            figures.perCoreLimit = child->getIntAttribute("PER_CORE_LIMIT", 0);
            figures.singleMipsGroup = child->getIntAttribute("SINGLE_MIPS_GROUP", 0);
            figures.singleDmGroup = child->getIntAttribute("SINGLE_DM_GROUP", 0);
            zreadDefinitionIntegerArray(*child, "SINGLE_DM_BASE", figures.singleDmBase);
            zreadDefinitionIntegerArray(*child, "MEM_BASE", figures.memBase);
            zreadDefinitionIntegerArray(*child, "MEM_1_CH", figures.mem1Ch);
            zreadDefinitionIntegerArray(*child, "MEM_ADD_CH", figures.memAddCh);
            // The whole struct is replaced, so attributes missing from a later element of the same
            // family reset to false and 0 rather than keep earlier values.
            families[static_cast<size_t>(family)] = figures;
        }
    }

    // Each DSP_FREQUENCY child is read with the frequency names into this entry's frequency
    // choices and their texts; DSP_DELAY children below do the same with the delay names.
    for (auto* child : element->getChildIterator())
        if (zhasDefinitionTag(*child, "DSP_FREQUENCY"))
            zreadDefinitionChoiceFlags(*child, frequencyChoiceNames(), frequencyChoices, frequencyChoiceTexts);
    for (auto* child : element->getChildIterator())
        if (zhasDefinitionTag(*child, "DSP_DELAY"))
            zreadDefinitionChoiceFlags(*child, delayChoiceNames(), delayChoices, delayChoiceTexts);

    // Both parameter kinds share one id space: DSP parameters first, then the control-side ones.
    for (auto* child : element->getChildIterator())
        if (zhasDefinitionTag(*child, "DSP_PARAMETER"))
            zreadParameter(*child, std::make_unique<ZDSPParameterDefinition>());
    // The control-side pass runs after the DSP pass, so a CTL_PARAMETER that reuses a DSP
    // parameter's id is the one rejected as a duplicate.
    for (auto* child : element->getChildIterator())
        if (zhasDefinitionTag(*child, "CTL_PARAMETER"))
            zreadParameter(*child, std::make_unique<ZCTLParameterDefinition>());

    return result;
}

void ZDSPModuleDefinition::zreadParameter(const juce::XmlElement& element,
                                          std::unique_ptr<ZParameterDefinition> parameter)
{
    // The parameter's own read returns its id, which becomes the map key and is range-checked
    // before use.
    const int parameterId = parameter->ZloadXML(&element);
    // An id the one-byte key cannot carry would land on another parameter's key: refuse it.
    if (parameterId < 0 || parameterId > lastParameterID)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPModuleDefinition->ZloadXML: Parameter ID out of range :" +
                                        juce::String(parameterId) + " in module " + juce::String(id));
        // On either refusal the unique_ptr goes out of scope and the parameter is destroyed;
        // nothing is added.
        return;
    }
    // A duplicate id keeps the first parameter read for it.
    if (parameters.count(parameterId) != 0)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSPModuleDefinition->ZloadXML: Duplicate parameter ID :" + juce::String(parameterId));
        return;
    }
    // parameterIds and the map are updated together, so every listed id has a parameter.
    parameterIds.add(parameterId);
    parameters[parameterId] = std::move(parameter);
}

ZParameterDefinition* ZDSPModuleDefinition::getParameter(int parameterId) const
{
    const auto found = parameters.find(parameterId);
    // Unknown ids give null; the map keeps ownership of the returned parameter.
    return found == parameters.end() ? nullptr : found->second.get();
}

bool ZDSPModuleDefinition::ZisSamplingRateSupported(int samplingRate) const
{
    // Whole values only: an exclusion of 96000 says nothing about 9600.
    for (const auto& item : juce::StringArray::fromTokens(excludedSamplingRates, " \t\r\n,;", ""))
        if (item.isNotEmpty() && item.containsOnly("0123456789") && item.getLargeIntValue() == samplingRate)
            return false;
    // An empty or non-numeric list excludes nothing. "44100, 96000" rejects 96000 and accepts
    // 48000, and a token like "96k" is ignored rather than read as 96.
    return true;
}

bool ZDSPModuleDefinition::ZisProcessorSupported(const juce::String& processorName) const
{
    // An empty name is never supported, even by a module with neither list.
    if (processorName.isEmpty())
        return false;
    // The brackets stop partial matches. With SUPPORTED_PROCESSOR "(AB)(CD)", the name "A" looks
    // for "(A)" and is refused, while "CD" is accepted.
    const auto key = "(" + processorName + ")";
    if (supportedProcessors.isNotEmpty())
        return supportedProcessors.contains(key);
    // Consulted only when no allow list is set.
    if (excludedProcessors.isNotEmpty())
        return !excludedProcessors.contains(key);
    // With neither list set, every non-empty processor name is supported.
    return true;
}

const ZDSPModuleDefinition::FamilyFigures* ZDSPModuleDefinition::zgetFamily(int family) const
{
    // Family indices outside 0 to familyCount - 1 give null, which the getters turn into false or
    // 0.
    return family >= 0 && family < familyCount ? &families[static_cast<size_t>(family)] : nullptr;
}

namespace
{
// One figure of a family; false or 0 without the family.
template <typename Figures, typename Value> Value familyFigure(const Figures* figures, Value Figures::*field)
{
    // Value{} is false for the flag fields and 0 for the integer fields.
    return figures != nullptr ? figures->*field : Value{};
}

// One memory kind's figure of a family; 0 without the family or outside the kinds.
template <typename Figures>
int memoryFigure(const Figures* figures, std::array<int, ZDSPModuleDefinition::memoryKindCount> Figures::*field,
                 int memoryKind)
{
    // Both the family and the memory kind are range-checked before indexing; a memoryKind equal to
    // memoryKindCount gives 0.
    if (figures == nullptr || memoryKind < 0 || memoryKind >= ZDSPModuleDefinition::memoryKindCount)
        return 0;
    return (figures->*field)[static_cast<size_t>(memoryKind)];
}
} // namespace

bool ZDSPModuleDefinition::ZisChannelOnly(int family) const
{
    // Each getter below picks one FamilyFigures field by member pointer, so adding a figure needs
    // a field, a read in ZloadXML and a one-line getter.
    return familyFigure(zgetFamily(family), &FamilyFigures::chOnly);
}

bool ZDSPModuleDefinition::ZisMipsHardcode(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::mipsHardcode);
}

bool ZDSPModuleDefinition::ZisDataMemoryHardcode(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::dmHardcode);
}

bool ZDSPModuleDefinition::ZisSingleMips(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::singleMips);
}

int ZDSPModuleDefinition::ZgetMipsBase(int family) const
{
    // ZgetMipsBase(-1) returns 0 because zgetFamily gives null for it.
    return familyFigure(zgetFamily(family), &FamilyFigures::mipsBase);
}

int ZDSPModuleDefinition::ZgetMips1Ch(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::mips1Ch);
}

int ZDSPModuleDefinition::ZgetMipsAddCh(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::mipsAddCh);
}

int ZDSPModuleDefinition::ZgetPerCoreLimit(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::perCoreLimit);
}

int ZDSPModuleDefinition::ZgetSingleMipsGroup(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::singleMipsGroup);
}

int ZDSPModuleDefinition::ZgetSingleDataMemoryGroup(int family) const
{
    return familyFigure(zgetFamily(family), &FamilyFigures::singleDmGroup);
}

int ZDSPModuleDefinition::ZgetSingleDataMemoryBase(int family, int memoryKind) const
{
    // The memory getters take a second index, so they go through memoryFigure, which also bounds
    // memoryKind.
    return memoryFigure(zgetFamily(family), &FamilyFigures::singleDmBase, memoryKind);
}

int ZDSPModuleDefinition::ZgetMemoryBase(int family, int memoryKind) const
{
    return memoryFigure(zgetFamily(family), &FamilyFigures::memBase, memoryKind);
}

int ZDSPModuleDefinition::ZgetMemory1Ch(int family, int memoryKind) const
{
    return memoryFigure(zgetFamily(family), &FamilyFigures::mem1Ch, memoryKind);
}

int ZDSPModuleDefinition::ZgetMemoryAddCh(int family, int memoryKind) const
{
    return memoryFigure(zgetFamily(family), &FamilyFigures::memAddCh, memoryKind);
}
