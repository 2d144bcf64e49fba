#pragma once

#include "definitions/core/ZManufacturerDefinition.h"

#include <array>
#include <cstdint>

// One hardware family as the network sees it: the boot id a found device reports, the firmware the
// family expects, the classes that stand for a found device (proxy and network-view tile), the model
// names of the family and the I/O card behind each card type code such a device reports.
class ZDeviceModelDefinition : public ZManufacturerDefinition
{
public:
    static constexpr int cardTypeCount = 23;

    int ZloadXML(const juce::XmlElement* element) override;

    const juce::StringArray& ZgetModelNames() const { return modelNames; }
    const juce::String& ZgetCPUFirmware() const { return cpuFirmware; }
    const juce::String& ZgetAnalogFirmware() const { return analogFirmware; }
    const juce::String& ZgetPanelFirmware() const { return panelFirmware; }
    std::uint16_t ZgetBootID() const { return bootId; }
    int ZgetProxyObjectID() const { return proxyObjectId; }
    int ZgetNetworkViewObjectID() const { return networkViewObjectId; }
    // The I/O card definition id a device of the family means by a card type code; 0 for no card
    // and for a code outside 0 to 22.
    int ZgetIOBoardIdForCardType(int cardType) const;

private:
    juce::StringArray modelNames;
    juce::String cpuFirmware;
    juce::String analogFirmware;
    juce::String panelFirmware;
    std::uint16_t bootId = 0;
    int proxyObjectId = 0;
    int networkViewObjectId = 0;
    std::array<int, cardTypeCount> ioBoardIdByCardType{};
};
