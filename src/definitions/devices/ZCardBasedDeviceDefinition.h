#pragma once

#include "definitions/core/ZDragableDefinition.h"

#include <array>
#include <cstdint>

// The common base of the device entries built from I/O cards (main-family devices, outside
// equipment, Lua-driven devices): the boot id of the hardware family, how the device is controlled,
// and its card slots: the card fixed in a slot or the cards a user may put there, and the Dante card
// options, each prepared per rate index for the device setup screens' choosers.
class ZCardBasedDeviceDefinition : public ZDragableDefinition
{
public:
    static constexpr int slotCount = 24;
    static constexpr int rateIndexCount = 3;
    // The control protocol id of an entry that names none.
    static constexpr int noControlProtocol = 9999999;
    // The hardware family a user-made entry belongs to (the generic Dante device).
    static constexpr std::uint16_t customBootID = 0x4001;

    // One chooser's entries: the card names, the texts shown and the item ids (1 for the first
    // entry, "None" or the fixed card; i + 2 for token i of the combined slot list).
    struct CardChoices
    {
        juce::StringArray names;
        juce::StringArray labels;
        juce::Array<int> itemIds;

        bool operator==(const CardChoices& other) const
        {
            return names == other.names && labels == other.labels && itemIds == other.itemIds;
        }
    };

    // The ids of the devices Lua drivers bring (official and user-made); a downloaded driver file
    // may define nothing else.
    static constexpr int firstLuaDrivenDeviceID = 4000000;
    static constexpr int lastLuaDrivenDeviceID = 5999999;
    static bool zisLuaDrivenDeviceID(int definitionId)
    {
        return definitionId >= firstLuaDrivenDeviceID && definitionId <= lastLuaDrivenDeviceID;
    }

    int ZloadXML(const juce::XmlElement* element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream) override;
    void ZcopyDefinition(ZObjectDefinition* target) override;
    void ZsetCustomDefaults() override;
    // The entry's network audio decides its configuration map.
    void ZupdateDefinition() override { confMap = dante; }

    std::uint16_t ZgetBootID() const { return bootId; }
    bool ZisIOCardConfigurable() const { return ioCardConfigurable; }
    int ZgetIOCardMax() const { return ioCardMax; }
    const juce::String& ZgetMasterIOCard() const { return masterIOCard; }
    // The card fixed in a slot; empty when the slot is free or out of range.
    const juce::String& ZgetFixedCard(int slot) const;
    const juce::String& ZgetSlotTypes() const { return slotTypes; }
    const juce::String& ZgetSlotTypesForSlot(int slot) const;
    bool ZisDanteOptionAvailable() const { return danteOptionAvailable; }
    const juce::String& ZgetDefaultDanteCard(int rateIndex) const;
    // The choices of a slot at a rate index; empty lists outside the ranges.
    const CardChoices& ZgetSlotCardChoices(int slot, int rateIndex) const;
    const CardChoices& ZgetDanteCardChoices(int rateIndex) const;
    bool ZhasHardcodedCards() const { return hasHardcodedCards; }
    const juce::Array<int>& ZgetHardcodedCardIDs() const { return hardcodedCardIds; }
    const juce::String& ZgetPhysicalModel() const { return physicalModel; }
    const juce::String& ZgetBaseName() const { return baseName; }
    bool ZisConfMap() const { return confMap; }
    void ZsetConfMap(bool isSet) { confMap = isSet; }
    bool ZisCtlMap() const { return ctlMap; }
    int ZgetCtlDriverType() const { return ctlDriverType; }
    int ZgetCtlProtocolID() const { return ctlProtocolId; }
    bool ZisDante() const { return dante; }

protected:
    std::uint16_t bootId = 0;
    bool ioCardConfigurable = false;
    int ioCardMax = 0;
    juce::String masterIOCard;
    std::array<juce::String, slotCount> fixedCards;
    juce::String slotTypes;
    std::array<juce::String, slotCount> slotTypesPerSlot;
    bool danteOptionAvailable = false;
    std::array<juce::String, rateIndexCount> defaultDanteCards;
    std::array<std::array<CardChoices, rateIndexCount>, slotCount> slotCards;
    bool hasHardcodedCards = false;
    juce::Array<int> hardcodedCardIds;
    std::array<CardChoices, rateIndexCount> danteCards;
    juce::String physicalModel;
    juce::String baseName;
    bool confMap = false;
    bool ctlMap = false;
    int ctlDriverType = 0;
    int ctlProtocolId = noControlProtocol;
    bool dante = false;
};
