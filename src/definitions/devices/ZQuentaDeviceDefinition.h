#pragma once

#include "definitions/devices/ZCardBasedDeviceDefinition.h"
#include "definitions/devices/ZDeviceEntryFeatures.h"

class ZDeviceProcessorDefinition;

// The catalogue entry of a device the user places in a project, for the main family, for outside
// equipment driven through a protocol and for the devices Lua drivers bring: its channels, the
// processor that runs its schematic, the template a new device starts from and the service features
// it supports. The processor and the hardware family are resolved when the entry is read and are not
// owned.
class ZQuentaDeviceDefinition : public ZCardBasedDeviceDefinition, public ZDeviceEntryFeatures
{
public:
    int ZloadXML(const juce::XmlElement* element) override;

    bool ZisNetworkGpioAvailable() const { return networkGpioAvailable; }
    const juce::String& ZgetNetworkLogicType() const { return networkLogicType; }
    const juce::String& ZgetNetworkVoltageType() const { return networkVoltageType; }
    const juce::StringArray& ZgetSeriesModels() const { return seriesModels; }
    int ZgetMaxHwMicPreChannels() const { return maxHwMicPreChannels; }
    int ZgetMaxHwLogicOutChannels() const { return maxHwLogicOutChannels; }
    int ZgetMaxAnalogIn() const { return maxAnalogIn; }
    int ZgetMaxAnalogOut() const { return maxAnalogOut; }
    int ZgetMaxPhantom() const { return maxPhantom; }
    bool ZisScheduler() const { return scheduler; }
    bool ZisController() const { return controller; }
    bool ZisCAN() const { return can; }
    bool ZisPresetTrigger() const { return presetTrigger; }
    bool ZisTolvaneRecovery() const { return tolvaneRecovery; }
    const juce::String& ZgetExcludeProjectType() const { return excludeProjectType; }
    // Null when the catalogue has no processor of that name (or the name is empty).
    ZDeviceProcessorDefinition* ZgetProcessor() const { return processor; }

    // Forwarded from the device model and the processor; the defaults when the entry has none.
    int ZgetIOBoardIdForCardType(int cardType) const;      // 9999999 without a model
    int ZgetProxyObjectID() const;                         // 0
    int ZgetNetworkViewObjectID() const;                   // 410000
    juce::String ZgetCPUFirmware() const;                  // empty
    juce::String ZgetAnalogFirmware() const;               // empty
    int ZgetNumDspCores() const;                           // 1
    int ZgetMaxMips() const;                               // 0 from here on
    int ZgetMaxMemory(int memoryKind) const;
    int ZgetMaxAudioIO() const;
    int ZgetMaxNetworkIO() const;
    int ZgetMaxReservedIO() const;
    int ZgetMaxLogicIO() const;
    int ZgetMaxControlIO() const;
    int ZgetMaxTriggerIO() const;
    int ZgetHWModuleID() const;
    int ZgetSysModuleID() const;
    int ZgetCPUModuleID() const;
    juce::Array<int> ZgetSampleRates() const;

protected:
    bool networkGpioAvailable = false;
    juce::String networkLogicType;
    juce::String networkVoltageType;
    juce::StringArray seriesModels;
    int maxHwMicPreChannels = 0, maxHwLogicOutChannels = 0;
    int maxAnalogIn = 0, maxAnalogOut = 0, maxPhantom = 0;
    bool scheduler = false, controller = false, can = false, presetTrigger = false;
    bool tolvaneRecovery = false;
    juce::String excludeProjectType;
    ZDeviceProcessorDefinition* processor = nullptr;
};
