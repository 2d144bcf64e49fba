#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// The constant texts and short tables that designed devices and found devices share: the answers
// given when a device knows no better, the child element tags each device class reads from a
// project file, the attribute openers of the device attribute writers, the fixed files of the two
// kinds of web site, the Dante maker image table and the empty answer lists. Built on first use,
// never changed; every user reads them by reference.

// A fixed, ordered list of texts.
struct ZConstantTextTable
{
    const char* const* entries;
    int size;

    const char* operator[](int index) const { return entries[index]; }
    const char* const* begin() const { return entries; }
    const char* const* end() const { return entries + size; }
    bool zcontains(const juce::String& text) const;
    // The texts as a list, in table order.
    juce::StringArray ztoStringArray() const;
};

// Default texts.
const juce::String& zdefaultDeviceImageName();  // "device_default_png"
const juce::String& zmakerManufacturerName();   // "Korvel"
const juce::String& zunknownManufacturerName(); // "Unknown"
const juce::String& zfirstPageName();           // "Page 1"

// Accepted child tags of the device classes, in reading order.
extern const ZConstantTextTable zbaseDeviceChildTags; // every class not named below
extern const ZConstantTextTable zquentaDSPDeviceChildTags;
extern const ZConstantTextTable zvendralDSPDeviceChildTags;
extern const ZConstantTextTable zmurelDeviceChildTags;
extern const ZConstantTextTable zkintoRanvelDeviceChildTags;
extern const ZConstantTextTable zquentaControlDeviceChildTags;
extern const ZConstantTextTable zcamerixControlDeviceChildTags;
extern const ZConstantTextTable zostrelTouchDeviceChildTags;
extern const ZConstantTextTable zostrelPCDeviceChildTags;
extern const ZConstantTextTable zostrelMiniDeviceChildTags;
extern const ZConstantTextTable zostrelDSPDeviceChildTags;
extern const ZConstantTextTable zostrelSMDeviceChildTags;

// Attribute openers: a blank, the attribute name, "=" and a double quote.
struct ZDeviceAttributeOpeners
{
    // Control devices.
    juce::String password, loadPassword, screenMenu, accessPassword, accessTimeout;
    // Wall controllers (PASSWORD shared with the control devices).
    juce::String controlPassword, logo, logoData;
    // Main-family DSP devices.
    juce::String webOption, scheduleOption, controllerOption, facetaID;
};
const ZDeviceAttributeOpeners& zdeviceAttributeOpeners();
// The opener of any attribute name, made the same way.
juce::String zmakeAttributeOpener(const char* attributeName);

// Fixed web files of the two kinds of site, walked first to last.
extern const ZConstantTextTable zsiteManagerStyleFiles;  // 24
extern const ZConstantTextTable zsiteManagerScriptFiles; // 11
extern const ZConstantTextTable zsiteManagerServerPages; // 5
extern const ZConstantTextTable zvendralStyleFiles;      // 25
extern const ZConstantTextTable zvendralScriptFiles;     // 12

// The Dante maker image table: nine rows, each an 8-byte maker id in the byte order stored in the
// Dante device id, with the name of a built-in device image.
struct ZDanteMakerImageRow
{
    std::uint8_t makerID[8];
    const char* imageName;
};
constexpr int zdanteMakerImageRowCount = 9;
extern const ZDanteMakerImageRow zdanteMakerImageRows[zdanteMakerImageRowCount];
// The image column of that table, in row order.
extern const ZConstantTextTable zdanteDeviceImageNames;
// The image of the first row whose two 32-bit halves equal those of the maker id (taken as the 8
// bytes it is stored in, low byte first); empty when none matches.
juce::String zgetDanteMakerImageName(juce::int64 makerID);

// The empty answers of list queries.
const juce::StringArray& zemptySeriesModelList();
const juce::StringArray& zemptyFoundDeviceList();
const juce::StringArray& zemptyMappedDeviceList();
