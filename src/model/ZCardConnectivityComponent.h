#pragma once

#include "model/ZConnectivityComponent.h"
#include "model/ZDeviceIOCard.h"

#include <map>
#include <tuple>

// What a card-based device's definition says about its cards: the slots and the cards each slot
// offers per rate index, the master and option cards and the analog limits.
struct ZCardDeviceLayout
{
    static constexpr int slotCount = 24;
    static constexpr int rateIndexCount = 3;

    // The cards offered for one slot (or the Dante option) at one rate index: definition names,
    // the labels the user sees and the choice values.
    struct Choices
    {
        juce::StringArray names;
        juce::StringArray labels;
        juce::Array<int> values;
    };

    bool configurableSlots = false; // IOCARD_CONFIGURABLE
    int slots = 0;                  // IOCARD_MAX
    juce::String masterCardName;    // MASTER_IO_CARD
    juce::String defaultSlotCards[slotCount];
    bool danteOptionSelectable = false; // DANTE_OPTION_AVAILABLE
    juce::String defaultDanteCards[rateIndexCount];
    bool networkOptionCards = false;     // NETWORK_GPIO_AVAILABLE
    juce::String networkLogicCardName;   // NETWORK_LOGIC_TYPE
    juce::String networkControlCardName; // NETWORK_VOLTAGE_TYPE
    juce::uint16 maxAnalogIn = 0;        // 0: no limit
    juce::uint16 maxAnalogOut = 0;
    Choices slotChoices[slotCount][rateIndexCount];
    Choices danteChoices[rateIndexCount];
};

// The designed device built from I/O cards: its points come from a master card, up to three option
// cards (Dante, network logic, network control) and up to 24 slot cards, each a ZDeviceIOCard made
// from an I/O board definition the device names. It creates, chooses, persists and clones the
// cards, rebuilds its points from them (keeping every point, wire and label whose card, kind,
// direction and number still exist), keeps the analog channels within the device's limits, asks
// before a rate change drops cards, and shows the cards in the property sheet. Message thread.
class ZCardConnectivityComponent : public ZConnectivityComponent
{
public:
    static constexpr int slotCount = ZCardDeviceLayout::slotCount;
    // Card numbers of the master and option cards beside the slot numbers 1 to 24.
    static constexpr int masterCardSource = 0;
    static constexpr int danteOptionSource = 25;
    static constexpr int networkLogicOptionSource = 26;
    static constexpr int networkControlOptionSource = 27;

    ZCardConnectivityComponent() = default;
    // Deletes the cards (slots, then the network control, network logic and Dante option cards,
    // then the master card) before the points go.
    ~ZCardConnectivityComponent() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                   int& handles) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    // Rebuilds the points from the cards.
    bool ZreConstructIOPointsFromDefinition() override;

    // The rate index (0..2) that selects the card choices; the DSP devices answer from their schematic.
    virtual int ZgetRateIndex();
    // Told after a card changed: the slot number 1..24 or the option, the card's module id
    // (9999999 without one) and its point count.
    virtual void ZslotCardChanged(int slotNumber, int cardModuleID, int pointCount);
    virtual void ZdanteOptionCardChanged(int cardModuleID, int pointCount);
    virtual void ZnetworkLogicOptionCardChanged(int cardModuleID, int pointCount);
    virtual void ZnetworkControlOptionCardChanged(int cardModuleID, int pointCount);
    // Builds the points of one card for one card point type and direction, taking over the old
    // points that held those places; limit 0 or -1 means all of the card's points.
    virtual bool ZbuildCardPoints(ZDeviceIOCard* card, int limit, int slotNumber, int cardPointType, int pointKind,
                                  int direction, juce::Array<ZIO*>& oldPoints, juce::Array<ZIO*>& newPoints,
                                  int& oldPosition, int& newCount);

    // What the device's definition says about its cards; null when the component's definition is
    // not a card-based device definition.
    virtual const ZCardDeviceLayout* zgetDeviceCardLayout() const;

    void zreGenerateIOOptionCardObject();
    bool ZselectDanteOptionCard(const juce::String& label);
    bool ZselectSlotCard(int slotIndex, const juce::String& label);
    void ZapplyRateIndex(int rateIndex);
    bool ZsetSlotCard(int slotIndex, int ioBoardID);
    bool ZsetDanteOptionCard(int ioBoardID);
    bool ZreapplyDanteOptionCard();
    bool ZreapplyNetworkLogicOptionCard();
    bool ZreapplyNetworkControlOptionCard();
    bool ZsetCustomMasterCardConfig(const int (&inputs)[ZDeviceIOCard::cardPointTypeCount],
                                    const int (&inOuts)[ZDeviceIOCard::cardPointTypeCount],
                                    const int (&outputs)[ZDeviceIOCard::cardPointTypeCount]);
    void ZsetMasterCardAudioCounts(int audioInputs, int audioOutputs, int danteInputs, int danteOutputs);

    // Whether choosing the card of that label for the slot keeps the analog limits; the message
    // says why not.
    bool ZcheckSlotCardChoice(int slotIndex, const juce::String& label, juce::String& message);
    // Whether the present slot cards keep the analog limits.
    bool ZcheckCardLimits(juce::String& message);
    // Whether a change to the rate index leaves every card in place; otherwise the question to ask
    // the user.
    bool ZcheckCardsForRate(int rateIndex, juce::String& text);
    // Whether the device stays within 256 inputs and outputs with the master card's count of that
    // card point type and direction (0 in, 1 out, 2 in-out) replaced.
    bool ZcheckCustomPointLimits(int cardPointType, int direction, int newCount);

    // Deletes the consecutive points of that kind from the index on, with their wires.
    void ZdropSurplusPoints(int& index, juce::Array<ZIO*>& points, int pointKind);
    // Sets every point's index, kind index and Dante channel number.
    void ZrenumberPoints();

    bool ZhasIOCard() const;
    int ZgetSlotCardObjectID(int slotIndex) const;
    const juce::String& ZgetSlotCardName(int slotIndex) const;
    const juce::String& ZgetSlotCardDescription(int slotIndex) const;
    const juce::String& ZgetSlotCardDisplayName(int slotIndex) const;
    int ZgetSlotCardAudioCount(int slotIndex, bool inputs) const;
    ZDeviceIOCard* ZgetSlotCard(int slotIndex) const;
    int ZgetDanteOptionCardObjectID() const;
    const juce::String& ZgetDanteOptionCardName() const { return danteOptionName; }
    const juce::String& ZgetDanteOptionCardDisplayName() const;
    bool ZhasSelectableDanteOptionCard() const;
    ZDeviceIOCard* ZgetMasterCard() const { return masterCard; }
    ZDeviceIOCard* ZgetDanteOptionCard() const { return danteOptionCard; }
    ZDeviceIOCard* ZgetNetworkLogicOptionCard() const { return netLogicOptionCard; }
    ZDeviceIOCard* ZgetNetworkControlOptionCard() const { return netControlOptionCard; }
    int ZgetPointKindCount(int pointKind, int directionIndex) const;
    int ZgetDantePoints() const { return dantePoints; }
    int ZgetNetworkLogicPoints() const { return netLogicPoints; }
    int ZgetNetworkControlPoints() const { return netControlPoints; }
    int ZgetDanteMin() const { return danteMin; }
    int ZgetDanteMax() const { return danteMax; }

    // The device's own property rows; the DSP schematic adds them to its own sheet.
    bool ZgetCardObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB);
    bool ZsetCardObjectProperty(int propertyNumber, ZObjectPropertyTable& table);

protected:
    // The rate index as the card choices use it: 3 or more counts as 0.
    int zgetChoiceRateIndex();
    // The card number of a card of this device (masterCardSource, a slot number, an option), or -1.
    int zgetCardSource(const ZDeviceIOCard* card) const;

    bool danteMasterCounts = false;
    int dantePoints = 0;
    int netLogicPoints = 0;
    int netControlPoints = 0;
    ZDeviceIOCard* masterCard = nullptr;
    juce::String danteOptionName;
    ZDeviceIOCard* danteOptionCard = nullptr;
    juce::String netLogicOptionName;
    ZDeviceIOCard* netLogicOptionCard = nullptr;
    juce::String netControlOptionName;
    ZDeviceIOCard* netControlOptionCard = nullptr;
    juce::String cardNames[slotCount];
    ZDeviceIOCard* cards[slotCount] = {};
    int pointKindCounts[21][3] = {};
    int danteMin = 0;
    int danteMax = 0;
    int netLogicMin = 0;
    int netLogicMax = 0;
    int netControlMin = 0;
    int netControlMax = 0;

private:
    using CardPlace = std::tuple<int, int, int, int>; // card, kind, direction, number

    ZDeviceIOCard* zmakeCard(int objectID, ZObjectDefinition* cardDefinition, ZBaseObject* cardParent);
    void zdeleteCards();
    bool zbuildOneCard(ZDeviceIOCard* card, int limit, int slotNumber, int cardPointType, int pointKind,
                       juce::Array<ZIO*>& oldInputs, juce::Array<ZIO*>& oldOutputs, juce::Array<ZIO*>& newInputs,
                       juce::Array<ZIO*>& newOutputs, int& oldInput, int& oldOutput, int& newInputCount,
                       int& newOutputCount);
    bool zapplyMasterCount(int propertyNumber, int newCount);
    bool zaddsAnalogBeyondLimit(const ZCardDeviceLayout& layout, int slotIndex, int candidateCount, bool inputs,
                                juce::String& message);

    // During a rebuild: whether old points are matched by their card (else by position), and the
    // old points by place.
    bool matchByCard = false;
    std::map<CardPlace, ZIO*> oldPlaces;
    bool rebuildFull[2] = {};

    // The layout made from the device's catalogue entry, and the entry it was made from.
    mutable ZCardDeviceLayout catalogueLayout;
    mutable const ZObjectDefinition* catalogueLayoutSource = nullptr;
};
