/*
 * Loads a card-based device entry from its XML element and turns its slot and Dante attributes
 * into chooser lists, one CardChoices per slot and rate index, which the getters hand out.
 * ZloadXML first runs the base loader and stops if it returns 0. Card names resolve through one
 * CardLookup shared by the whole load, so each name is asked of the library once.
 * ZsaveXMLAttribute writes back only the control and identity attributes. ZcopyDefinition passes
 * the prepared lists to another entry, and out-of-range getters fall back to shared static empty
 * items.
 */
#include "definitions/devices/ZCardBasedDeviceDefinition.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "foundation/files/XmlFileHeader.h"

#include <map>

namespace
{
// Label of the "no card" entry, also shown for a fixed card whose name resolves to no I/O card.
const juce::String noCardLabel = "None";

// The I/O cards an entry names, each looked up once per reading: the same few names recur in every
// slot and rate index.
class CardLookup
{
public:
    // A null result is cached too, so a name that names nothing, or names a definition that is not
    // an I/O card (the dynamic_cast fails), is asked of the library only once per load.
    const ZIOBoardDefinition* find(const juce::String& name)
    {
        const auto known = cards.find(name);
        if (known != cards.end())
            return known->second;
        const auto* card = dynamic_cast<const ZIOBoardDefinition*>(
            ZDefinitionLibraryManager::zgetInstance().ZgetDefinitionByName(name));
        cards.emplace(name, card);
        return card;
    }

private:
    // Keyed by card name; lives only as long as the ZloadXML call that made it.
    std::map<juce::String, const ZIOBoardDefinition*> cards;
};

// A card fits when it supports any rate or exactly this index: support rate 1 fits index 1 only.
bool cardFitsRate(const ZIOBoardDefinition& card, int rateIndex)
{
    return card.ZgetSupportRate() == ZIOBoardDefinition::anySupportRate || card.ZgetSupportRate() == rateIndex;
}

// Appends the cards of the token list that fit the rate index, numbered by their place in the list.
void appendFittingCards(CardLookup& lookup, ZCardBasedDeviceDefinition::CardChoices& choices,
                        const juce::StringArray& tokens, int rateIndex)
{
    for (int token = 0; token < tokens.size(); ++token)
    {
        // Names that resolve to no I/O card are dropped without leaving an entry.
        const auto* card = lookup.find(tokens[token]);
        if (card != nullptr && cardFitsRate(*card, rateIndex))
        {
            choices.names.add(tokens[token]);
            // Ids follow each token's place in the list, not its place among the kept entries. Id
            // 1 stays with the first entry. With tokens A, B, C where B does not fit, A gets id 2
            // and C gets id 4, leaving a gap at 3.
            choices.itemIds.add(token + 2);
            choices.labels.add(card->ZgetDescription());
        }
    }
}

void appendNoCard(ZCardBasedDeviceDefinition::CardChoices& choices)
{
    // An empty name stands for "no card" and always takes item id 1.
    choices.names.add({});
    choices.itemIds.add(1);
    choices.labels.add(noCardLabel);
}

template <typename Item, std::size_t N> const Item& itemOrEmpty(const std::array<Item, N>& items, int index)
{
    // One shared empty item per type is returned by reference for any negative or too-large index,
    // so callers always get a valid reference.
    static const Item empty{};
    return index >= 0 && index < static_cast<int>(N) ? items[static_cast<std::size_t>(index)] : empty;
}
} // namespace

int ZCardBasedDeviceDefinition::ZloadXML(const juce::XmlElement* element)
{
    // On a failed base load nothing below runs and the card fields keep their earlier values.
    const int result = ZDragableDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    ioCardConfigurable = zreadDefinitionFlag(*element, "IOCARD_CONFIGURABLE");
    ioCardMax = element->getIntAttribute("IOCARD_MAX", 0);
    masterIOCard = element->getStringAttribute("MASTER_IO_CARD");
    slotTypes = element->getStringAttribute("SLOT_TYPE");
    // The SLOT_TYPE tokens are split once and head every free slot's list.
    const auto commonTokens = zsplitDefinitionTokens(slotTypes);
    CardLookup lookup;

    for (int slot = 0; slot < slotCount; ++slot)
    {
        auto& fixedCard = fixedCards[static_cast<std::size_t>(slot)];
        fixedCard = element->getStringAttribute("IOCARD_" + juce::String(slot));
        auto& perSlotTypes = slotTypesPerSlot[static_cast<std::size_t>(slot)];
        // A slot with a fixed card ignores its SLOT_TYPE_n list and stores it as empty.
        perSlotTypes =
            fixedCard.isEmpty() ? element->getStringAttribute("SLOT_TYPE_" + juce::String(slot)) : juce::String();
        // Common tokens come first, so with 3 common tokens, per-slot token 0 is list place 3 and
        // gets item id 5.
        auto tokens = commonTokens;
        tokens.addArray(zsplitDefinitionTokens(perSlotTypes));

        for (int rateIndex = 0; rateIndex < rateIndexCount; ++rateIndex)
        {
            auto& choices = slotCards[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rateIndex)];
            // Cleared so that a reload rebuilds the lists rather than appending to the old ones.
            choices = {};
            // A fixed slot has a single entry, id 1, at every rate index, with no rate check. The
            // name is kept even when the lookup fails and the label falls back to "None".
            if (fixedCard.isNotEmpty())
            {
                const auto* card = lookup.find(fixedCard);
                choices.names.add(fixedCard);
                choices.itemIds.add(1);
                choices.labels.add(card != nullptr ? card->ZgetDescription() : noCardLabel);
                continue;
            }
            appendNoCard(choices);
            appendFittingCards(lookup, choices, tokens, rateIndex);
        }
    }

    bootId = zreadDefinitionBootID(*element, "BOOT_ID");
    physicalModel = element->getStringAttribute("PHYSICAL_MODEL");
    baseName = element->getStringAttribute("BASE_NAME");
    confMap = zreadDefinitionFlag(*element, "CONF_MAP");
    ctlMap = zreadDefinitionFlag(*element, "CTL_MAP");
    ctlDriverType = element->getIntAttribute("CTL_DRIVER_TYPE", 0);
    // Without CTL_PCOL the entry names no control protocol.
    ctlProtocolId = element->getIntAttribute("CTL_PCOL", noControlProtocol);
    danteOptionAvailable = zreadDefinitionFlag(*element, "DANTE_OPTION_AVAILABLE");

    const auto defaultDanteTokens = zsplitDefinitionTokens(element->getStringAttribute("DANTE_DEFAULT_TYPE"));
    // Per rate index, the default Dante card is the first DANTE_DEFAULT_TYPE token that fits that
    // rate. It stays empty when none fits.
    for (int rateIndex = 0; rateIndex < rateIndexCount; ++rateIndex)
    {
        auto& defaultCard = defaultDanteCards[static_cast<std::size_t>(rateIndex)];
        defaultCard = {};
        for (const auto& token : defaultDanteTokens)
        {
            const auto* card = lookup.find(token);
            if (card != nullptr && cardFitsRate(*card, rateIndex))
            {
                defaultCard = token;
                break;
            }
        }
    }

    // Cleared before the option check, so an entry without the Dante option ends with empty lists
    // at every rate index.
    for (auto& choices : danteCards)
        choices = {};
    dante = zreadDefinitionFlag(*element, "DANTE");
    if (danteOptionAvailable)
    {
        const auto danteTokens = zsplitDefinitionTokens(element->getStringAttribute("DANTE_TYPE"));
        for (int rateIndex = 0; rateIndex < rateIndexCount; ++rateIndex)
        {
            auto& choices = danteCards[static_cast<std::size_t>(rateIndex)];
            appendNoCard(choices);
            appendFittingCards(lookup, choices, danteTokens, rateIndex);
        }
    }

    // Cleared so that a reload does not add to the old ids. The flag follows the raw text being
    // non-empty, not the number of ids parsed.
    hardcodedCardIds.clear();
    const auto hardcoded = element->getStringAttribute("IOCARD_HARDCODE");
    hasHardcodedCards = hardcoded.isNotEmpty();
    for (const auto& token : zsplitDefinitionTokens(hardcoded))
        hardcodedCardIds.add(token.getIntValue());
    return result;
}

// Empty texts and unset flags are left out. The boot id is written as four hex digits (0x4001
// gives "0x4001"), while driver type and protocol are always written. The && chain stops at the
// first failed write. No slot, card or Dante option attributes are written.
bool ZCardBasedDeviceDefinition::ZsaveXMLAttribute(juce::OutputStream& stream)
{
    auto writeText = [&stream](const char* name, const juce::String& text)
    { return text.isEmpty() || zwriteDefinitionAttribute(stream, name, zescapeXMLString(text)); };
    auto writeFlag = [&stream](const char* name, bool isSet)
    { return !isSet || zwriteDefinitionAttribute(stream, name, "TRUE"); };

    return ZManufacturerDefinition::ZsaveXMLAttribute(stream) && writeText("MASTER_IO_CARD", masterIOCard) &&
           zwriteDefinitionAttribute(stream, "BOOT_ID",
                                     juce::String::formatted("0x%04x", static_cast<unsigned>(bootId))) &&
           writeText("PHYSICAL_MODEL", physicalModel) && writeText("BASE_NAME", baseName) &&
           writeFlag("CONF_MAP", confMap) && writeFlag("CTL_MAP", ctlMap) &&
           zwriteDefinitionAttribute(stream, "CTL_DRIVER_TYPE", juce::String(ctlDriverType)) &&
           zwriteDefinitionAttribute(stream, "CTL_PCOL", juce::String(ctlProtocolId)) && writeFlag("DANTE", dante);
}

// A null target is ignored. The base part is copied for any target, but the card fields only for
// another card-based entry. The chooser lists are copied as built, so the target needs no library
// lookups.
void ZCardBasedDeviceDefinition::ZcopyDefinition(ZObjectDefinition* target)
{
    if (target == nullptr)
        return;

    ZManufacturerDefinition::ZcopyDefinition(target);
    auto* cardTarget = dynamic_cast<ZCardBasedDeviceDefinition*>(target);
    if (cardTarget == nullptr || cardTarget == this)
        return;

    cardTarget->bootId = bootId;
    cardTarget->ioCardConfigurable = ioCardConfigurable;
    cardTarget->ioCardMax = ioCardMax;
    cardTarget->masterIOCard = masterIOCard;
    cardTarget->fixedCards = fixedCards;
    cardTarget->slotTypes = slotTypes;
    cardTarget->slotTypesPerSlot = slotTypesPerSlot;
    cardTarget->danteOptionAvailable = danteOptionAvailable;
    cardTarget->defaultDanteCards = defaultDanteCards;
    cardTarget->slotCards = slotCards;
    cardTarget->hasHardcodedCards = hasHardcodedCards;
    cardTarget->hardcodedCardIds = hardcodedCardIds;
    cardTarget->danteCards = danteCards;
    cardTarget->physicalModel = physicalModel;
    cardTarget->baseName = baseName;
    cardTarget->confMap = confMap;
    cardTarget->ctlMap = ctlMap;
    cardTarget->ctlDriverType = ctlDriverType;
    cardTarget->ctlProtocolId = ctlProtocolId;
    cardTarget->dante = dante;
}

// The control protocol takes whatever id the entry holds at call time.
void ZCardBasedDeviceDefinition::ZsetCustomDefaults()
{
    ZManufacturerDefinition::ZsetCustomDefaults();
    confMap = false;
    ctlMap = true;
    bootId = customBootID;
    ioCardConfigurable = false;
    ctlDriverType = 1;
    ctlProtocolId = id;
    masterIOCard = "CARD_CUSTOM_MASTER";
}

const juce::String& ZCardBasedDeviceDefinition::ZgetFixedCard(int slot) const
{
    return itemOrEmpty(fixedCards, slot);
}

const juce::String& ZCardBasedDeviceDefinition::ZgetSlotTypesForSlot(int slot) const
{
    return itemOrEmpty(slotTypesPerSlot, slot);
}

const juce::String& ZCardBasedDeviceDefinition::ZgetDefaultDanteCard(int rateIndex) const
{
    return itemOrEmpty(defaultDanteCards, rateIndex);
}

// An out-of-range slot returns the function's own static empty choices. An out-of-range rate index
// gets the shared empty item.
const ZCardBasedDeviceDefinition::CardChoices& ZCardBasedDeviceDefinition::ZgetSlotCardChoices(int slot,
                                                                                               int rateIndex) const
{
    static const CardChoices none;
    if (slot < 0 || slot >= slotCount)
        return none;
    return itemOrEmpty(slotCards[static_cast<std::size_t>(slot)], rateIndex);
}

const ZCardBasedDeviceDefinition::CardChoices& ZCardBasedDeviceDefinition::ZgetDanteCardChoices(int rateIndex) const
{
    return itemOrEmpty(danteCards, rateIndex);
}
