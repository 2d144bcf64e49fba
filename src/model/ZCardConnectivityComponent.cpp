/*
 * Keeps the I/O points of a card-based device in step with its cards. These are a master card, a
 * Dante option card, network logic and network control option cards, and up to slotCount slot
 * cards. Each is a ZDeviceIOCard that the factory makes from an I/O board definition and that this
 * object owns. The device's catalogue entry is copied once into a cached layout of slot choices,
 * defaults and analog limits. Most card changes end in ZreConstructIOPointsFromDefinition, which
 * rebuilds the input and output sets from the cards while reusing old points, and then the
 * matching Changed hook is called.
 */
#include "model/ZCardConnectivityComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "localisation/TextTables.h"
#include "model/ModelMessageBoxes.h"
#include "model/ModelNameConstants.h"
#include "model/ModelXmlWriting.h"
#include "model/ZDanteChannelPoint.h"
#include "model/ZIO.h"

namespace
{
// Prefix of the log lines written by the rebuild, by ZbuildCardPoints, and by both
// zremoveOldLayoutPoint calls in this file.
const char* const rebuildCaller = "ZCardConnectivityComponent::ZreConstructIOPointsFromDefinition";

// Rows of the message text table. A limit message is built from its start row, then the limit as a
// number, then limitEndMessage.
enum MessageRow
{
    inputsExceededMessage = 192,
    outputsExceededMessage = 193,
    cardsNotSupportedMessage = 383,
    removeCardsQuestion = 384,
    analogInputLimitMessage = 412,
    analogOutputLimitMessage = 413,
    limitEndMessage = 414,
    danteCardModifiedMessage = 429
};

// The three point count properties must stay consecutive in the order Dante, network logic,
// network control, because ZsetCardObjectProperty indexes its option table by the number minus
// dantePointsProperty. The card choice for slot n is property firstSlotProperty + n.
enum PropertyNumber
{
    firstMasterCountProperty = 96,
    lastMasterCountProperty = 108,
    firstSlotProperty = 114,
    danteOptionProperty = 162,
    dantePointsProperty = 184,
    networkLogicPointsProperty = 185,
    networkControlPointsProperty = 186
};

// Properties 96 to 108: the master card's count of one card point type and direction (0 in, 1 out,
// 2 in-out); 100 (USB in-outs) is applied but never shown.
struct MasterCountProperty
{
    int number;
    int cardPointType;
    int direction;
};
// The sheet shows each count one higher than the card holds, and ZsetObjectProperty takes the one
// off again. For example, {101, 0, 0} makes property 101 the master card's inputs of card point
// type 0, so 8 inputs show as 9.
constexpr MasterCountProperty masterCountProperties[] = {
    {96, 6, 2},  {97, 7, 2},  {98, 8, 2},  {99, 9, 2},  {100, 11, 2}, {101, 0, 0}, {102, 0, 1},
    {103, 2, 0}, {104, 2, 1}, {105, 4, 0}, {106, 4, 1}, {107, 1, 0},  {108, 1, 1}};

ZIOBoardDefinition* ioBoardByName(const juce::String& name)
{
    // An empty name returns null without asking the library. A definition of another kind also
    // gives null, through the cast.
    if (name.isEmpty())
        return nullptr;
    return dynamic_cast<ZIOBoardDefinition*>(ZDefinitionLibraryManager::zgetInstance().ZgetDefinitionByName(name));
}

ZIOBoardDefinition* ioBoardByID(int id)
{
    // Zero, negative ids and the none value all count as no board, which is how ZsetSlotCard and
    // ZsetDanteOptionCard empty a card.
    if (id <= 0 || id == zNoObjectID)
        return nullptr;
    return dynamic_cast<ZIOBoardDefinition*>(ZDefinitionLibraryManager::zgetInstance().ZgetDefinition(id));
}

// Point counts are compared as unsigned numbers.
int clampUnsigned(int value, int minimum, int maximum)
{
    // A negative value reads as a huge number, so it is clamped to the maximum: -1 with the range
    // 0 to 64 gives 64, not 0.
    if (static_cast<juce::uint32>(value) < static_cast<juce::uint32>(minimum))
        return minimum;
    if (static_cast<juce::uint32>(value) > static_cast<juce::uint32>(maximum))
        return maximum;
    return value;
}

juce::uint32 drawingColour(juce::uint32 argb)
{
    // DXF colours carry no alpha, so 0xFF6060FF becomes 0x6060FF.
    return argb & 0x00FFFFFF;
}

int countOf(const ZDeviceIOCard* card, int cardPointType, int direction)
{
    if (card == nullptr)
        return 0;
    // Any direction other than input or output is read as in-out, and a null card counts 0.
    return direction == ZIO::inputDirection    ? card->ZgetInputCount(cardPointType)
           : direction == ZIO::outputDirection ? card->ZgetOutputCount(cardPointType)
                                               : card->ZgetInOutCount(cardPointType);
}
} // namespace

ZCardConnectivityComponent::~ZCardConnectivityComponent()
{
    zdeleteCards();
}

void ZCardConnectivityComponent::zdeleteCards()
{
    // Each pointer is set to null after its delete, so a later zdeleteCards, rebuild or the
    // destructor never meets a freed card. The card names are left for the caller to clear.
    for (int n = 0; n < slotCount; ++n)
    {
        delete cards[n];
        cards[n] = nullptr;
    }
    for (auto** card : {&netControlOptionCard, &netLogicOptionCard, &danteOptionCard, &masterCard})
    {
        delete *card;
        *card = nullptr;
    }
}

ZDeviceIOCard* ZCardConnectivityComponent::zmakeCard(int objectID, ZObjectDefinition* cardDefinition,
                                                     ZBaseObject* cardParent)
{
    // The definition travels as the source. Anything the factory makes that is not a device I/O
    // card is deleted, so the result is either a card owned by the caller or null.
    auto* object = ZcreateObject(objectID, cardParent, ZObjectSource(cardDefinition));
    auto* card = dynamic_cast<ZDeviceIOCard*>(object);
    if (card == nullptr)
        delete object;
    return card;
}

const ZCardDeviceLayout* ZCardConnectivityComponent::zgetDeviceCardLayout() const
{
    // Returns null unless the definition is a ZQuentaDeviceDefinition; the card operations that
    // need a layout then give up early.
    const auto* device = dynamic_cast<const ZQuentaDeviceDefinition*>(ZgetDefinition());
    if (device == nullptr)
        return nullptr;
    // Made once per entry: callers hold on to the lists while they work on the cards.
    if (catalogueLayoutSource == device)
        return &catalogueLayout;

    // The cache is keyed by the definition's address: another definition rebuilds it, and the same
    // one returns the cached lists without copying.
    auto& layout = catalogueLayout;
    layout = {};
    layout.configurableSlots = device->ZisIOCardConfigurable();
    layout.slots = device->ZgetIOCardMax();
    layout.masterCardName = device->ZgetMasterIOCard();
    layout.danteOptionSelectable = device->ZisDanteOptionAvailable();
    layout.networkOptionCards = device->ZisNetworkGpioAvailable();
    layout.networkLogicCardName = device->ZgetNetworkLogicType();
    layout.networkControlCardName = device->ZgetNetworkVoltageType();
    layout.maxAnalogIn = static_cast<juce::uint16>(device->ZgetMaxAnalogIn());
    layout.maxAnalogOut = static_cast<juce::uint16>(device->ZgetMaxAnalogOut());
    auto copyChoices = [](const ZCardBasedDeviceDefinition::CardChoices& from, ZCardDeviceLayout::Choices& to)
    {
        to.names = from.names;
        to.labels = from.labels;
        to.values = from.itemIds;
    };
    // The default Dante card and all choice lists are copied for every rate index, with item ids
    // becoming the choice values. This lets the sheet switch lists without asking the definition
    // again.
    for (int rateIndex = 0; rateIndex < ZCardDeviceLayout::rateIndexCount; ++rateIndex)
    {
        layout.defaultDanteCards[rateIndex] = device->ZgetDefaultDanteCard(rateIndex);
        copyChoices(device->ZgetDanteCardChoices(rateIndex), layout.danteChoices[rateIndex]);
        for (int slot = 0; slot < slotCount; ++slot)
            copyChoices(device->ZgetSlotCardChoices(slot, rateIndex), layout.slotChoices[slot][rateIndex]);
    }
    // Each slot gets its fixed card name. ZobjectInitialize uses these only when the slots are
    // configurable, and an empty name leaves the slot empty.
    for (int slot = 0; slot < slotCount; ++slot)
        layout.defaultSlotCards[slot] = device->ZgetFixedCard(slot);
    catalogueLayoutSource = device;
    return &layout;
}

int ZCardConnectivityComponent::ZgetRateIndex()
{
    return 0;
}

// The four hooks do nothing here. Each card change calls one after the rebuild, passing the card's
// module id (zNoObjectID when there is no card) and its point count. A slot hook also gets the
// 1-based slot number.
void ZCardConnectivityComponent::ZslotCardChanged(int /*slotNumber*/, int /*cardModuleID*/, int /*pointCount*/) {}
void ZCardConnectivityComponent::ZdanteOptionCardChanged(int /*cardModuleID*/, int /*pointCount*/) {}
void ZCardConnectivityComponent::ZnetworkLogicOptionCardChanged(int /*cardModuleID*/, int /*pointCount*/) {}
void ZCardConnectivityComponent::ZnetworkControlOptionCardChanged(int /*cardModuleID*/, int /*pointCount*/) {}

// A rate outside the layout's range falls back to index 0, so the per-rate choice tables are never
// read out of bounds.
int ZCardConnectivityComponent::zgetChoiceRateIndex()
{
    const int rate = ZgetRateIndex();
    return rate >= 0 && rate < ZCardDeviceLayout::rateIndexCount ? rate : 0;
}

// Returns the source that each point stores. The master and option cards have their own constants,
// and slot index n gives n + 1. A null or foreign card gives -1, the value that makes the rebuild
// fall back to matching in order.
int ZCardConnectivityComponent::zgetCardSource(const ZDeviceIOCard* card) const
{
    if (card == nullptr)
        return -1;
    if (card == masterCard)
        return masterCardSource;
    if (card == danteOptionCard)
        return danteOptionSource;
    if (card == netLogicOptionCard)
        return networkLogicOptionSource;
    if (card == netControlOptionCard)
        return networkControlOptionSource;
    for (int n = 0; n < slotCount; ++n)
        if (cards[n] == card)
            return n + 1;
    return -1;
}

void ZCardConnectivityComponent::ZobjectInitialize()
{
    // The cards are removed before the base initialisation and made again from the layout
    // afterwards. With a layout, the object therefore ends with the catalogue's default cards and
    // cleared counts.
    zdeleteCards();
    danteMasterCounts = false;
    for (auto& name : cardNames)
        name.clear();
    danteOptionName.clear();
    netLogicOptionName.clear();
    netControlOptionName.clear();
    dantePoints = netLogicPoints = netControlPoints = 0;
    danteMin = danteMax = netLogicMin = netLogicMax = netControlMin = netControlMax = 0;
    for (auto& counts : pointKindCounts)
        counts[0] = counts[1] = counts[2] = 0;

    ZConnectivityComponent::ZobjectInitialize();
    // The points come from the cards, never from channel offsets: marked as reading a device marks it.
    channelOffsetsApplied = true;

    // Without a layout only the error is logged and no card is made, but
    // zreGenerateIOOptionCardObject still runs at the end.
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZCardConnectivityComponent::ZobjectInitialize: Cannot obtain Device Definition for "
                        "ID :" +
                            juce::String(objectID));
    }
    else
    {
        if (layout->masterCardName.isNotEmpty())
        {
            if (auto* board = ioBoardByName(layout->masterCardName))
                masterCard = zmakeCard(board->ZgetID(), board, this);
            else
                zwriteSystemLog(ZLOG_ERROR, "ZCardConnectivityComponent::ZobjectInitialize: Unknown master card "
                                            "definition :" +
                                                layout->masterCardName);
        }

        // A fixed Dante option takes the default card of the current rate. Only its name is set
        // here; zreGenerateIOOptionCardObject at the end makes the card and reads its point range.
        if (!layout->danteOptionSelectable)
            danteOptionName = layout->defaultDanteCards[zgetChoiceRateIndex()];

        // The network option cards are made right away, so the later pass skips them and does not
        // read their minimum and maximum. If the name is unknown it stays stored, and that pass
        // logs it.
        if (layout->networkOptionCards)
        {
            netLogicOptionName = layout->networkLogicCardName;
            if (auto* board = ioBoardByName(netLogicOptionName))
                netLogicOptionCard = zmakeCard(board->ZgetID(), board, this);
            netControlOptionName = layout->networkControlCardName;
            if (auto* board = ioBoardByName(netControlOptionName))
                netControlOptionCard = zmakeCard(board->ZgetID(), board, this);
        }

        if (layout->configurableSlots)
        {
            // Only the device's own slots, up to slotCount, take defaults, and a slot with no
            // default name stays empty.
            for (int n = 0; n < juce::jmin(layout->slots, slotCount); ++n)
            {
                const auto& name = layout->defaultSlotCards[n];
                if (name.isEmpty())
                    continue;
                cardNames[n] = name;
                if (auto* board = ioBoardByName(name))
                    cards[n] = zmakeCard(board->ZgetID(), board, this);
                else
                    zwriteSystemLog(ZLOG_ERROR, "ZCardConnectivityComponent::ZobjectInitialize: Unknown IO card "
                                                "definition :" +
                                                    name + " for IO Slot #:" + juce::String(n));
            }
        }
    }
    zreGenerateIOOptionCardObject();
}

void ZCardConnectivityComponent::zreGenerateIOOptionCardObject()
{
    // All six ranges are reset to 0 first. Only an option card made in this call has its range
    // read again.
    danteMin = danteMax = netLogicMin = netLogicMax = netControlMin = netControlMax = 0;

    // Holds references into the members, so the loop below fills in the real card pointers and
    // range fields.
    struct OptionCard
    {
        const juce::String& name;
        ZDeviceIOCard*& card;
        int& minimum;
        int& maximum;
        const char* unknownText;
    };
    OptionCard options[] = {
        {danteOptionName, danteOptionCard, danteMin, danteMax,
         "ZCardConnectivityComponent::zreGenerateIOOptionCardObject: Unknown dante option card definition :"},
        {netLogicOptionName, netLogicOptionCard, netLogicMin, netLogicMax,
         "ZCardConnectivityComponent::zreGenerateIOOptionCardObject: Unknown network logic option card definition :"},
        {netControlOptionName, netControlOptionCard, netControlMin, netControlMax,
         "ZCardConnectivityComponent::zreGenerateIOOptionCardObject: Unknown network control option card "
         "definition :"}};
    for (auto& option : options)
    {
        // Options with no name are skipped, and so are options that already have a card. This lets
        // the method be called again without replacing existing cards.
        if (option.name.isEmpty() || option.card != nullptr)
            continue;
        auto* board = ioBoardByName(option.name);
        if (board == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, juce::String(option.unknownText) + option.name);
            continue;
        }
        option.card = zmakeCard(board->ZgetID(), board, this);
        if (option.card != nullptr)
        {
            option.minimum = option.card->ZgetMinPoints();
            option.maximum = option.card->ZgetMaxPoints();
        }
    }

    // Slots work the same way: a named slot without a card gets one. An unknown name is only
    // logged, and the name is kept.
    for (int n = 0; n < slotCount; ++n)
    {
        if (cardNames[n].isEmpty() || cards[n] != nullptr)
            continue;
        if (auto* board = ioBoardByName(cardNames[n]))
            cards[n] = zmakeCard(board->ZgetID(), board, this);
        else
            zwriteSystemLog(ZLOG_ERROR,
                            "ZCardConnectivityComponent::zreGenerateIOOptionCardObject: Unknown IO card definition :" +
                                cardNames[n] + " for IO Slot #:" + juce::String(n));
    }
}

bool ZCardConnectivityComponent::ZselectDanteOptionCard(const juce::String& label)
{
    // A sheet label becomes a catalogue name through its position in the current rate's lists. A
    // label not in the list, or one past the end of the names, returns false and changes nothing.
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr)
        return false;
    const auto& choices = layout->danteChoices[zgetChoiceRateIndex()];
    const int position = choices.labels.indexOf(label);
    if (position < 0 || position >= choices.names.size())
        return false;

    // The name is kept even when the library has no such board. The card is then null and the
    // count and its range go to 0.
    danteOptionName = choices.names[position];
    int moduleID = zNoObjectID;
    auto* board = ioBoardByName(danteOptionName);
    delete danteOptionCard;
    danteOptionCard = board != nullptr ? zmakeCard(board->ZgetID(), board, this) : nullptr;
    if (danteOptionCard != nullptr)
    {
        danteMin = danteOptionCard->ZgetMinPoints();
        danteMax = danteOptionCard->ZgetMaxPoints();
        // The chosen count is kept within the new card's range, so 64 points on a card rated 16 to
        // 32 become 32.
        dantePoints = clampUnsigned(dantePoints, danteMin, danteMax);
        moduleID = board->ZgetCardModuleID();
    }
    else
    {
        dantePoints = danteMin = danteMax = 0;
    }
    // The rebuild must come before the hook, so the hook sees the new points and the clamped
    // count.
    ZreConstructIOPointsFromDefinition();
    ZdanteOptionCardChanged(moduleID, dantePoints);
    return true;
}

bool ZCardConnectivityComponent::ZselectSlotCard(int slotIndex, const juce::String& label)
{
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr || slotIndex < 0 || slotIndex >= slotCount)
        return false;
    const auto& choices = layout->slotChoices[slotIndex][zgetChoiceRateIndex()];
    const int position = choices.labels.indexOf(label);
    if (position < 0 || position >= choices.names.size())
        return false;

    // Unlike the Dante selection, an unknown board also empties the slot's name, and the hook gets
    // zNoObjectID and 0 points.
    const auto& name = choices.names[position];
    auto* board = ioBoardByName(name);
    delete cards[slotIndex];
    cards[slotIndex] = board != nullptr ? zmakeCard(board->ZgetID(), board, this) : nullptr;
    cardNames[slotIndex] = board != nullptr ? name : juce::String();
    ZreConstructIOPointsFromDefinition();
    // The hook's slot number is 1-based, like the card slot stored in the points.
    ZslotCardChanged(slotIndex + 1, board != nullptr ? board->ZgetCardModuleID() : zNoObjectID,
                     board != nullptr ? board->ZgetNumOfPoints() : 0);
    return true;
}

// A rate change removes every slot card whose supported rate is neither the new rate nor
// anySupportRate. An unsupported Dante card is removed when the option is selectable, and replaced
// by the device's default for the new rate when it is fixed. Each removal rebuilds the points on
// its own.
void ZCardConnectivityComponent::ZapplyRateIndex(int rateIndex)
{
    if (const auto* layout = zgetDeviceCardLayout())
    {
        for (int n = 0; n < slotCount; ++n)
        {
            if (cards[n] == nullptr)
                continue;
            const int supportRate = cards[n]->ZgetSupportRate();
            if (supportRate != ZIOBoardDefinition::anySupportRate && supportRate != rateIndex)
                ZsetSlotCard(n, zNoObjectID);
        }
        if (danteOptionCard != nullptr)
        {
            const int supportRate = danteOptionCard->ZgetSupportRate();
            if (supportRate != ZIOBoardDefinition::anySupportRate && supportRate != rateIndex)
            {
                int replacement = zNoObjectID;
                if (!layout->danteOptionSelectable)
                {
                    const int rate = rateIndex >= 0 && rateIndex < ZCardDeviceLayout::rateIndexCount ? rateIndex : 0;
                    if (auto* board = ioBoardByName(layout->defaultDanteCards[rate]))
                        replacement = board->ZgetID();
                }
                ZsetDanteOptionCard(replacement);
            }
        }
    }
    // The component is marked changed even when nothing was removed or there is no layout.
    ZmarkChanged(true);
}

bool ZCardConnectivityComponent::ZsetSlotCard(int slotIndex, int ioBoardID)
{
    // An ioBoardID of 0 or zNoObjectID empties the slot. Otherwise the new card is made with that
    // id and the slot's name becomes the board's name.
    if (zgetDeviceCardLayout() == nullptr || slotIndex < 0 || slotIndex >= slotCount)
        return false;
    auto* board = ioBoardByID(ioBoardID);
    delete cards[slotIndex];
    cards[slotIndex] = board != nullptr ? zmakeCard(ioBoardID, board, this) : nullptr;
    cardNames[slotIndex] = board != nullptr ? board->ZgetName() : juce::String();
    ZreConstructIOPointsFromDefinition();
    ZslotCardChanged(slotIndex + 1, board != nullptr ? board->ZgetCardModuleID() : zNoObjectID,
                     board != nullptr ? board->ZgetNumOfPoints() : 0);
    return true;
}

bool ZCardConnectivityComponent::ZsetDanteOptionCard(int ioBoardID)
{
    if (zgetDeviceCardLayout() == nullptr)
        return false;
    // Works like selecting by label, but takes a board id. No board clears the name and sets the
    // count and its range to 0.
    auto* board = ioBoardByID(ioBoardID);
    delete danteOptionCard;
    danteOptionCard = board != nullptr ? zmakeCard(ioBoardID, board, this) : nullptr;
    if (board != nullptr)
    {
        danteOptionName = board->ZgetName();
        // A board whose card cannot be made keeps its name but gets the range 0 to 0, which clamps
        // the count to 0.
        danteMin = danteOptionCard != nullptr ? danteOptionCard->ZgetMinPoints() : 0;
        danteMax = danteOptionCard != nullptr ? danteOptionCard->ZgetMaxPoints() : 0;
        dantePoints = clampUnsigned(dantePoints, danteMin, danteMax);
    }
    else
    {
        danteOptionName.clear();
        dantePoints = danteMin = danteMax = 0;
    }
    ZreConstructIOPointsFromDefinition();
    ZdanteOptionCardChanged(danteOptionCard != nullptr ? danteOptionCard->ZgetCardModuleID() : zNoObjectID,
                            dantePoints);
    return true;
}

// For callers that changed dantePoints directly: the rebuild clamps the count to the card's range
// before the hook reports it.
bool ZCardConnectivityComponent::ZreapplyDanteOptionCard()
{
    ZreConstructIOPointsFromDefinition();
    if (danteOptionCard != nullptr)
        ZdanteOptionCardChanged(danteOptionCard->ZgetCardModuleID(), dantePoints);
    return true;
}

bool ZCardConnectivityComponent::ZreapplyNetworkLogicOptionCard()
{
    ZreConstructIOPointsFromDefinition();
    if (netLogicOptionCard != nullptr)
        ZnetworkLogicOptionCardChanged(netLogicOptionCard->ZgetCardModuleID(), netLogicPoints);
    return true;
}

bool ZCardConnectivityComponent::ZreapplyNetworkControlOptionCard()
{
    ZreConstructIOPointsFromDefinition();
    if (netControlOptionCard != nullptr)
        ZnetworkControlOptionCardChanged(netControlOptionCard->ZgetCardModuleID(), netControlPoints);
    return true;
}

bool ZCardConnectivityComponent::ZsetCustomMasterCardConfig(const int (&inputs)[ZDeviceIOCard::cardPointTypeCount],
                                                            const int (&inOuts)[ZDeviceIOCard::cardPointTypeCount],
                                                            const int (&outputs)[ZDeviceIOCard::cardPointTypeCount])
{
    // The master card is replaced by a card of the custom master card definition, and the three
    // arrays then set its counts for each card point type.
    auto* board = ioBoardByID(ZDeviceIOCard::customMasterCardID);
    if (board == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZCardConnectivityComponent::ZsetCustomMasterCardConfig: Cannot obtain custom master "
                        "card definition");
        return false;
    }
    // The old master card is deleted before the new one is checked. After a false return it is
    // therefore gone either way, and the points may not have been rebuilt.
    delete masterCard;
    masterCard = zmakeCard(ZDeviceIOCard::customMasterCardID, board, this);

    const char* rebuildError =
        "ZCardConnectivityComponent::ZsetCustomMasterCardConfig: Error re-constructing IO points";
    if (masterCard == nullptr || !masterCard->ZisConfigurable())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDeviceIOCard->ZsetCustomCardConfig: Trying to set custom config to fixed architecture card.");
        zwriteSystemLog(ZLOG_ERROR, rebuildError);
        return false;
    }
    if (!masterCard->ZsetCustomCardConfig(inputs, inOuts, outputs) || !ZreConstructIOPointsFromDefinition())
    {
        zwriteSystemLog(ZLOG_ERROR, rebuildError);
        return false;
    }
    return true;
}

// Sets card point types 0 and 1, and only on a configurable master card. The points are not
// rebuilt here, so a caller that needs them calls ZreConstructIOPointsFromDefinition. Negative
// counts wrap in the cast to juce::uint16.
void ZCardConnectivityComponent::ZsetMasterCardAudioCounts(int audioInputs, int audioOutputs, int danteInputs,
                                                           int danteOutputs)
{
    if (masterCard == nullptr || !masterCard->ZisConfigurable())
        return;
    masterCard->ZsetCustomInputPointsForType(0, static_cast<juce::uint16>(audioInputs));
    masterCard->ZsetCustomOutputPointsForType(0, static_cast<juce::uint16>(audioOutputs));
    masterCard->ZsetCustomInputPointsForType(1, static_cast<juce::uint16>(danteInputs));
    masterCard->ZsetCustomOutputPointsForType(1, static_cast<juce::uint16>(danteOutputs));
}

// A limit of 0 means no limit. The candidate's count is added to the type 0 counts of the other
// slots until the sum passes the limit. With a limit of 16, a candidate of 8 and other slots of 4
// and 6, the sum goes to 12 and then 18, so the message is set and true is returned.
bool ZCardConnectivityComponent::zaddsAnalogBeyondLimit(const ZCardDeviceLayout& layout, int slotIndex,
                                                        int candidateCount, bool inputs, juce::String& message)
{
    const int maximum = inputs ? layout.maxAnalogIn : layout.maxAnalogOut;
    if (maximum == 0 || candidateCount <= 0 || layout.slots <= 0)
        return false;
    int sum = candidateCount;
    // The candidate alone may already be too many.
    bool exceeded = sum > maximum;
    for (int i = 0; i < layout.slots && !exceeded; ++i)
    {
        if (i == slotIndex)
            continue;
        sum += ZgetSlotCardAudioCount(i, inputs);
        exceeded = sum > maximum;
    }
    if (exceeded)
        message = zgetMessageText(inputs ? analogInputLimitMessage : analogOutputLimitMessage) + juce::String(maximum) +
                  zgetMessageText(limitEndMessage);
    return exceeded;
}

// True means the choice may go ahead, including when the label, name or board is unknown. False
// comes with the message of the first limit broken, with inputs checked before outputs.
bool ZCardConnectivityComponent::ZcheckSlotCardChoice(int slotIndex, const juce::String& label, juce::String& message)
{
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr || slotIndex < 0 || slotIndex >= slotCount)
        return true;
    const auto& choices = layout->slotChoices[slotIndex][zgetChoiceRateIndex()];
    const int position = choices.labels.indexOf(label);
    if (position < 0 || position >= choices.names.size())
        return true;
    auto* board = ioBoardByName(choices.names[position]);
    if (board == nullptr)
        return true;

    const int analogKind = ZDeviceIOCard::ZgetCardPointKind(0);
    if (zaddsAnalogBeyondLimit(*layout, slotIndex, board->getDimensionCount(3, analogKind, ZIO::inputDirection), true,
                               message))
        return false;
    if (zaddsAnalogBeyondLimit(*layout, slotIndex, board->getDimensionCount(3, analogKind, ZIO::outputDirection), false,
                               message))
        return false;
    return true;
}

// Running sums over the slots in order stop at the first slot where either sum passes its limit.
// Inputs are checked before outputs at each slot, and a limit of 0 is never passed.
bool ZCardConnectivityComponent::ZcheckCardLimits(juce::String& message)
{
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr || layout->slots == 0)
        return true;
    int inputSum = 0;
    int outputSum = 0;
    for (int i = 0; i < layout->slots; ++i)
    {
        inputSum += ZgetSlotCardAudioCount(i, true);
        outputSum += ZgetSlotCardAudioCount(i, false);
        if (layout->maxAnalogIn != 0 && inputSum > layout->maxAnalogIn)
        {
            message = zgetMessageText(analogInputLimitMessage) + juce::String(layout->maxAnalogIn) +
                      zgetMessageText(limitEndMessage);
            return false;
        }
        if (layout->maxAnalogOut != 0 && outputSum > layout->maxAnalogOut)
        {
            message = zgetMessageText(analogOutputLimitMessage) + juce::String(layout->maxAnalogOut) +
                      zgetMessageText(limitEndMessage);
            return false;
        }
    }
    return true;
}

// Returns true and leaves text alone when no slot card and no Dante card are unsupported at the
// new rate. Otherwise text gets the not-supported header with one indented line per unsupported
// slot card, plus the Dante card when it is selectable. A fixed Dante card is not listed; when no
// slot card is listed either, text becomes the modified message instead. The removal question is
// appended in every false case.
bool ZCardConnectivityComponent::ZcheckCardsForRate(int rateIndex, juce::String& text)
{
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr)
        return true;

    auto affected = [&](const ZDeviceIOCard* card)
    {
        const int supportRate = card->ZgetSupportRate();
        return supportRate != ZIOBoardDefinition::anySupportRate && supportRate != rateIndex;
    };
    auto cardLine = [](const ZDeviceIOCard* card) { return "    " + card->ZgetName() + "\n"; };

    bool listed = false;
    bool slotAffected = false;
    for (auto* card : cards)
    {
        if (card == nullptr || !affected(card))
            continue;
        if (!listed)
            text = zgetMessageText(cardsNotSupportedMessage);
        listed = true;
        slotAffected = true;
        text += cardLine(card);
    }

    if (danteOptionCard != nullptr && affected(danteOptionCard))
    {
        if (layout->danteOptionSelectable)
        {
            if (!listed)
                text = zgetMessageText(cardsNotSupportedMessage);
            listed = true;
            text += cardLine(danteOptionCard);
        }
        else if (!listed)
        {
            text = zgetMessageText(danteCardModifiedMessage);
        }
    }
    else if (!slotAffected)
    {
        return true;
    }

    text += zgetMessageText(removeCardsQuestion);
    return false;
}

bool ZCardConnectivityComponent::ZcheckCustomPointLimits(int cardPointType, int direction, int newCount)
{
    // In-out points count as inputs, as they do in the built sets. The master card's present count
    // for the type and direction is replaced by newCount. For example, 250 inputs with 4 of them
    // of this type and a newCount of 12 gives 258, which is refused when
    // ZDeviceIOCard::maximumPoints is 256.
    int inputTotal = 0;
    int outputTotal = 0;
    juce::Array<const ZDeviceIOCard*> present{masterCard, danteOptionCard, netLogicOptionCard, netControlOptionCard};
    for (auto* card : cards)
        present.add(card);
    for (auto* card : present)
    {
        if (card == nullptr)
            continue;
        for (int k = 0; k < ZDeviceIOCard::cardPointTypeCount; ++k)
        {
            inputTotal += card->ZgetInputCount(k) + card->ZgetInOutCount(k);
            outputTotal += card->ZgetOutputCount(k);
        }
    }
    const int present_ = countOf(masterCard, cardPointType, direction);
    if (direction == ZIO::outputDirection)
        outputTotal += newCount - present_;
    else
        inputTotal += newCount - present_;
    return inputTotal <= ZDeviceIOCard::maximumPoints && outputTotal <= ZDeviceIOCard::maximumPoints;
}

void ZCardConnectivityComponent::ZdropSurplusPoints(int& index, juce::Array<ZIO*>& points, int pointKind)
{
    // Starting at index, each consecutive point of the kind is taken out of the array (set to
    // null) and removed with its wires. The run ends at a null, another kind or the end of the
    // array, and index is left just past it for the caller.
    while (index >= 0 && index < points.size())
    {
        auto* point = points.getUnchecked(index);
        if (point == nullptr || point->ZgetPointKind() != pointKind)
            return;
        points.set(index, nullptr);
        zremoveOldLayoutPoint(point, rebuildCaller);
        ++index;
    }
}

// Cards in slots count only when the device's slots are configurable; the master and option cards
// never count.
bool ZCardConnectivityComponent::ZhasIOCard() const
{
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr || !layout->configurableSlots)
        return false;
    for (auto* card : cards)
        if (card != nullptr)
            return true;
    return false;
}

int ZCardConnectivityComponent::ZgetSlotCardObjectID(int slotIndex) const
{
    auto* card = ZgetSlotCard(slotIndex);
    return card != nullptr ? card->ZgetObjectID() : zNoObjectID;
}

const juce::String& ZCardConnectivityComponent::ZgetSlotCardName(int slotIndex) const
{
    // An index out of range gives the shared empty text, so the result is always a reference to a
    // live string.
    return slotIndex >= 0 && slotIndex < slotCount ? cardNames[slotIndex] : zEmptyModelString;
}

const juce::String& ZCardConnectivityComponent::ZgetSlotCardDescription(int slotIndex) const
{
    auto* card = ZgetSlotCard(slotIndex);
    return card != nullptr ? card->ZgetDescription() : zEmptyModelString;
}

const juce::String& ZCardConnectivityComponent::ZgetSlotCardDisplayName(int slotIndex) const
{
    auto* card = ZgetSlotCard(slotIndex);
    return card != nullptr ? card->ZgetDisplayName() : zEmptyModelString;
}

int ZCardConnectivityComponent::ZgetSlotCardAudioCount(int slotIndex, bool inputs) const
{
    auto* card = ZgetSlotCard(slotIndex);
    if (card == nullptr)
        return 0;
    // Counts card point type 0 only; in-out points are not included.
    return inputs ? card->ZgetInputCount(0) : card->ZgetOutputCount(0);
}

ZDeviceIOCard* ZCardConnectivityComponent::ZgetSlotCard(int slotIndex) const
{
    return slotIndex >= 0 && slotIndex < slotCount ? cards[slotIndex] : nullptr;
}

int ZCardConnectivityComponent::ZgetDanteOptionCardObjectID() const
{
    return danteOptionCard != nullptr ? danteOptionCard->ZgetObjectID() : zNoObjectID;
}

const juce::String& ZCardConnectivityComponent::ZgetDanteOptionCardDisplayName() const
{
    return danteOptionCard != nullptr ? danteOptionCard->ZgetDisplayName() : zEmptyModelString;
}

bool ZCardConnectivityComponent::ZhasSelectableDanteOptionCard() const
{
    const auto* layout = zgetDeviceCardLayout();
    return layout != nullptr && layout->danteOptionSelectable && danteOptionCard != nullptr;
}

int ZCardConnectivityComponent::ZgetPointKindCount(int pointKind, int directionIndex) const
{
    // Returns the counts as the last rebuild filled them; an index out of range gives 0.
    if (pointKind < 0 || pointKind >= 21 || directionIndex < 0 || directionIndex >= 3)
        return 0;
    return pointKindCounts[pointKind][directionIndex];
}

void ZCardConnectivityComponent::ZobjectClone(ZBaseObject* target, int option)
{
    if (auto* device = zcloneTargetAs<ZCardConnectivityComponent>(target, "ZCardConnectivityComponent::ZobjectClone"))
    {
        // A card present here replaces the target's; a missing master or option card leaves the
        // target's, a missing slot card empties the target's slot.
        auto copyCard = [&](ZDeviceIOCard* source, ZDeviceIOCard*& targetCard, bool emptyWhenMissing)
        {
            if (source == nullptr)
            {
                if (emptyWhenMissing)
                {
                    delete targetCard;
                    targetCard = nullptr;
                }
                return;
            }
            // The copy is made from the source's object id with no definition and no parent, then
            // filled by the source's own clone. If the factory gives no card, the target's card is
            // still deleted and the target ends with none.
            auto* copy = zmakeCard(source->ZgetObjectID(), nullptr, nullptr);
            if (copy != nullptr)
                source->ZobjectClone(copy, option);
            delete targetCard;
            targetCard = copy;
        };
        device->danteMasterCounts = danteMasterCounts;
        copyCard(masterCard, device->masterCard, false);
        device->danteOptionName = danteOptionName;
        copyCard(danteOptionCard, device->danteOptionCard, false);
        device->dantePoints = dantePoints;
        device->netLogicOptionName = netLogicOptionName;
        copyCard(netLogicOptionCard, device->netLogicOptionCard, false);
        device->netLogicPoints = netLogicPoints;
        device->netControlOptionName = netControlOptionName;
        copyCard(netControlOptionCard, device->netControlOptionCard, false);
        device->netControlPoints = netControlPoints;
        for (int n = 0; n < slotCount; ++n)
        {
            device->cardNames[n] = cardNames[n];
            copyCard(cards[n], device->cards[n], true);
        }
        for (int t = 0; t < 21; ++t)
            for (int d = 0; d < 3; ++d)
                device->pointKindCounts[t][d] = pointKindCounts[t][d];
        device->danteMin = danteMin;
        device->danteMax = danteMax;
        device->netLogicMin = netLogicMin;
        device->netLogicMax = netLogicMax;
        device->netControlMin = netControlMin;
        device->netControlMax = netControlMax;
    }
    // Last: it rebuilds the target's points from the cards just copied.
    ZConnectivityComponent::ZobjectClone(target, option);
}

bool ZCardConnectivityComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZConnectivityComponent::ZloadXMLAttribute(element))
        return false;
    // Set again after the base read, as in ZobjectInitialize, because this object's points come
    // from the cards.
    channelOffsetsApplied = true;

    // A card whose definition is not the one the file names is made again from the file's name.
    auto keepOnlyIfNamed = [](ZDeviceIOCard*& card, const juce::String& name)
    {
        if (card != nullptr && card->ZgetName() != name)
        {
            delete card;
            card = nullptr;
        }
    };
    if (const auto* layout = zgetDeviceCardLayout())
    {
        if (layout->configurableSlots)
        {
            for (int n = 0; n < slotCount; ++n)
            {
                // A missing CARD_NAME_n gives the empty text, which empties slot n. A card already
                // made for another name is dropped and made again below.
                cardNames[n] = element.getStringAttribute(ZModelXml::CARD_NAME_PREFIX + juce::String(n));
                keepOnlyIfNamed(cards[n], cardNames[n]);
            }
        }
        // A selectable Dante card comes from the file. A fixed one always comes from the layout
        // for the current rate, because it is never written.
        danteOptionName = layout->danteOptionSelectable ? element.getStringAttribute(ZModelXml::DANTE_OPTION_NAME.name)
                                                        : layout->defaultDanteCards[zgetChoiceRateIndex()];
        keepOnlyIfNamed(danteOptionCard, danteOptionName);
        // The network option names always come from the layout, and cards already present are kept
        // without a name check.
        if (layout->networkOptionCards)
        {
            netLogicOptionName = layout->networkLogicCardName;
            netControlOptionName = layout->networkControlCardName;
        }
    }
    // Missing cards are made here, before the counts are read, so the defaults below can use the
    // ranges of the cards just made.
    zreGenerateIOOptionCardObject();

    // A missing count takes the Dante maximum or the network minimum. Because a count of 0 is
    // never written, it reads back as that default.
    dantePoints = element.getIntAttribute(ZModelXml::DANTE_NUM_PTS.name, danteMax);
    netLogicPoints = element.getIntAttribute(ZModelXml::NET_LOGIC_NUM_PTS.name, netLogicMin);
    netControlPoints = element.getIntAttribute(ZModelXml::NET_CONTROL_NUM_PTS.name, netControlMin);
    return true;
}

bool ZCardConnectivityComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZConnectivityComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // Slot names are written only for configurable slots and the Dante name only when it is
    // selectable, which matches what ZloadXMLAttribute reads back. Empty names are left out.
    if (const auto* layout = zgetDeviceCardLayout())
    {
        // Card names are catalogue names, but a user's catalogue may hold any text: escaped like
        // every other text.
        if (layout->configurableSlots)
            for (int n = 0; n < slotCount; ++n)
                if (cardNames[n].isNotEmpty() &&
                    !zwriteXMLTextAttribute(stream, ZModelXml::CARD_NAME_PREFIX + juce::String(n), cardNames[n]))
                    return false;
        if (layout->danteOptionSelectable && danteOptionName.isNotEmpty() &&
            !zwriteXMLTextAttribute(stream, ZModelXml::DANTE_OPTION_NAME, danteOptionName))
            return false;
    }
    if (dantePoints != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::DANTE_NUM_PTS, dantePoints))
        return false;
    if (netLogicPoints != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NET_LOGIC_NUM_PTS, netLogicPoints))
        return false;
    if (netControlPoints != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NET_CONTROL_NUM_PTS, netControlPoints))
        return false;
    return true;
}

bool ZCardConnectivityComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                          void* context2)
{
    if (!ZConnectivityComponent::ZsaveXML(stream, withDependents, context1, context2))
        return false;
    // A configurable master card then writes its own output after the closed start tag; ZloadXML
    // looks for it as the DEVICE_IO_CARD child.
    if (masterCard != nullptr && masterCard->ZisConfigurable())
        return masterCard->ZsaveXML(stream, withDependents, context1, context2);
    return true;
}

bool ZCardConnectivityComponent::ZloadXML(const juce::XmlElement& element)
{
    if (!ZConnectivityComponent::ZloadXML(element))
        return false;
    // Only an existing configurable master card reads the child; without the child, the card keeps
    // its counts.
    if (masterCard != nullptr && masterCard->ZisConfigurable())
        if (auto* cardElement = element.getChildByName(ZModelXml::DEVICE_IO_CARD))
            if (!masterCard->ZloadXML(*cardElement))
                return false;
    // The points are rebuilt from the loaded cards even when nothing about the cards was read.
    ZreConstructIOPointsFromDefinition();
    return true;
}

bool ZCardConnectivityComponent::ZbuildCardPoints(ZDeviceIOCard* card, int limit, int slotNumber, int cardPointType,
                                                  int pointKind, int direction, juce::Array<ZIO*>& oldPoints,
                                                  juce::Array<ZIO*>& newPoints, int& oldPosition, int& newCount)
{
    // A limit of 0, or any negative one read as unsigned, means the card's full count. A positive
    // limit cuts the count, so 64 Dante points with a limit of 16 give 16.
    int count = countOf(card, cardPointType, direction);
    if (limit != 0 && static_cast<juce::uint32>(limit) < static_cast<juce::uint32>(count))
        count = limit;
    // No set holds more than 256 points.
    const int room = juce::jmax(0, maximumPoints - newCount);
    // Points past the room left in this set are skipped, with the warning given once per rebuild
    // for each set. In-out points share the input set's flag.
    if (count > room)
    {
        bool& full = rebuildFull[direction == ZIO::outputDirection ? 1 : 0];
        if (!full)
            zwriteSystemLog(ZLOG_WARNING, juce::String(rebuildCaller) + ": More than " + juce::String(maximumPoints) +
                                              (direction == ZIO::outputDirection ? " output" : " input") +
                                              " points. Skipping the rest!");
        full = true;
        count = room;
    }
    if (pointKind >= 0 && pointKind < 21 && direction >= 0 && direction < 3)
        pointKindCounts[pointKind][direction] += count;

    const int source = zgetCardSource(card);
    for (int i = 0; i < count; ++i)
    {
        // A card with no name for the point gets the kind name and a 1-based number, so kind 20 at
        // i = 2 gives "USB 3".
        juce::String label = card->ZgetPointName(pointKind, direction, i);
        if (label.isEmpty())
            label = zgetPointKindName(pointKind) + " " + juce::String(i + 1);

        ZIO* point = nullptr;
        // When matching by card, the key is the card source, kind, direction and number i. A point
        // that is found leaves the map and is nulled in oldPoints so no later card takes it. A
        // point no longer in oldPoints is not reused.
        if (matchByCard)
        {
            const auto it = oldPlaces.find({source, pointKind, direction, i});
            if (it != oldPlaces.end())
            {
                point = it->second;
                oldPlaces.erase(it);
                const int at = oldPoints.indexOf(point);
                if (at >= 0)
                    oldPoints.set(at, nullptr);
                else
                    point = nullptr;
            }
        }
        else if (oldPosition < oldPoints.size())
        {
            // When matching in order, the next old point is reused only if it has this kind's
            // object id and direction. Otherwise a new point is made and oldPosition stays put for
            // the next card.
            auto* candidate = oldPoints.getUnchecked(oldPosition);
            if (candidate != nullptr && candidate->ZgetObjectID() == 280000 + pointKind &&
                candidate->ZgetDirection() == direction)
            {
                point = candidate;
                oldPoints.set(oldPosition, nullptr);
                ++oldPosition;
            }
        }

        if (point == nullptr)
        {
            // A new point's object id is 280000 plus the point kind. Its index is its place in the
            // new set, and ZrenumberPoints sets it again at the end of a successful rebuild.
            point = dynamic_cast<ZIO*>(ZcreateObject(280000 + pointKind, this));
            if (point == nullptr)
                continue; // the next point takes the place
            point->ZsetDirection(direction);
            point->ZsetIndex(newCount);
        }
        point->ZsetBaseLabel(label);
        newPoints.add(point);
        ++newCount;
        // The card slot and source are set on reused points too. This is how points read from a
        // file learn their card, so the next rebuild can match them by card.
        point->ZsetCardSlot(slotNumber);
        point->ZsetCardSource(source);
    }
    // Always returns true; a point the factory cannot make is left out instead of causing a
    // failure.
    return true;
}

bool ZCardConnectivityComponent::zbuildOneCard(ZDeviceIOCard* card, int limit, int slotNumber, int cardPointType,
                                               int pointKind, juce::Array<ZIO*>& oldInputs,
                                               juce::Array<ZIO*>& oldOutputs, juce::Array<ZIO*>& newInputs,
                                               juce::Array<ZIO*>& newOutputs, int& oldInput, int& oldOutput,
                                               int& newInputCount, int& newOutputCount)
{
    // In-out points go into the input set straight after the inputs of the same card and type, and
    // outputs go into the output set.
    return ZbuildCardPoints(card, limit, slotNumber, cardPointType, pointKind, ZIO::inputDirection, oldInputs,
                            newInputs, oldInput, newInputCount) &&
           ZbuildCardPoints(card, limit, slotNumber, cardPointType, pointKind, ZIO::inOutDirection, oldInputs,
                            newInputs, oldInput, newInputCount) &&
           ZbuildCardPoints(card, limit, slotNumber, cardPointType, pointKind, ZIO::outputDirection, oldOutputs,
                            newOutputs, oldOutput, newOutputCount);
}

bool ZCardConnectivityComponent::ZreConstructIOPointsFromDefinition()
{
    // Working copies: the real sets stay unchanged until every card is built, so fail can leave
    // them as they were.
    juce::Array<ZIO*> oldInputs(inputPoints);
    juce::Array<ZIO*> oldOutputs(outputPoints);
    juce::Array<ZIO*> newInputs;
    juce::Array<ZIO*> newOutputs;
    juce::Array<ZIO*> dropped;
    int oldInput = 0, oldOutput = 0, newInputCount = 0, newOutputCount = 0;
    rebuildFull[0] = rebuildFull[1] = false;

    // Points that know their card are matched by card, kind, direction and number, so a card
    // change moves no wire to another card or channel. Points read from a file do not know their
    // card yet; they are matched in order, which is right because the file was written with the
    // same cards.
    matchByCard = true;
    oldPlaces.clear();
    // numbers hands out 0, 1, 2 and so on per card source, kind and direction, in set order. The
    // third old Dante input from the card at slot index 1 (source 2) gets the key (2, kind, input,
    // 2), the same place the third such point of that slot's new card takes.
    std::map<std::tuple<int, int, int>, int> numbers;
    for (auto* points : {&oldInputs, &oldOutputs})
        for (auto* point : *points)
        {
            if (point == nullptr)
                continue;
            // A single point without a known card switches the whole rebuild to matching in order.
            if (point->ZgetCardSource() < 0)
                matchByCard = false;
            const int number = numbers[{point->ZgetCardSource(), point->ZgetPointKind(), point->ZgetDirection()}]++;
            oldPlaces[{point->ZgetCardSource(), point->ZgetPointKind(), point->ZgetDirection(), number}] = point;
        }
    if (!matchByCard)
        oldPlaces.clear();

    auto fail = [&](const juce::String& message)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(rebuildCaller) + ": " + message);
        // The sets stay as they were; points made for the new sets go again.
        for (auto* points : {&newInputs, &newOutputs})
            for (auto* point : *points)
                if (!inputPoints.contains(point) && !outputPoints.contains(point))
                    delete point;
        ZrenumberPoints();
        oldPlaces.clear();
        return false;
    };

    // Points are built type by type. Within a type they are built card by card: master, Dante,
    // network logic, network control, then slots 1 upward. This is the order of the sets, and
    // matching in order relies on it.
    for (int k = 0; k < ZDeviceIOCard::cardPointTypeCount; ++k)
    {
        const int t = ZDeviceIOCard::ZgetCardPointKind(k);
        // Only this type's kind is reset, just before its cards add to it.
        pointKindCounts[t][0] = pointKindCounts[t][1] = pointKindCounts[t][2] = 0;

        auto build = [&](ZDeviceIOCard* card, int limit, int slotNumber)
        {
            return zbuildOneCard(card, limit, slotNumber, k, t, oldInputs, oldOutputs, newInputs, newOutputs, oldInput,
                                 oldOutput, newInputCount, newOutputCount);
        };

        // The master card and slot cards pass -1, which ZbuildCardPoints reads as no limit. Option
        // cards pass their stored count, which is first clamped to the card's range. Every card
        // other than a slot card gets -1 as its slot.
        if (masterCard != nullptr && !build(masterCard, -1, -1))
            return fail("Error constructing Master Card!");

        if (danteOptionCard != nullptr)
        {
            dantePoints =
                clampUnsigned(dantePoints, danteOptionCard->ZgetMinPoints(), danteOptionCard->ZgetMaxPoints());
            if (!build(danteOptionCard, dantePoints, -1))
                return fail("Error constructing Dante option card:");
        }
        if (netLogicOptionCard != nullptr)
        {
            netLogicPoints =
                clampUnsigned(netLogicPoints, netLogicOptionCard->ZgetMinPoints(), netLogicOptionCard->ZgetMaxPoints());
            if (!build(netLogicOptionCard, netLogicPoints, -1))
                return fail("Error constructing Network Logic option card:");
        }
        if (netControlOptionCard != nullptr)
        {
            netControlPoints = clampUnsigned(netControlPoints, netControlOptionCard->ZgetMinPoints(),
                                             netControlOptionCard->ZgetMaxPoints());
            if (!build(netControlOptionCard, netControlPoints, -1))
                return fail("Error constructing Network Control option card:");
        }
        for (int s = 1; s <= slotCount; ++s)
            if (cards[s - 1] != nullptr && !build(cards[s - 1], -1, s))
                return fail("Error constructing IO Card #:" + juce::String(s - 1));

        // The old points of this kind that found no card go; they are deleted only once the
        // rebuild has succeeded, so a failing builder leaves the sets as they were.
        if (!matchByCard)
            for (auto [position, points] : {std::pair{&oldInput, &oldInputs}, std::pair{&oldOutput, &oldOutputs}})
                while (*position < points->size() && points->getUnchecked(*position) != nullptr &&
                       points->getUnchecked(*position)->ZgetPointKind() == t)
                {
                    dropped.add(points->getUnchecked(*position));
                    points->set((*position)++, nullptr);
                }
    }

    // The new sets take over; the old points left without a place go with their wires.
    inputPoints.swapWith(newInputs);
    outputPoints.swapWith(newOutputs);
    numInputPoints = newInputCount;
    numOutputPoints = newOutputCount;
    // The sets now hold only built points. The old copies keep the unmatched points, which join
    // the dropped ones and are removed with their wires.
    for (auto* points : {&oldInputs, &oldOutputs})
        for (auto* left : *points)
            if (left != nullptr)
                dropped.add(left);
    for (auto* left : dropped)
        zremoveOldLayoutPoint(left, rebuildCaller);
    oldPlaces.clear();

    // Renumbering comes last and gives each point its final index, its index within its kind and
    // its Dante channel.
    ZrenumberPoints();
    return true;
}

// In each set, the index is the position in the set, counting nulls. The kind index restarts
// whenever the kind differs from the previous non-null point, and Dante channels count across the
// whole set. Kinds A, A, B, A give kind indexes 0, 1, 0, 0.
void ZCardConnectivityComponent::ZrenumberPoints()
{
    for (auto* points : {&inputPoints, &outputPoints})
    {
        int previousKind = -1;
        int kindIndex = 0;
        int danteChannel = 0;
        for (int i = 0; i < points->size(); ++i)
        {
            auto* point = points->getUnchecked(i);
            if (point == nullptr)
                continue;
            if (point->ZgetPointKind() != previousKind)
                kindIndex = 0;
            previousKind = point->ZgetPointKind();
            point->ZsetKindIndex(kindIndex++);
            point->ZsetIndex(i);
            if (auto* dante = dynamic_cast<ZDanteChannelPoint*>(point))
                dante->ZsetDanteChannelNumber(danteChannel++);
        }
    }
}

bool ZCardConnectivityComponent::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                                 const juce::Point<int>& size, int& handles, juce::uint32 /*colour*/)
{
    // The colour passed in is replaced by opaque black.
    return ZConnectivityComponent::ZwriteDXFEntity(stream, origin, size, handles, 0xFF000000);
}

bool ZCardConnectivityComponent::ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin,
                                           const juce::Point<int>& size, int& handles)
{
    if (!ZConnectivityComponent::ZwriteDXF(stream, origin, size, handles))
        return false;
    // The slot marks are drawn only when the slots are configurable and at least one slot card is
    // present.
    if (!ZhasIOCard())
        return true;

    const juce::uint32 markColour = drawingColour(0xFF6060FF);
    const int half = width / 2;
    // Each run of consecutive points from one slot gets a filled rounded box labelled "S" plus the
    // slot number, with lines across its top and bottom. Points from the master or option cards
    // (slot -1) are passed over.
    auto drawRuns = [&](const juce::Array<ZIO*>& points, bool outputs)
    {
        int p = 0;
        while (p < points.size())
        {
            auto* first = points[p];
            const int slot = first != nullptr ? first->ZgetCardSlot() : -1;
            if (slot == -1)
            {
                ++p;
                continue;
            }
            int m = 1;
            while (p + m < points.size() && points[p + m] != nullptr && points[p + m]->ZgetCardSlot() == slot)
                ++m;

            // Rows are 10 units high and the first row sits 37 below the component's top, with y
            // falling downward. For p = 2 and m = 3 the box is 28 wide and 29 high at origin.y - y
            // - 57, with lines at that y and 29 lower.
            const int rowY = origin.y - y - 37 - 10 * p;
            // Input marks sit just left of the centre, with lines across the left half. Output
            // marks sit just right of it, with lines across the right half.
            const int markX = outputs ? origin.x + x + half + 1 : origin.x + x + half - 29;
            const int lineStart = outputs ? origin.x + x + half + 1 : origin.x + x + 1;
            const int lineEnd = outputs ? lineStart + half - 2 : origin.x + x + half - 1;
            if (!zwriteDXFRoundedRectHatchAt(stream, handles, 28, 10 * m - 1, markColour, markX, rowY) ||
                !zwriteDXFMText(stream, handles, "S" + juce::String(slot), 28, 10 * m, 9.0f, 5, 0xFFFFFF, markX,
                                rowY) ||
                !zwriteDXFLine(stream, handles, lineStart, rowY, lineEnd, rowY, markColour) ||
                !zwriteDXFLine(stream, handles, lineStart, rowY - 10 * m + 1, lineEnd, rowY - 10 * m + 1, markColour))
                return false;
            p += m;
        }
        return true;
    };
    return drawRuns(inputPoints, false) && drawRuns(outputPoints, true);
}

bool ZCardConnectivityComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    // A row is read-only unless both permissions are given and the component is editable.
    const bool readOnly = !(permissionA && permissionB && ZisEditable());
    if (!ZConnectivityComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    if (masterCard != nullptr && masterCard->ZisConfigurable())
    {
        // The in-out counts are shown first, then inputs, then outputs; 107 and 108 (card point
        // type 1 in and out) appear only with danteMasterCounts. Each value is the card's count
        // plus 1.
        for (int number : {96, 97, 98, 99, 101, 103, 105, 102, 104, 106, 107, 108})
        {
            if ((number == 107 || number == 108) && !danteMasterCounts)
                continue;
            for (const auto& property : masterCountProperties)
                if (property.number == number)
                    table.ZsetProperty(number, readOnly,
                                       countOf(masterCard, property.cardPointType, property.direction) + 1);
        }
    }
    return ZgetCardObjectProperties(table, permissionA, permissionB);
}

bool ZCardConnectivityComponent::ZgetCardObjectProperties(ZObjectPropertyTable& table, bool permissionA,
                                                          bool permissionB)
{
    const auto* layout = zgetDeviceCardLayout();
    if (layout == nullptr)
        return true;
    const bool readOnly = !(permissionA && permissionB && ZisEditable());
    const int rate = zgetChoiceRateIndex();

    // The current name shows as the label at the same position in the lists. An unknown slot name
    // shows the first label, and an unknown Dante name shows nothing.
    auto offer =
        [&](int number, const ZCardDeviceLayout::Choices& choices, const juce::String& current, bool firstWhenUnknown)
    {
        auto& property = table.ZgetProperty(number);
        property.ZkeepCommonChoices(choices.labels, choices.values);
        const int position = choices.names.indexOf(current);
        juce::String value;
        if (position >= 0 && position < choices.labels.size())
            value = choices.labels[position];
        else if (firstWhenUnknown && !choices.labels.isEmpty())
            value = choices.labels[0];
        table.ZsetProperty(number, readOnly, value);
    };

    if (layout->configurableSlots && layout->slots > 0)
        for (int n = 0; n < juce::jmin(layout->slots, slotCount); ++n)
            offer(firstSlotProperty + n, layout->slotChoices[n][rate], cardNames[n], true);
    if (layout->danteOptionSelectable)
        offer(danteOptionProperty, layout->danteChoices[rate], danteOptionName, false);

    // Only cards with a variable point count offer a count, and the value shown is the stored
    // count.
    auto offerCount = [&](int number, const ZDeviceIOCard* card, int points)
    {
        if (card == nullptr || !card->ZhasVariablePointCount())
            return;
        table.ZgetProperty(number).ZkeepCommonChoices(card->ZgetPointCountLabels(), card->ZgetPointCountValues());
        table.ZsetProperty(number, readOnly, points);
    };
    offerCount(dantePointsProperty, danteOptionCard, dantePoints);
    if (layout->networkOptionCards)
    {
        offerCount(networkLogicPointsProperty, netLogicOptionCard, netLogicPoints);
        offerCount(networkControlPointsProperty, netControlOptionCard, netControlPoints);
    }
    return true;
}

// The row's direction decides which custom count is set. A missing master card, a total over the
// limit or a refused count all show the exceeded warning with ZDeviceIOCard::maximumPoints and
// return false, and nothing is rebuilt.
bool ZCardConnectivityComponent::zapplyMasterCount(int propertyNumber, int newCount)
{
    for (const auto& property : masterCountProperties)
    {
        if (property.number != propertyNumber)
            continue;
        bool stored = false;
        if (masterCard != nullptr && ZcheckCustomPointLimits(property.cardPointType, property.direction, newCount))
        {
            stored = property.direction == ZIO::inputDirection
                         ? masterCard->ZsetCustomInputPointsForType(property.cardPointType, newCount)
                     : property.direction == ZIO::outputDirection
                         ? masterCard->ZsetCustomOutputPointsForType(property.cardPointType, newCount)
                         : masterCard->ZsetCustomInputOutputPointsForType(property.cardPointType, newCount);
        }
        if (stored)
        {
            ZreConstructIOPointsFromDefinition();
            ZmarkChanged(true);
            return true;
        }
        zshowWarningMessage(zgetMessageText(property.direction == ZIO::outputDirection ? outputsExceededMessage
                                                                                       : inputsExceededMessage) +
                            juce::String(ZDeviceIOCard::maximumPoints));
        return false;
    }
    return false;
}

bool ZCardConnectivityComponent::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // The base class's properties are tried first, and a number the base takes never reaches the
    // card handling.
    if (ZConnectivityComponent::ZsetObjectProperty(propertyNumber, table))
        return true;
    if (propertyNumber >= firstMasterCountProperty && propertyNumber <= lastMasterCountProperty)
        return zapplyMasterCount(propertyNumber, static_cast<int>(table.ZgetProperty(propertyNumber).ZgetValue()) - 1);
    if (!ZsetCardObjectProperty(propertyNumber, table))
        return false;
    ZmarkChanged(true);
    return true;
}

bool ZCardConnectivityComponent::ZsetCardObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    const juce::var& value = table.ZgetProperty(propertyNumber).ZgetValue();
    bool result = false;
    // Property firstSlotProperty + n chooses slot n's card by label.
    if (propertyNumber >= firstSlotProperty && propertyNumber < firstSlotProperty + slotCount)
    {
        result = ZselectSlotCard(propertyNumber - firstSlotProperty, value.toString());
    }
    else if (propertyNumber == danteOptionProperty)
    {
        result = ZselectDanteOptionCard(value.toString());
    }
    else if (propertyNumber >= dantePointsProperty && propertyNumber <= networkControlPointsProperty)
    {
        struct Option
        {
            int& points;
            ZDeviceIOCard* card;
            void (ZCardConnectivityComponent::*notify)(int, int);
        };
        Option options[] = {
            {dantePoints, danteOptionCard, &ZCardConnectivityComponent::ZdanteOptionCardChanged},
            {netLogicPoints, netLogicOptionCard, &ZCardConnectivityComponent::ZnetworkLogicOptionCardChanged},
            {netControlPoints, netControlOptionCard, &ZCardConnectivityComponent::ZnetworkControlOptionCardChanged}};
        auto& option = options[propertyNumber - dantePointsProperty];
        // An unchanged count returns false and rebuilds nothing. A new count is stored as given,
        // clamped to the card's range by the rebuild when that card exists, and then reported
        // through the card's hook.
        const int count = static_cast<int>(value);
        if (count == option.points)
            return false;
        option.points = count;
        ZreConstructIOPointsFromDefinition();
        if (option.card != nullptr)
            (this->*option.notify)(option.card->ZgetCardModuleID(), option.points);
        result = true;
    }
    if (result)
        ZmarkChanged(true);
    return result;
}
