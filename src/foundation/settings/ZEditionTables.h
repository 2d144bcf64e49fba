#pragma once

#include <juce_core/juce_core.h>

// The brand editions the program can be built as, and everything that differs between them:
// brand name, titles, logo, recovery captions, help document, update addresses and the languages
// and regions offered. The tables are read once from built-in data and never change.

constexpr int zeditionCount = 12;      // edition keys 0 to 11
constexpr int zunknownEditionKey = 12; // what a brand name that names no edition maps to
constexpr int zlanguageCount = 7;      // language indexes 0 to 6
constexpr int zregionCount = 8;        // region indexes 0 to 7

// Rows of the product text table.
constexpr int zproductControlTitle = 0;
constexpr int zproductNotice = 1;
constexpr int zproductDesignerTitle = 2;

// Rows of the recovery caption table.
constexpr int zrecoveryUsbFirmware = 0;
constexpr int zrecoverySystemUpdate = 1;

enum class ZUpdateList
{
    softwareVersions,
    firmware,
    designTemplates,
    luaDrivers
};

// The edition this process runs as: 0 until the main component selects edition 9.
int zgetEditionIndex();
void zselectEditionNine();

// Entries of the current edition. Out-of-range rows give an empty text.
const juce::String& zgetEditionName();
const juce::String& zgetEditionLogoName();
const juce::String& zgetEditionProductText(int row);
const juce::String& zgetEditionRecoveryText(int row);

// Entries by edition key (0 to 11) and the settings' language; an empty entry is returned as it
// stands (there is no English fall-back), and a key or language out of range gives an empty entry.
const juce::String& zgetHelpFileName(int editionKey);
const juce::URL& zgetHelpArchiveAddress(int editionKey);
const juce::URL& zgetUpdateAddress(ZUpdateList list, int editionKey);

// The edition key whose brand name equals name exactly; zunknownEditionKey when none does.
int zgetEditionKeyForBrandName(const juce::String& name);

const juce::String& zgetLanguageName(int languageIndex);
const juce::String& zgetRegionName(int regionIndex);
bool zisLanguageAvailable(int editionKey, int languageIndex);
bool zisRegionAvailable(int editionKey, int regionIndex);

// The release notes of this version ("Version " + version, then the sections of the release).
const juce::String& zgetReleaseNotes();
