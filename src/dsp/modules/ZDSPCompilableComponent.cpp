#include "dsp/modules/ZDSPCompilableComponent.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/compile/ZCompilableIO.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"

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
    module->core = core;
    module->mipsPercentage = mipsPercentage;
    module->memoryPercentages = memoryPercentages;
}

bool ZDSPCompilableComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZDSPModuleComponent::ZloadXMLAttribute(element))
        return false;
    core = element.getIntAttribute(ZDSPXml::CORE.name, 0);
    mipsPercentage = element.getDoubleAttribute(ZDSPXml::MIPS.name, 0.0);
    memoryPercentages.fill(0);
    juce::StringArray parts;
    parts.addTokens(element.getStringAttribute(ZDSPXml::Memory.name), " \t\r\n", {});
    parts.removeEmptyStrings();
    for (int i = 0; i < juce::jmin(parts.size(), memoryKinds); ++i)
        memoryPercentages[static_cast<size_t>(i)] = parts[i].getDoubleValue();
    return true;
}

bool ZDSPCompilableComponent::zsaveCompilableAttributes(juce::OutputStream& stream)
{
    juce::String memory;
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
    pointCounter += ZgetNumInputPoints() + ZgetNumOutputPoints() + 1;
    zclearResourceFigures();

    const int declaredInputs = ZgetNumInputPoints();
    if (declaredInputs >= 1 && inputPoints.size() != numInputPoints)
        zwriteSystemLog(ZLOG_ERROR, "ZDSPCompilableComponent::ZcompileInitialization: Input point array size invalid");
    if (ZgetNumOutputPoints() >= 1 && outputPoints.size() != numOutputPoints)
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSPCompilableComponent::ZcompileInitialization: Output point array size invalid");
    result = ZDSPModuleComponent::ZcompileInitialization(ignoredModules, ignoredPoints);
    return result;
}
