/*
 * Holds the process-wide settings record, filled with defaults on first access and then loaded
 * from the SYSTEM_SETTINGS element's attributes in Settings.xml. Saves write a temporary file in
 * the data folder and replace the target, so the data folder must be set before any load or save.
 * settingsFileLock keeps settings loads and saves from overlapping. The system device identity,
 * reached only through its interface, is guarded by systemDeviceLock. It is loaded from
 * SystemDevice.xml, or from built-in data, and then given the current IP address, MAC address and
 * version.
 */
#include "foundation/settings/ZSystemSettings.h"

#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/ZFileReplace.h"
#include "foundation/settings/ZLanguageChange.h"
#include "foundation/network/ZLocalAddresses.h"
#include "foundation/resources/ZNamedResource.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "foundation/settings/ZSettingsXmlNames.h"
#include "foundation/text/TextUtilities.h"
#include "foundation/logs/ZSystemLog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace names = zsettingsxml;

namespace
{
// Set at the start of zsetDefaultSystemSettings and checked by zgetSystemSettings.
std::atomic<bool> initialised{false};

// Saves of the settings file come from the message thread and from the update check's thread;
// they share the temporary file, so they never overlap.
juce::CriticalSection settingsFileLock;

constexpr int languageCount = ZSystemSettings::languageSlotCount;
// Region indexes read from a file are clamped to 0 to 7.
constexpr int regionCount = 8;

ZSystemSettings& instance()
{
    static ZSystemSettings settings;
    return settings;
}

// numbered("FONT_SIZE_", 3) gives "FONT_SIZE_3".
juce::String numbered(const char* prefix, int n)
{
    return juce::String(prefix) + juce::String(n);
}

bool readFlag(const juce::XmlElement& element, const char* name)
{
    // A missing attribute reads as false. Flags whose default is true, such as DISPLAY_STARTUP,
    // are therefore false after loading a file that lacks them.
    return element.getStringAttribute(name) == names::trueText;
}

// The C library's decimal conversion, without its undefined behaviour on overlong numbers.
int decimalValue(const juce::String& text)
{
    // Leading digits are converted and the rest ignored: "12pt" gives 12, "x" gives 0, and
    // "9999999999" is clamped to 2147483647.
    const long value = std::strtol(text.toRawUTF8(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The writer of one attribute piece: " KEY=\"value\"", the value escaped.
struct AttributeWriter
{
    juce::OutputStream& out;
    // After the first failed write, later writes are skipped, so ok reports whether every piece
    // was written.
    bool ok = true;

    void text(const juce::String& key, const juce::String& value)
    {
        if (ok)
            ok = zwriteStringToStream(" " + key + "=\"" + zescapeXMLString(value) + "\"", out);
    }
    void number(const juce::String& key, int value) { text(key, juce::String(value)); }
    void flag(const juce::String& key, bool value)
    {
        // A false flag writes nothing; readFlag reads its absence as false.
        if (value)
            text(key, names::trueText);
    }
};

std::unique_ptr<juce::XmlElement> parseBuiltInSystemDevice()
{
    int size = 0;
    const char* data = zgetNamedResource("SystemDevice_xml", size);
    // Null when the resource is missing or its text does not parse.
    return data != nullptr ? juce::parseXML(juce::String::fromUTF8(data, size)) : nullptr;
}

// Lets the identity read every DEVICE element under the root, in order: later ones override.
bool readDeviceElements(const juce::XmlElement* root, ZSystemDeviceIdentity& identity)
{
    if (root == nullptr)
        return false;
    bool found = false;
    for (auto* child : root->getChildIterator())
    {
        if (child->getTagName() != names::device)
            continue;
        // The identity's own result is not checked; finding a DEVICE element is enough for true.
        identity.ZloadXML(*child);
        found = true;
    }
    return found;
}

// Used as the test of whether a system device file is readable.
bool hasDeviceElement(const juce::XmlElement* root)
{
    if (root == nullptr)
        return false;
    for (auto* child : root->getChildIterator())
        if (child->getTagName() == names::device)
            return true;
    return false;
}

juce::String builtInModelName()
{
    const auto root = parseBuiltInSystemDevice();
    juce::String modelName;
    if (root != nullptr)
        for (auto* child : root->getChildIterator())
            if (child->getTagName() == names::device)
                modelName = child->getStringAttribute(names::modelName);
    return modelName;
}
} // namespace

ZSystemSettings::ZSystemSettings() = default;

ZSystemSettings::~ZSystemSettings() = default;

ZSystemSettings& zgetSystemSettings()
{
    ZSystemSettings& settings = instance();
    // The first access from anywhere applies the defaults, so callers never see an uninitialised
    // record.
    if (!initialised.load())
        zsetDefaultSystemSettings();
    return settings;
}

void zsetDefaultSystemSettings()
{
    // First, so that nothing called from here recurses into the defaults.
    initialised = true;
    ZSystemSettings& s = instance();
    {
        const juce::ScopedLock lock(s.systemDeviceLock);
        // Drops any loaded identity under its own lock, since the device functions read it under
        // that lock.
        s.systemDevice.reset();
    }

    s.superUser = false;
    s.factoryMode = false;
    s.noNetwork = false;
    s.advanceManagement = false;
    s.skipDante = false;
    s.logToFile = false;
    s.logDspDebug = false;
    s.advanceProperty = false;
    s.newHelpAvailable = false;
    s.touchConfigActive = false;
    s.displayStartup = true;
    s.fullParamRead = true;
    s.displayNewVersionMessage = true;
    s.language = 0;
    s.region = 1;
    s.editingSimplifyCount = 0;
    s.offlineTolerance = 3;
    s.dspPeriodicRead = 0;
    s.dsp3rdPartyPeriodicRead = 5;
    // Fields not set here, such as dataFolder, lastUsedIp, lastUsedMac, the last control size and
    // installedDrivers, keep their current values.
    s.appVersion = zapplicationVersion;
    s.selectedFont.fill({});
    s.fontSize.fill(1);
    s.recentProjects.fill({});
    s.libraryTreeState.fill({});
    s.lastDetectedHelpVersion.fill({});
    s.updateCheckTexts.fill({});
    s.lastDetectedSwVersion = {};
    s.newHelpVersion = {};
    s.lastFolder = juce::File::getSpecialLocation(juce::File::userHomeDirectory);

    // A registered language handler is told about language 0; without one nothing happens.
    zapplyLanguageToTextTables(s.language);
}

// An empty folder gives juce::File(), which both loading and writing treat as failure.
juce::File ZSystemSettings::zgetDataFile(const char* name) const
{
    // Without the data folder a file name would fall to the root of the file system.
    if (dataFolder.isEmpty())
        return {};
    return juce::File(dataFolder + "/" + name);
}

bool ZSystemSettings::zloadSystemSettings()
{
    // Held across the whole read, so a load never sees a file that a save is replacing.
    const juce::ScopedLock lock(settingsFileLock);
    const juce::File file = zgetDataFile(names::settingsFileName);
    // A missing file leaves the record unchanged and returns false.
    if (file == juce::File() || !file.existsAsFile())
        return false;

    const auto document = zparseXMLFile(file);
    const juce::XmlElement* element = nullptr;
    // Only the first SYSTEM_SETTINGS child of the root is read.
    if (document != nullptr)
        for (auto* child : document->getChildIterator())
            if (child->getTagName() == names::systemSettings)
            {
                element = child;
                break;
            }

    if (element == nullptr)
    {
        // Kept aside before the next save writes defaults over it.
        const juce::File aside = zkeepFileAside(file);
        // zkeepFileAside returns juce::File() when it could not move the file, which the message
        // reports.
        zwriteSystemLog(ZLOG_ERROR, "ZSystemSettings::zloadSystemSettings: Unreadable settings file " +
                                        file.getFullPathName() +
                                        (aside != juce::File() ? " kept as " + aside.getFullPathName()
                                                               : juce::String(" could not be kept aside")));
        return false;
    }
    // Reading never fails once the element is found, so this returns true.
    return zreadSystemSettingsXML(*element);
}

bool ZSystemSettings::zreadSystemSettingsXML(const juce::XmlElement& e)
{
    // Indexes from a file are kept within the tables they index.
    language = std::clamp(e.getIntAttribute(names::language, 0), 0, languageCount - 1);
    // For example, REGION="12" becomes 7 and REGION="-2" becomes 0.
    region = std::clamp(e.getIntAttribute(names::region, 0), 0, regionCount - 1);

    superUser = readFlag(e, names::superUser);
    factoryMode = readFlag(e, names::factoryMode);
    displayStartup = readFlag(e, names::displayStartup);
    skipDante = readFlag(e, names::skipDante);
    logToFile = readFlag(e, names::logToFile);
    logDspDebug = readFlag(e, names::logDspDebug);

    lastUsedIp = e.getStringAttribute(names::lastUsedIp);
    lastUsedMac = e.getStringAttribute(names::lastUsedMac);

    // A missing size reads as 0, which the writer then omits again.
    lastControlWidth = e.getIntAttribute(names::lastControlWidth, 0);
    lastControlHeight = e.getIntAttribute(names::lastControlHeight, 0);

    editingSimplifyCount = e.getIntAttribute(names::editingSimplifyCount, 0);
    offlineTolerance = e.getIntAttribute(names::offlineTolerance, 3);
    fullParamRead = readFlag(e, names::fullParamRead);
    dspPeriodicRead = e.getIntAttribute(names::dspPeriodicRead, 0);
    dsp3rdPartyPeriodicRead = e.getIntAttribute(names::dsp3rdPartyPeriodicRead, 5);

    for (int n = 0; n < languageCount; ++n)
    {
        const juce::String sizeKey = numbered(names::fontSizePrefix, n);
        // An absent size is 1. Since sizes are written only together with a typeface, a slot
        // without a typeface reads back size 1.
        fontSize[n] = e.hasAttribute(sizeKey) ? decimalValue(e.getStringAttribute(sizeKey)) : 1;
        selectedFont[n] = e.getStringAttribute(numbered(names::selectedFontPrefix, n));
    }

    displayNewVersionMessage = readFlag(e, names::displayNewVersionMessage);
    lastDetectedSwVersion = e.getStringAttribute(names::lastDetectedSwVersion);

    for (int n = 0; n < languageCount; ++n)
        lastDetectedHelpVersion[n] = e.getStringAttribute(numbered(names::lastDetectedHelpVersionPrefix, n));

    installedDrivers.clear();
    const juce::String drivers = e.getStringAttribute(names::installedDrivers);
    if (drivers.isNotEmpty())
    {
        juce::StringArray tokens;
        // Tokens are separated by whitespace: "3 7 x" gives 3, 7 and 0.
        tokens.addTokens(drivers, " \n\r\t", "");
        for (const auto& token : tokens)
            installedDrivers.add(decimalValue(token));
    }

    for (int n = 0; n < recentProjectCount; ++n)
        recentProjects[n] = e.getStringAttribute(numbered(names::recentPrefix, n));

    advanceProperty = readFlag(e, names::advanceProperty);

    // The array order gives the meaning of each libraryTreeState index, 0 to 4.
    const char* trees[] = {names::brandTree, names::typeTree, names::dspTree, names::ctlTree, names::controlTree};
    for (int n = 0; n < libraryTreeCount; ++n)
        libraryTreeState[n] = e.getStringAttribute(trees[n]);
    return true;
}

bool ZSystemSettings::zwriteSystemSettingsXML(juce::OutputStream& out)
{
    AttributeWriter w{out};
    w.number(names::language, language);
    w.number(names::region, region);
    w.flag(names::superUser, superUser);
    w.flag(names::factoryMode, factoryMode);
    w.flag(names::displayStartup, displayStartup);
    w.flag(names::skipDante, skipDante);
    w.flag(names::logToFile, logToFile);
    w.flag(names::logDspDebug, logDspDebug);
    w.text(names::lastUsedIp, lastUsedIp);
    w.text(names::lastUsedMac, lastUsedMac);
    // A size of 0 is not written; reading its absence gives 0 again.
    if (lastControlWidth != 0)
        w.number(names::lastControlWidth, lastControlWidth);
    if (lastControlHeight != 0)
        w.number(names::lastControlHeight, lastControlHeight);
    w.number(names::editingSimplifyCount, editingSimplifyCount);
    w.number(names::offlineTolerance, offlineTolerance);
    w.flag(names::fullParamRead, fullParamRead);
    w.number(names::dspPeriodicRead, dspPeriodicRead);
    w.number(names::dsp3rdPartyPeriodicRead, dsp3rdPartyPeriodicRead);
    for (int n = 0; n < languageCount; ++n)
    {
        // A size without a typeface is not kept: both are written together or not at all.
        if (selectedFont[n].isEmpty())
            continue;
        w.text(numbered(names::selectedFontPrefix, n), selectedFont[n]);
        w.number(numbered(names::fontSizePrefix, n), fontSize[n]);
    }
    for (int n = 0; n < recentProjectCount; ++n)
        if (recentProjects[n].isNotEmpty())
            w.text(numbered(names::recentPrefix, n), recentProjects[n]);
    w.flag(names::displayNewVersionMessage, displayNewVersionMessage);
    w.text(names::lastDetectedSwVersion, lastDetectedSwVersion);
    for (int n = 0; n < languageCount; ++n)
        if (lastDetectedHelpVersion[n].isNotEmpty())
            w.text(numbered(names::lastDetectedHelpVersionPrefix, n), lastDetectedHelpVersion[n]);
    if (!installedDrivers.isEmpty())
    {
        juce::StringArray ids;
        for (int id : installedDrivers)
            ids.add(juce::String(id));
        w.text(names::installedDrivers, ids.joinIntoString(" "));
    }
    w.flag(names::advanceProperty, advanceProperty);
    // The control tree is written before the CTL tree, although it is read after it.
    const int writeOrder[] = {0, 1, 2, 4, 3};
    const char* trees[] = {names::brandTree, names::typeTree, names::dspTree, names::ctlTree, names::controlTree};
    for (int n : writeOrder)
        if (libraryTreeState[n].isNotEmpty())
            w.text(trees[n], libraryTreeState[n]);
    // False as soon as any attribute failed; zwriteFile then logs the error and leaves the target
    // file untouched.
    return w.ok;
}

// Writes the header, then "\n<" + elementName, the attributes, ">", "\n</" + elementName + ">\n"
// and the footer to "temp_" + fileName. Only when everything succeeded does the target get
// replaced. Each failure is logged with the method name and returns false.
bool ZSystemSettings::zwriteFile(const char* fileName, const char* elementName, const char* method,
                                 const std::function<bool(juce::OutputStream&)>& writeAttributes)
{
    const juce::String context = juce::String("ZSystemSettings::") + method + ": ";
    const juce::File target = zgetDataFile(fileName);
    const juce::File temp = zgetDataFile((juce::String(names::tempFilePrefix) + fileName).toRawUTF8());
    // An empty target means there is no data folder.
    if (target == juce::File() || !zprepareTempFile(temp))
    {
        zwriteSystemLog(ZLOG_ERROR, context + "Error creating temp file");
        return false;
    }

    juce::String failure;
    {
        juce::FileOutputStream out(temp);
        if (out.failedToOpen())
            failure = "Error creating temp file";
        else if (!zwriteXMLFileHeader(out, names::fileType))
            failure = "Error writing header";
        else if (!zwriteStringToStream(juce::String("\n<") + elementName, out) || !writeAttributes(out) ||
                 !zwriteStringToStream(">", out) ||
                 !zwriteStringToStream(juce::String("\n</") + elementName + ">\n", out))
            failure = "Error writing " + juce::String(elementName) + " XML";
        else if (!zwriteXMLFileFooter(out))
            failure = "Error writing footer";
        else
        {
            // Buffered writes can still fail here, so the status is checked after the flush.
            out.flush();
            if (out.getStatus().failed())
                failure = "Error writing " + juce::String(elementName) + " XML";
        }
    }
    if (failure.isEmpty() && !zreplaceFileFromTemp(temp, target))
        failure = "Error copying temp file";
    if (failure.isNotEmpty())
    {
        zwriteSystemLog(ZLOG_ERROR, context + failure);
        return false;
    }
    return true;
}

bool ZSystemSettings::zsaveSystemSettings()
{
    const juce::ScopedLock lock(settingsFileLock);
    const bool saved = zwriteFile(names::settingsFileName, names::systemSettings, "zsaveSystemSettings",
                                  [this](juce::OutputStream& out) { return zwriteSystemSettingsXML(out); });
    // modified stays set after a failed save, so the record still counts as unsaved.
    if (saved)
        modified = false;
    return saved;
}

// Moves path to the front and shifts the others down until its old slot or the end. With [A, B, C,
// D], adding C gives [C, A, B, D]. Adding a new E gives [E, A, B, C], and D drops off. Adding A
// when it is already first leaves the list as it was.
void ZSystemSettings::zaddRecentProject(const juce::String& path)
{
    juce::String carry = path;
    for (auto& slot : recentProjects)
    {
        const juce::String old = slot;
        slot = carry;
        if (old == path)
            break;
        carry = old;
    }
    modified = true;
    // Saves even when nothing moved; the save's result is ignored.
    zsaveSystemSettings();
}

bool ZSystemSettings::zaddInstalledDriver(int driverId)
{
    // A driver that is already listed is not added again, but the file is still saved.
    installedDrivers.addIfNotAlreadyThere(driverId);
    modified = true;
    return zsaveSystemSettings();
}

void ZSystemSettings::zloadSystemDeviceFile(std::unique_ptr<ZSystemDeviceIdentity> identity,
                                            const juce::String& macAddress, const juce::String& ipAddress,
                                            const juce::StringArray& localAddressList)
{
    {
        // Held over the whole load. zsaveSystemDeviceFile locks it again, which does not block
        // because juce::CriticalSection is re-entrant.
        const juce::ScopedLock lock(systemDeviceLock);
        systemDevice = std::move(identity);
        localAddresses = localAddressList;
        // A null identity still replaces the old one and the address list, but the last-used
        // addresses are neither updated nor saved.
        if (systemDevice == nullptr)
            return;
        ZSystemDeviceIdentity& device = *systemDevice;

        const juce::File file = zgetDataFile(names::systemDeviceFileName);
        if (file != juce::File() && file.existsAsFile())
        {
            const auto document = zparseXMLFile(file);
            if (hasDeviceElement(document.get()))
            {
                readDeviceElements(document.get(), device);
                const juce::String modelName = builtInModelName();
                // The built-in model name overrides the stored one, and the file is rewritten only
                // when the two differ.
                if (modelName.isNotEmpty() && modelName != device.ZgetModelName())
                {
                    device.ZsetModelName(modelName);
                    zsaveSystemDeviceFile();
                }
            }
            else
            {
                // An unreadable file is kept aside, then the built-in identity is written in its place.
                const juce::File aside = zkeepFileAside(file);
                zwriteSystemLog(ZLOG_ERROR, "ZSystemSettings::zloadSystemDeviceFile: Unreadable system device file " +
                                                file.getFullPathName() +
                                                (aside != juce::File() ? " kept as " + aside.getFullPathName()
                                                                       : juce::String(" could not be kept aside")));
                readDeviceElements(parseBuiltInSystemDevice().get(), device);
                // The unreadable file is overwritten only after it was kept aside; otherwise it
                // stays in place.
                if (aside != juce::File())
                    zsaveSystemDeviceFile();
            }
        }
        else
        {
            // The built-in identity is used but not written to a file here.
            readDeviceElements(parseBuiltInSystemDevice().get(), device);
        }

        juce::uint8 address[4] = {};
        // An empty or unparsable address is passed on as 0.0.0.0.
        zparseIPAddress(ipAddress, address);
        device.ZsetIPAddress(address);
        // Without a MAC address, the MAC and ID read from the file or built-in data stay as they
        // are.
        if (macAddress.isNotEmpty())
        {
            juce::uint8 mac[6] = {};
            zparseMACAddress(macAddress, mac);
            device.ZsetMacAddress(mac);
            // The ID is the MAC as a 48-bit number: 00-1A-2B-3C-4D-5E gives 0x001A2B3C4D5E.
            device.ZsetID(zmacAddressToInt64(mac));
        }
        device.ZsetVersion(appVersion);
    }

    // Updated after the device lock is released; the settings save takes the settings file lock.
    lastUsedIp = ipAddress;
    lastUsedMac = macAddress;
    zsaveSystemSettings();
}

bool ZSystemSettings::zsaveSystemDeviceFile()
{
    const juce::ScopedLock lock(systemDeviceLock);
    if (systemDevice == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSystemSettings::zsaveSystemDeviceFile: No system device loaded. Skipping...");
        return false;
    }
    return zwriteFile(names::systemDeviceFileName, names::device, "zsaveSystemDeviceFile",
                      [this](juce::OutputStream& out) { return systemDevice->ZsaveXMLAttribute(out); });
}

bool ZSystemSettings::zloadSystemDeviceAtStartUp(std::unique_ptr<ZSystemDeviceIdentity> identity)
{
    juce::StringArray addresses;
    zgetLocalIPv4Addresses(addresses);
    if (addresses.isEmpty())
    {
        noNetwork = true;
        zwriteSystemLog(ZLOG_ERROR, "Zerazav->timerCallback:  No network interface detected.");
    }
    // The first reported address becomes the device's IP address. With no addresses, the address
    // is empty and becomes 0.0.0.0.
    zloadSystemDeviceFile(std::move(identity), zsystemDeviceMacAddress,
                          addresses.isEmpty() ? juce::String() : addresses[0], addresses);
    return !addresses.isEmpty();
}
