/*
 * Constant texts and names that the device code shares: the child tags allowed for each device
 * family, the style, script and server files of the generated sites, and the images for maker ids.
 * Single strings and lists come from function-local statics. Each is built on its first call and
 * stays valid for the life of the program. The tag and file tables are fixed arrays wrapped with
 * their element counts. The maker image lookup matches a 64-bit id against rows of eight bytes.
 */
#include "proxies/DeviceConstants.h"

namespace
{
// The tags of the base device; the family tables below draw on smaller arrays, some of them
// shared.
constexpr const char* baseDeviceTags[] = {"SCHEMATIC", "MINI_PANEL",   "TOUCH_PANEL",
                                          "PC_PANEL",  "WEB_SERVER",   "THIRD_PARTY_CONTROL",
                                          "SCHEDULER", "QUENTA_PANEL", "EXPANABLE_PANEL"};
constexpr const char* schematicTags[] = {"SCHEMATIC"};
constexpr const char* vendralDSPTags[] = {"VENDRAL_SCHEMATIC", "VENDRAL_WEB_SERVER"};
constexpr const char* murelTags[] = {"MUREL_PANEL"};
constexpr const char* quentaControlTags[] = {"QUENTA_PANEL"};
constexpr const char* camerixControlTags[] = {"TOUCH_LED_PANEL", "QUENTA_PANEL"};
constexpr const char* ostrelTouchTags[] = {"TOUCH_PANEL"};
constexpr const char* ostrelPCTags[] = {"PC_PANEL"};
constexpr const char* ostrelMiniTags[] = {"MINI_PANEL"};
constexpr const char* ostrelSMTags[] = {"WEB_SERVER", "SCHEDULER", "THIRD_PARTY_CONTROL"};

// The style files of the site manager; vendralStyles repeats this list with ZTextBox.css added
// before ZLed.css.
constexpr const char* siteStyleFiles[] = {
    "Dial10X.png",        "Dial1X.png",          "Dial5X.png",     "DialDown.png",    "DialUp.png",
    "HMeterMask.png",     "HorizontalThumb.png", "Image.png",      "RotateThumb.png", "ToggleButtonOff.png",
    "ToggleButtonOn.png", "VerticalThumb.png",   "VMeterMask.png", "ZButton.css",     "ZHome.css",
    "ZImage.css",         "ZLabel.css",          "ZMeter.css",     "ZOption.css",     "ZPresetButton.css",
    "ZRectangle.css",     "ZSlider.css",         "ZTextDial.css",  "ZLed.css"};
constexpr const char* siteScriptFiles[] = {"ZBaseCore.js", "ZButton.js",   "ZImage.js",        "ZLabel.js",
                                           "ZMeter.js",    "ZOption.js",   "ZPresetButton.js", "ZRectangle.js",
                                           "ZSlider.js",   "ZTextDial.js", "ZLed.js"};
constexpr const char* siteServerPages[] = {"ZDSPRead.php", "ZDSPReadPage.php", "ZDSPUpdate.php", "ZDSPWrite.php",
                                           "ZLogin.php"};
constexpr const char* vendralStyles[] = {
    "Dial10X.png",        "Dial1X.png",          "Dial5X.png",     "DialDown.png",    "DialUp.png",
    "HMeterMask.png",     "HorizontalThumb.png", "Image.png",      "RotateThumb.png", "ToggleButtonOff.png",
    "ToggleButtonOn.png", "VerticalThumb.png",   "VMeterMask.png", "ZButton.css",     "ZHome.css",
    "ZImage.css",         "ZLabel.css",          "ZMeter.css",     "ZOption.css",     "ZPresetButton.css",
    "ZRectangle.css",     "ZSlider.css",         "ZTextDial.css",  "ZTextBox.css",    "ZLed.css"};
constexpr const char* vendralScripts[] = {"ZVendralBaseCore.js", "ZButton.js",   "ZImage.js",        "ZLabel.js",
                                          "ZMeter.js",           "ZOption.js",   "ZPresetButton.js", "ZRectangle.js",
                                          "ZSlider.js",          "ZTextDial.js", "ZLed.js",          "ZTextBox.js"};

// Image names by row position: entry i belongs to row i of zdanteMakerImageRows, and the same
// array also backs zdanteDeviceImageNames.
constexpr const char* danteImages[] = {"device_korvel_png",    "device_ashley_png",     "device_yamaha_png",
                                       "device_bose_png",      "device_rdl_png",        "device_ashley_png",
                                       "device_powersoft_png", "device_atterotech_png", "device_karray_png"};

// The count is deduced from the array itself, so a table's size cannot drift from its entries.
template <size_t N> constexpr ZConstantTextTable table(const char* const (&entries)[N])
{
    return {entries, static_cast<int>(N)};
}

// Reads four bytes as a little-endian 32-bit value, whatever the host's byte order; bytes {1, 0,
// 0, 0} give 1.
juce::uint32 half(const std::uint8_t* bytes)
{
    return static_cast<juce::uint32>(bytes[0]) | (static_cast<juce::uint32>(bytes[1]) << 8) |
           (static_cast<juce::uint32>(bytes[2]) << 16) | (static_cast<juce::uint32>(bytes[3]) << 24);
}
} // namespace

bool ZConstantTextTable::zcontains(const juce::String& text) const
{
    // Linear scan with an exact, case-sensitive comparison; an empty table contains nothing.
    for (auto* entry : *this)
        if (text == entry)
            return true;
    return false;
}

juce::StringArray ZConstantTextTable::ztoStringArray() const
{
    juce::StringArray texts;
    // Copies the entries in table order.
    for (auto* entry : *this)
        texts.add(entry);
    return texts;
}

const juce::String& zdefaultDeviceImageName()
{
    // Function-local static: built on the first call and kept, so the returned reference stays
    // valid.
    static const juce::String text("device_default_png");
    return text;
}

const juce::String& zmakerManufacturerName()
{
    static const juce::String text("Korvel");
    return text;
}

const juce::String& zunknownManufacturerName()
{
    static const juce::String text("Unknown");
    return text;
}

const juce::String& zfirstPageName()
{
    static const juce::String text("Page 1");
    return text;
}

// Each family's table of allowed child tags. schematicTags backs both zquentaDSPDeviceChildTags
// and zostrelDSPDeviceChildTags, and murelTags also backs two tables.
const ZConstantTextTable zbaseDeviceChildTags = table(baseDeviceTags);
const ZConstantTextTable zquentaDSPDeviceChildTags = table(schematicTags);
const ZConstantTextTable zvendralDSPDeviceChildTags = table(vendralDSPTags);
const ZConstantTextTable zmurelDeviceChildTags = table(murelTags);
const ZConstantTextTable zkintoRanvelDeviceChildTags = table(murelTags);
const ZConstantTextTable zquentaControlDeviceChildTags = table(quentaControlTags);
const ZConstantTextTable zcamerixControlDeviceChildTags = table(camerixControlTags);
const ZConstantTextTable zostrelTouchDeviceChildTags = table(ostrelTouchTags);
const ZConstantTextTable zostrelPCDeviceChildTags = table(ostrelPCTags);
const ZConstantTextTable zostrelMiniDeviceChildTags = table(ostrelMiniTags);
const ZConstantTextTable zostrelDSPDeviceChildTags = table(schematicTags);
const ZConstantTextTable zostrelSMDeviceChildTags = table(ostrelSMTags);

juce::String zmakeAttributeOpener(const char* attributeName)
{
    // For PASSWORD this yields a leading space, PASSWORD, an equals sign and an opening double
    // quote, which is the text that begins that attribute.
    return juce::String(" ") + attributeName + "=\"";
}

const ZDeviceAttributeOpeners& zdeviceAttributeOpeners()
{
    // Built once, on the first call; the twelve openers follow the order of the struct's members.
    static const ZDeviceAttributeOpeners openers{zmakeAttributeOpener("PASSWORD"),
                                                 zmakeAttributeOpener("LOAD_PASSWORD"),
                                                 zmakeAttributeOpener("SCREEN_MENU"),
                                                 zmakeAttributeOpener("ACCESS_PASSWORD"),
                                                 zmakeAttributeOpener("ACCESS_TIMEOUT"),
                                                 zmakeAttributeOpener("CTRL_PASSWORD"),
                                                 zmakeAttributeOpener("LOGO"),
                                                 zmakeAttributeOpener("LOGO_DATA"),
                                                 zmakeAttributeOpener("WEB_OPTION"),
                                                 zmakeAttributeOpener("SCHEDULE_OPTION"),
                                                 zmakeAttributeOpener("CONTROLLER_OPTION"),
                                                 zmakeAttributeOpener("FACETA_ID")};
    return openers;
}

const ZConstantTextTable zsiteManagerStyleFiles = table(siteStyleFiles);
const ZConstantTextTable zsiteManagerScriptFiles = table(siteScriptFiles);
const ZConstantTextTable zsiteManagerServerPages = table(siteServerPages);
const ZConstantTextTable zvendralStyleFiles = table(vendralStyles);
const ZConstantTextTable zvendralScriptFiles = table(vendralScripts);

// Each row's eight bytes hold the maker id in little-endian order, lowest byte first. The first
// four bytes are compared with the id's low 32 bits and the last four with its high 32 bits.
const ZDanteMakerImageRow zdanteMakerImageRows[zdanteMakerImageRowCount] = {
    {{'K', 'o', 'r', 'v', 'e', 'l', 0, 0}, danteImages[0]},
    {{0, 0, 0, 'y', 'l', 'h', 's', 'A'}, danteImages[1]},
    {{'Y', 'a', 'm', 'a', 'h', 'a', 0, 0}, danteImages[2]},
    {{0, 0, 0, 0, 'e', 's', 'o', 'B'}, danteImages[3]},
    {{'R', 'D', 'L', 0, 0, 0, 0, 0}, danteImages[4]},
    {{'A', 's', 'h', 'l', 'y', 0, 0, 0}, danteImages[5]},
    {{'P', 'o', 'w', 'e', 'r', 's', 'f', 't'}, danteImages[6]},
    {{'A', 't', 't', 'e', 'r', 'o', 'T', 0}, danteImages[7]},
    {{0, 0, 'y', 'a', 'r', 'r', 'A', 'K'}, danteImages[8]},
};

const ZConstantTextTable zdanteDeviceImageNames = table(danteImages);

juce::String zgetDanteMakerImageName(juce::int64 makerID)
{
    // The cast keeps the bit pattern, so a negative id is matched by its two's-complement bytes.
    const auto value = static_cast<juce::uint64>(makerID);
    const auto low = static_cast<juce::uint32>(value & 0xFFFFFFFFu);
    const auto high = static_cast<juce::uint32>(value >> 32);
    // Rows are tried in order and the first match wins, while an id that matches no row gives an
    // empty name. For example, id 1 matches only a row whose bytes are {1, 0, 0, 0, 0, 0, 0, 0}.
    for (const auto& row : zdanteMakerImageRows)
        if (half(row.makerID) == low && half(row.makerID + 4) == high)
            return row.imageName;
    return {};
}

const juce::StringArray& zemptySeriesModelList()
{
    // A shared empty list returned by reference, so the reference stays valid for as long as it is
    // used.
    static const juce::StringArray list;
    return list;
}

const juce::StringArray& zemptyFoundDeviceList()
{
    // Same lasting empty list pattern, for the found devices.
    static const juce::StringArray list;
    return list;
}

const juce::StringArray& zemptyMappedDeviceList()
{
    // Same lasting empty list pattern, for the mapped devices.
    static const juce::StringArray list;
    return list;
}
