/*
 * Reads the built-in edition table resource once, on first use, into a static Tables value and
 * answers every lookup from it. Each Edition row holds one brand's texts, addresses and language
 * and region flags, indexed by edition key. The current edition is one atomic key, and the
 * current-edition accessors fall back to row 0 for any key outside 0 to 11. Every accessor returns
 * a reference, either into the static tables or to a static empty object, so the reference stays
 * valid for the whole process.
 */
#include "foundation/settings/ZEditionTables.h"

#include "foundation/resources/ZNamedResource.h"
#include "foundation/settings/ZSystemSettings.h"

#include <array>
#include <atomic>

namespace
{
struct Edition
{
    juce::String name, logo;
    std::array<juce::String, 3> productTexts;
    std::array<juce::String, 2> recoveryTexts;
    juce::String helpFile;
    juce::URL helpArchive;
    std::array<juce::URL, 4> updateAddresses;
    // One flag per language index, false unless the LANGUAGES attribute sets it.
    std::array<bool, zlanguageCount> languages{};
    std::array<bool, zregionCount> regions{};
};

struct Tables
{
    std::array<Edition, zeditionCount> editions;
    std::array<juce::String, zlanguageCount> languageNames;
    std::array<juce::String, zregionCount> regionNames;
    juce::String releaseNotes;
};

// 0 until zselectEditionNine stores 9; read without a lock from any thread.
std::atomic<int> currentEditionKey{0};

juce::String readResourceText(const char* name)
{
    int size = 0;
    const char* data = zgetNamedResource(name, size);
    return data != nullptr ? juce::String::fromUTF8(data, size) : juce::String();
}

juce::URL toAddress(const juce::String& text)
{
    // An empty attribute gives a default URL, so an absent address compares equal to
    // emptyAddress().
    return text.isEmpty() ? juce::URL() : juce::URL(text);
}

// Splits on spaces; flag i is true only when token i is exactly "1". For example, "1 0 1" sets
// indexes 0 and 2, and indexes with no token are false.
template <size_t N> void readFlags(const juce::String& text, std::array<bool, N>& flags)
{
    juce::StringArray tokens;
    tokens.addTokens(text, " ", "");
    for (size_t i = 0; i < N; ++i)
        flags[i] = static_cast<int>(i) < tokens.size() && tokens[static_cast<int>(i)] == "1";
}

template <size_t N> void readNames(const juce::XmlElement* list, std::array<juce::String, N>& names)
{
    if (list == nullptr)
        return;
    for (auto* entry : list->getChildIterator())
    {
        // A missing INDEX reads as -1 and is skipped, like any index outside the array. A repeated
        // index keeps the last NAME.
        const int index = entry->getIntAttribute("INDEX", -1);
        if (index >= 0 && index < static_cast<int>(N))
            names[static_cast<size_t>(index)] = entry->getStringAttribute("NAME");
    }
}

Tables readTables()
{
    Tables tables;
    const auto xml = juce::parseXML(readResourceText("EditionTables_xml"));
    // With the resource missing or unparsable, every name, text and address stays empty and every
    // flag false, but the release notes are still read.
    if (xml != nullptr)
    {
        readNames(xml->getChildByName("LANGUAGE_NAMES"), tables.languageNames);
        readNames(xml->getChildByName("REGION_NAMES"), tables.regionNames);
        for (auto* entry : xml->getChildWithTagNameIterator("EDITION"))
        {
            const int key = entry->getIntAttribute("KEY", -1);
            // An EDITION without a valid KEY is ignored; a repeated KEY overwrites the earlier
            // row.
            if (key < 0 || key >= zeditionCount)
                continue;
            Edition& e = tables.editions[static_cast<size_t>(key)];
            e.name = entry->getStringAttribute("NAME");
            e.logo = entry->getStringAttribute("LOGO");
            e.productTexts = {entry->getStringAttribute("CONTROL_TITLE"), entry->getStringAttribute("NOTICE"),
                              entry->getStringAttribute("DESIGNER_TITLE")};
            e.recoveryTexts = {entry->getStringAttribute("RECOVERY_USB"), entry->getStringAttribute("RECOVERY_SYSTEM")};
            e.helpFile = entry->getStringAttribute("HELP_FILE");
            e.helpArchive = toAddress(entry->getStringAttribute("HELP_ARCHIVE"));
            e.updateAddresses = {toAddress(entry->getStringAttribute("SOFTWARE_LIST")),
                                 toAddress(entry->getStringAttribute("FIRMWARE_LIST")),
                                 toAddress(entry->getStringAttribute("TEMPLATE_LIST")),
                                 toAddress(entry->getStringAttribute("LUA_DRIVER_LIST"))};
            readFlags(entry->getStringAttribute("LANGUAGES"), e.languages);
            readFlags(entry->getStringAttribute("REGIONS"), e.regions);
        }
    }
    tables.releaseNotes = readResourceText("ReleaseNotes_txt");
    return tables;
}

const Tables& tables()
{
    // A function-local static is initialised once, even with concurrent first calls, so the XML is
    // parsed exactly once.
    static const Tables instance = readTables();
    return instance;
}

// A static object, so an out-of-range lookup can still return a reference that outlives the call.
const juce::String& emptyText()
{
    static const juce::String empty;
    return empty;
}

const juce::URL& emptyAddress()
{
    static const juce::URL empty;
    return empty;
}

bool isEditionKey(int key)
{
    return key >= 0 && key < zeditionCount;
}

const Edition& currentEdition()
{
    const int key = currentEditionKey.load();
    // Any stored key outside 0 to 11 reads edition 0.
    return tables().editions[static_cast<size_t>(isEditionKey(key) ? key : 0)];
}

// The settings' language, or -1 when it stands outside the tables' columns.
int settingsLanguage()
{
    // Reading the settings applies their defaults first if they have not been set yet.
    const int language = zgetSystemSettings().language;
    return language >= 0 && language < zlanguageCount ? language : -1;
}
} // namespace

int zgetEditionIndex()
{
    // Returns the raw stored key, not the fallback that currentEdition uses.
    return currentEditionKey.load();
}

void zselectEditionNine()
{
    currentEditionKey.store(9);
}

const juce::String& zgetEditionName()
{
    return currentEdition().name;
}

const juce::String& zgetEditionLogoName()
{
    return currentEdition().logo;
}

const juce::String& zgetEditionProductText(int row)
{
    const auto& texts = currentEdition().productTexts;
    return row >= 0 && row < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(row)] : emptyText();
}

const juce::String& zgetEditionRecoveryText(int row)
{
    const auto& texts = currentEdition().recoveryTexts;
    return row >= 0 && row < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(row)] : emptyText();
}

const juce::String& zgetHelpFileName(int editionKey)
{
    // Every language column of an edition holds the same name; the language is still checked, so
    // an index the tables do not have never selects an entry.
    if (!isEditionKey(editionKey) || settingsLanguage() < 0)
        return emptyText();
    return tables().editions[static_cast<size_t>(editionKey)].helpFile;
}

const juce::URL& zgetHelpArchiveAddress(int editionKey)
{
    if (!isEditionKey(editionKey) || settingsLanguage() < 0)
        return emptyAddress();
    return tables().editions[static_cast<size_t>(editionKey)].helpArchive;
}

const juce::URL& zgetUpdateAddress(ZUpdateList list, int editionKey)
{
    // Unlike the help lookups, the settings' language is not checked here.
    if (!isEditionKey(editionKey))
        return emptyAddress();
    return tables().editions[static_cast<size_t>(editionKey)].updateAddresses[static_cast<size_t>(list)];
}

int zgetEditionKeyForBrandName(const juce::String& name)
{
    // The first edition whose name matches wins. If the tables failed to load, every name is
    // empty, so an empty name gives key 0.
    for (int key = 0; key < zeditionCount; ++key)
        if (tables().editions[static_cast<size_t>(key)].name == name)
            return key;
    return zunknownEditionKey;
}

const juce::String& zgetLanguageName(int languageIndex)
{
    if (languageIndex < 0 || languageIndex >= zlanguageCount)
        return emptyText();
    return tables().languageNames[static_cast<size_t>(languageIndex)];
}

const juce::String& zgetRegionName(int regionIndex)
{
    if (regionIndex < 0 || regionIndex >= zregionCount)
        return emptyText();
    return tables().regionNames[static_cast<size_t>(regionIndex)];
}

bool zisLanguageAvailable(int editionKey, int languageIndex)
{
    // The range checks run before the array access, so an out-of-range index returns false instead
    // of reading past the flags.
    return isEditionKey(editionKey) && languageIndex >= 0 && languageIndex < zlanguageCount &&
           tables().editions[static_cast<size_t>(editionKey)].languages[static_cast<size_t>(languageIndex)];
}

bool zisRegionAvailable(int editionKey, int regionIndex)
{
    return isEditionKey(editionKey) && regionIndex >= 0 && regionIndex < zregionCount &&
           tables().editions[static_cast<size_t>(editionKey)].regions[static_cast<size_t>(regionIndex)];
}

const juce::String& zgetReleaseNotes()
{
    return tables().releaseNotes;
}
