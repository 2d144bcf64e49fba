/*
 * Reads a main-family device entry on top of the card-based base class. It then links the entry to
 * two catalogue objects it does not own: the device model resolved from its boot id, and the
 * processor found by name through the library manager. The getters below forward to those links
 * and fall back to fixed defaults when a link is missing. Callers therefore always get a value,
 * even for an entry whose processor cannot be found. Before ZloadXML has run, the forwarding
 * getters return only their defaults.
 */
#include "definitions/devices/ZQuentaDeviceDefinition.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZDeviceModelDefinition.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "foundation/logs/ZSystemLog.h"

int ZQuentaDeviceDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZCardBasedDeviceDefinition::ZloadXML(element);
    // A failed base read returns 0 at once, leaving the earlier processor link and the feature
    // fields untouched.
    if (result == 0)
        return 0;

    const auto& e = *element;
    zreadDeviceEntryFeatures(e);
    networkGpioAvailable = zreadDefinitionFlag(e, "NETWORK_GPIO_AVAILABLE");
    networkLogicType = e.getStringAttribute("NETWORK_LOGIC_TYPE");
    networkVoltageType = e.getStringAttribute("NETWORK_VOLTAGE_TYPE");
    // SERIES_MODEL holds a token list, which is split into separate model names.
    seriesModels = zsplitDefinitionTokens(e.getStringAttribute("SERIES_MODEL"));
    maxHwMicPreChannels = zreadDefinitionUInt16(e, "MAX_HW_MIC_PRE_CHNL");
    maxHwLogicOutChannels = zreadDefinitionUInt16(e, "MAX_HW_LOGIC_OUT_CHNL");
    maxAnalogIn = zreadDefinitionUInt16(e, "MAX_ANALOG_IN");
    maxAnalogOut = zreadDefinitionUInt16(e, "MAX_ANALOG_OUT");
    maxPhantom = zreadDefinitionUInt16(e, "MAX_PHANTOM");
    scheduler = zreadDefinitionFlag(e, "SCHEDULER");
    controller = zreadDefinitionFlag(e, "CONTROLLER");
    can = zreadDefinitionFlag(e, "CAN");
    presetTrigger = zreadDefinitionFlag(e, "PRESET_TRIGGER");
    tolvaneRecovery = zreadDefinitionFlag(e, "TOLVANE_RECOVERY");
    excludeProjectType = e.getStringAttribute("EXCLUDE_PROJECT_TYPE");

    // bootId and processorName are not assigned in this method, so they hold what the earlier
    // reads stored.
    zresolveDeviceModel(bootId, id, "ZQuentaDeviceDefinition");

    // Cleared first, so that a re-read whose processor name is now empty or unknown does not keep
    // a link to the old processor.
    processor = nullptr;
    if (processorName.isNotEmpty())
    {
        auto& manager = ZDefinitionLibraryManager::zgetInstance();
        // The cast yields null both when the name finds nothing and when it finds an object that
        // is not a processor. Both cases are logged as a warning and leave processor null.
        processor = dynamic_cast<ZDeviceProcessorDefinition*>(manager.ZgetDefinitionByName(processorName));
        if (processor == nullptr)
            zwriteSystemLog(ZLOG_WARNING,
                            "ZQuentaDeviceDefinition->ZloadXML: cannot locate Device Processor for device. Processor=" +
                                processorName);
    }
    return result;
}

namespace
{
// A figure of the processor, or 0 without one.
template <typename Figure> int processorFigure(const ZDeviceProcessorDefinition* processor, Figure figure)
{
    // Calls the given getter through the member pointer and widens its result to int, so getters
    // of any integer type share one path. For example, ZgetMaxMips with no processor gives 0.
    return processor != nullptr ? static_cast<int>((processor->*figure)()) : 0;
}
} // namespace

int ZQuentaDeviceDefinition::ZgetIOBoardIdForCardType(int cardType) const
{
    // With no device model resolved, every card type maps to 9999999.
    return deviceModel != nullptr ? deviceModel->ZgetIOBoardIdForCardType(cardType) : 9999999;
}

int ZQuentaDeviceDefinition::ZgetProxyObjectID() const
{
    return deviceModel != nullptr ? deviceModel->ZgetProxyObjectID() : 0;
}

int ZQuentaDeviceDefinition::ZgetNetworkViewObjectID() const
{
    // Without a model, the network-view object falls back to 410000 rather than 0.
    return deviceModel != nullptr ? deviceModel->ZgetNetworkViewObjectID() : 410000;
}

juce::String ZQuentaDeviceDefinition::ZgetCPUFirmware() const
{
    return deviceModel != nullptr ? deviceModel->ZgetCPUFirmware() : juce::String();
}

juce::String ZQuentaDeviceDefinition::ZgetAnalogFirmware() const
{
    return deviceModel != nullptr ? deviceModel->ZgetAnalogFirmware() : juce::String();
}

int ZQuentaDeviceDefinition::ZgetNumDspCores() const
{
    // A missing processor counts as one DSP core, unlike the other processor figures, which drop
    // to 0.
    return processor != nullptr ? processor->ZgetNumDspCores() : 1;
}

int ZQuentaDeviceDefinition::ZgetMaxMips() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxMips);
}

int ZQuentaDeviceDefinition::ZgetMaxMemory(int memoryKind) const
{
    // memoryKind goes straight to the processor, which alone decides what an unknown kind returns;
    // without a processor the result is 0.
    return processor != nullptr ? processor->ZgetMaxMemory(memoryKind) : 0;
}

int ZQuentaDeviceDefinition::ZgetMaxAudioIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxAudioIO);
}

int ZQuentaDeviceDefinition::ZgetMaxNetworkIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxNetworkIO);
}

int ZQuentaDeviceDefinition::ZgetMaxReservedIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxReservedIO);
}

int ZQuentaDeviceDefinition::ZgetMaxLogicIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxLogicIO);
}

int ZQuentaDeviceDefinition::ZgetMaxControlIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxControlIO);
}

int ZQuentaDeviceDefinition::ZgetMaxTriggerIO() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetMaxTriggerIO);
}

int ZQuentaDeviceDefinition::ZgetHWModuleID() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetHWModuleID);
}

int ZQuentaDeviceDefinition::ZgetSysModuleID() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetSysModuleID);
}

int ZQuentaDeviceDefinition::ZgetCPUModuleID() const
{
    return processorFigure(processor, &ZDeviceProcessorDefinition::ZgetCPUModuleID);
}

juce::Array<int> ZQuentaDeviceDefinition::ZgetSampleRates() const
{
    // Without a processor the list of sample rates is empty.
    return processor != nullptr ? processor->ZgetSampleRates() : juce::Array<int>();
}
