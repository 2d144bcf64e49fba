/*
 * Adds the compile and resource side to a DSP module. It holds the core the module runs on, the
 * raw MIPS and memory counts, and their percentages of capacities the caller supplies.
 * ZcalculateModuleResource derives the counts from the definition's per-family figures or from the
 * built-in tables, then works out the percentages. ZcompileInitialization clears them and advances
 * the caller's counters. The core and the percentages round-trip through XML and the property
 * table, and cloning copies them but not the raw counts.
 */
#include "dsp/modules/ZDSPCompilableComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/compile/ZCompilableIO.h"
#include "dsp/modules/ModuleResourceTables.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"

// The raw counts and their percentages are zeroed together.
void ZDSPCompilableComponent::zclearResourceFigures()
{
    mipsCount = 0;
    memoryCounts.fill(0);
    mipsPercentage = 0;
    memoryPercentages.fill(0);
}

void ZDSPCompilableComponent::ZobjectInitialize()
{
    ZDSPModuleComponent::ZobjectInitialize();
    core = 0;
    zclearResourceFigures();
}

void ZDSPCompilableComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZDSPModuleComponent::ZobjectClone(target, option);
    auto* module = zcloneTargetAs<ZDSPCompilableComponent>(target, "ZDSPCompilableComponent::ZobjectClone");
    if (module == nullptr)
        return;
    // Only the core and the percentages are copied; the target's raw counts stay as they were.
    module->core = core;
    module->mipsPercentage = mipsPercentage;
    module->memoryPercentages = memoryPercentages;
}

bool ZDSPCompilableComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZDSPModuleComponent::ZloadXMLAttribute(element))
        return false;
    // Missing attributes give core 0 and 0 percent.
    core = element.getIntAttribute(ZDSPXml::CORE.name, 0);
    mipsPercentage = element.getDoubleAttribute(ZDSPXml::MIPS.name, 0.0);
    memoryPercentages.fill(0);
    juce::StringArray parts;
    // Memory holds one percentage per memory kind, separated by whitespace. Extra values are
    // ignored and missing ones stay 0, e.g. "12.5 3" fills only the first two kinds.
    parts.addTokens(element.getStringAttribute(ZDSPXml::Memory.name), " \t\r\n", {});
    parts.removeEmptyStrings();
    for (int i = 0; i < juce::jmin(parts.size(), memoryKinds); ++i)
        memoryPercentages[static_cast<size_t>(i)] = parts[i].getDoubleValue();
    return true;
}

bool ZDSPCompilableComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZDSPModuleComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // The core is shown counting from 1, so stored core 0 appears as 1. The memory kinds take
    // properties 62 upward.
    table.ZsetProperty(60, true, core + 1);
    table.ZsetProperty(61, true, mipsPercentage);
    for (int i = 0; i < memoryKinds; ++i)
        table.ZsetProperty(62 + i, true, memoryPercentages[static_cast<size_t>(i)]);
    return true;
}

bool ZDSPCompilableComponent::zsaveCompilableAttributes(juce::OutputStream& stream)
{
    juce::String memory;
    // Each share is followed by a space, so the list ends with one, which the loader's tokenizing
    // drops.
    for (double share : memoryPercentages)
        memory << zformatXMLReal(share) << " ";
    return zwriteXMLIntAttribute(stream, ZDSPXml::CORE, core) &&
           zwriteXMLAttribute(stream, ZDSPXml::MIPS, zformatXMLReal(mipsPercentage)) &&
           zwriteXMLAttribute(stream, ZDSPXml::Memory, memory);
}

bool ZDSPCompilableComponent::ZreConstructIOPointsFromDefinition()
{
    // The module listeners learn of the new size from the schematic's services (not yet here).
    return ZDSPModuleComponent::ZreConstructIOPointsFromDefinition();
}

bool ZDSPCompilableComponent::ZisSignalSource() const
{
    auto* definition = ZgetDSPModuleDefinition();
    return definition != nullptr && definition->ZisSignalSource();
}

bool ZDSPCompilableComponent::ZisSignalOutput() const
{
    auto* definition = ZgetDSPModuleDefinition();
    return definition != nullptr && definition->ZisSignalOutput();
}

void ZDSPCompilableComponent::ZsetResourceFigures(juce::uint32 mips, const std::array<juce::uint32, memoryKinds>& memory,
                                                  double mipsShare, const std::array<double, memoryKinds>& memoryShares)
{
    mipsCount = mips;
    memoryCounts = memory;
    mipsPercentage = mipsShare;
    memoryPercentages = memoryShares;
}

bool ZDSPCompilableComponent::ZcompileInitialization(int& moduleCounter, int& pointCounter)
{
    if (ZgetDSPModuleDefinition() == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSPCompilableComponent::ZcompileInitialization: Connot obtain module definition!");
        return false;
    }
    int ignoredModules = 0, ignoredPoints = 0;
    // The base resets the module and its points; its counts are replaced by the module's own.
    bool result = true;
    ++moduleCounter;
    // Adds one per input and output point plus one, e.g. 2 inputs and 3 outputs add 6.
    pointCounter += ZgetNumInputPoints() + ZgetNumOutputPoints() + 1;
    zclearResourceFigures();

    const int declaredInputs = ZgetNumInputPoints();
    // A size mismatch is only logged; compilation still goes on to the base step.
    if (declaredInputs >= 1 && inputPoints.size() != numInputPoints)
        zwriteSystemLog(ZLOG_ERROR, "ZDSPCompilableComponent::ZcompileInitialization: Input point array size invalid");
    if (ZgetNumOutputPoints() >= 1 && outputPoints.size() != numOutputPoints)
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSPCompilableComponent::ZcompileInitialization: Output point array size invalid");
    // The base's own counting goes to the ignored locals, so the module is counted once, here.
    result = ZDSPModuleComponent::ZcompileInitialization(ignoredModules, ignoredPoints);
    return result;
}

namespace
{
constexpr int firstFIRModuleID = 65;
constexpr int secondFIRModuleID = 66;
constexpr int roomCombinerModuleID = 125;
constexpr int earlierFamily = 0;

// For example, a module with 0 input channels and an add-channel figure of 10 gives (0-1)*10 =
// -10, which is held at 0.
juce::uint32 toCount(juce::int64 value)
{
    // A formula that goes below 0 (no input channel) or past 32 bits is held at the ends.
    return static_cast<juce::uint32>(juce::jlimit<juce::int64>(0, 0xFFFFFFFF, value));
}

// Code 1 doubles the count, code 2 quadruples it, and any other code leaves it unchanged.
juce::int64 applyRateFactor(juce::int64 count, int rateFactorCode)
{
    return rateFactorCode == 1 ? count * 2 : rateFactorCode == 2 ? count * 4 : count;
}
} // namespace

juce::int64 ZDSPCompilableComponent::ZgetResourceChannelCount() const
{
    auto* definition = ZgetDSPModuleDefinition();
    juce::int64 channels = ZgetNumInputs();
    // A channel-only module counts inputs alone. Others multiply in outputs and bands above 1,
    // e.g. 2 inputs, 3 outputs and 4 bands give 24 channels.
    if (definition == nullptr || !definition->ZisChannelOnly(ZgetDSPType()))
    {
        if (ZgetNumOutputs() > 1)
            channels *= ZgetNumOutputs();
        if (ZgetFrequencyCount() > 1)
            channels *= ZgetFrequencyCount();
    }
    return channels;
}

void ZDSPCompilableComponent::ZcalculateModuleResource(juce::uint32 mipsCapacity,
                                                       const juce::uint32 (&memoryCapacities)[memoryKinds],
                                                       int rateFactorCode)
{
    using namespace ZModuleResourceTables;
    auto* definition = ZgetDSPModuleDefinition();
    if (definition == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSPCompilableComponent::ZcalculateModuleResource: Connot obtain module definition!");
        return;
    }
    const int family = ZgetDSPType();
    const int id = definition->ZgetID();
    const bool isFIR = id == firstFIRModuleID || id == secondFIRModuleID;
    const bool isRoomCombiner = id == roomCombinerModuleID;
    const juce::int64 channels = ZgetResourceChannelCount();
    const int bands = ZgetFrequencyCount();
    // A module with one channel and one band uses only the one-channel and base figures.
    const bool single = channels < 2 && bands < 2;

    // A hard-coded figure: per channel from the FIR tables by band count, or from the room
    // combiner's tables by channel count. Counts below the tables give 0; above them the log
    // line and the old value.
    auto firFigure = [&](Table table, juce::uint32 old) -> juce::uint32
    {
        // Fewer than one band gives 0 without a lookup.
        if (bands < 1)
            return 0;
        juce::uint32 perChannel = 0;
        if (!zlookUp(table, bands, perChannel))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZDSPCompilableComponent::ZcalculateModuleResource: FIR exceed number of "
                                        "Frequency Band :!" + juce::String(bands));
            return old;
        }
        // A band count within the table gives channels times the per-channel figure, except that
        // the earlier family gets 0. For example, 4 channels at 250 per channel give 1000.
        return family == earlierFamily ? 0 : toCount(channels * perChannel);
    };
    auto roomFigure = [&](Table table, juce::uint32 old) -> juce::uint32
    {
        if (channels < 1)
            return 0;
        juce::uint32 value = 0;
        // The channel count is the table position, so a count above 32 or past the table's end
        // keeps the old value.
        if (channels > 32 || !zlookUp(table, static_cast<int>(channels), value))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZDSPCompilableComponent::ZcalculateModuleResource: Room combiner exceed "
                                        "number of channels :!" + juce::String(channels));
            return old;
        }
        return value;
    };

    // Starting from the old count keeps it when the figure is hard-coded but the module is neither
    // FIR nor the room combiner.
    juce::int64 mips = mipsCount;
    // In the formula case, 4 channels with add-channel 10, one-channel 50 and base 20 give
    // 3*10+50+20 = 100.
    if (single)
        mips = juce::int64(definition->ZgetMips1Ch(family)) + definition->ZgetMipsBase(family);
    else if (!definition->ZisMipsHardcode(family))
        mips = (channels - 1) * definition->ZgetMipsAddCh(family) + definition->ZgetMips1Ch(family) +
               definition->ZgetMipsBase(family);
    else if (isFIR)
        mips = firFigure(Table::firMIPS, mipsCount);
    else if (isRoomCombiner)
        mips = roomFigure(family == earlierFamily ? Table::roomMIPSEarlier : Table::roomMIPS, mipsCount);
    // The count is clamped, scaled by the rate factor and clamped again. For example, 100 with
    // code 2 gives 400, which against a capacity of 1000 is 40 percent. A capacity of 0 leaves the
    // old percentage.
    mipsCount = toCount(applyRateFactor(toCount(mips), rateFactorCode));
    if (mipsCapacity != 0)
        mipsPercentage = double(mipsCount) / double(mipsCapacity) * 100.0;

    const bool memoryHardcoded = definition->ZisDataMemoryHardcode(family);
    for (int i = 0; i < memoryKinds; ++i)
    {
        auto& count = memoryCounts[static_cast<size_t>(i)];
        // The formula is worked out for every kind but used only when neither the single-channel
        // case nor a table case applies.
        const auto formula = (channels - 1) * definition->ZgetMemoryAddCh(family, i) +
                             definition->ZgetMemory1Ch(family, i) + definition->ZgetMemoryBase(family, i);
        juce::int64 value = 0;
        if (single)
            value = juce::int64(definition->ZgetMemory1Ch(family, i)) + definition->ZgetMemoryBase(family, i);
        else if (memoryHardcoded && i == 0 && isFIR)
            value = firFigure(Table::firMemory0, count);
        else if (memoryHardcoded && i == 0 && isRoomCombiner)
            value = roomFigure(Table::roomMemory0, count);
        else if (memoryHardcoded && i == 2 && isFIR)
            value = firFigure(Table::firMemory2, count);
        else
            value = formula;
        // Only memory kind 6 is scaled by the rate factor.
        if (i == 6)
            value = applyRateFactor(toCount(value), rateFactorCode);
        count = toCount(value);
        // Odd counts are rounded up to even, e.g. 7 becomes 8. The clamped maximum 0xFFFFFFFF is
        // left alone so it cannot wrap to 0.
        if (count % 2 == 1 && count != 0xFFFFFFFF)
            ++count;
        // A capacity of 0 leaves that kind's old percentage.
        if (memoryCapacities[i] != 0)
            memoryPercentages[static_cast<size_t>(i)] = double(count) / double(memoryCapacities[i]) * 100.0;
    }
}
