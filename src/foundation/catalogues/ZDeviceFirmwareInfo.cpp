/*
 * Holds the firmware catalogue as the process-wide instance and fills it from the downloaded
 * firmware list in the data folder. Loading clears everything under the lock. It keeps each
 * FIRMWARE element that has a name, a non-zero boot id and, when the edition has a name, that name
 * in its OEM attribute, and stores the element's usable versions under its boot id. VERSION_DESC
 * elements then supply the release-note texts, keyed by the 64-bit hash of their names. Every
 * accessor takes the same lock and returns a copy.
 */
#include "foundation/catalogues/ZDeviceFirmwareInfo.h"
#include "foundation/files/XmlParsing.h"

#include "foundation/catalogues/CatalogueFileNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"

ZDeviceFirmwareInfo& zgetFirmwareCatalogue()
{
    static ZDeviceFirmwareInfo catalogue;
    return catalogue;
}

ZDeviceFirmwareInfo::ZDeviceFirmwareInfo() = default;
ZDeviceFirmwareInfo::~ZDeviceFirmwareInfo() = default;

// Callers must already hold lock.
void ZDeviceFirmwareInfo::zclearLocked()
{
    lists.clear();
    bootIds.clear();
    descriptions.clear();
}

void ZDeviceFirmwareInfo::ZclearFirmwareList()
{
    const juce::ScopedLock sl(lock);
    zclearLocked();
}

bool ZDeviceFirmwareInfo::ZloadFirmwareListFromFile()
{
    const juce::String folder = zgetSystemSettings().dataFolder;
    const juce::File listFile(folder + "/" + "FirmwareVersion.xml");
    const juce::String cacheFolder = folder + "/" + "FirmwareCache" + "/";
    const juce::String brand = zgetEditionName();

    // Settings and edition are read before locking; from here the whole parse runs under the lock,
    // so readers wait for a complete catalogue.
    const juce::ScopedLock sl(lock);
    zclearLocked();

    std::unique_ptr<juce::XmlElement> root =
        listFile.existsAsFile() ? zparseXmlFile(listFile, "ZDeviceFirmwareInfo::ZloadFirmwareListFromFile") : nullptr;
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDeviceFirmwareInfo::ZloadFirmwareListFromFile: File not found");
        return true;
    }
    listVersion = root->getStringAttribute("FIRMWARE_FILE_VERSION");

    for (auto* firmware : root->getChildWithTagNameIterator("FIRMWARE"))
    {
        const juce::String name = firmware->getStringAttribute("NAME");
        // Hexadecimal, every other character skipped ("0x1A2B" reads 0x1A2B); the low 16 bits.
        const auto bootId = (juce::uint16)(firmware->getStringAttribute("BOOT_ID").getHexValue32() & 0xFFFF);
        // A BOOT_ID with no hex digits, or one whose low 16 bits are zero such as 0x10000, gives 0
        // and drops the element.
        if (name.isEmpty() || bootId == 0)
            continue;
        // This is the edition filter: with edition name "X", OEM "A,X" passes and OEM "A" is
        // skipped; an empty edition name keeps every element.
        if (brand.isNotEmpty() && !firmware->getStringAttribute("OEM").contains(brand))
            continue;

        // Versions refused below make this list shorter; if all of them are refused, the boot id
        // is still registered with an empty list.
        juce::Array<ZFirmwareVersionEntry> versions;
        for (auto* version : firmware->getChildWithTagNameIterator("VERSION"))
        {
            const juce::String fileName = version->getStringAttribute("FW_FILE");
            // The list comes from the network: its file names must stay inside the cache folder.
            if (!zisPlainCatalogueFileName(fileName))
            {
                zwriteSystemLog(ZLOG_ERROR,
                                "ZDeviceFirmwareInfo::ZloadFirmwareListFromFile: File name refused: " + fileName);
                continue;
            }
            ZFirmwareVersionEntry entry;
            entry.name = name;
            entry.version = version->getStringAttribute("FW_VERSION");
            entry.localPath = cacheFolder + fileName;
            entry.url = version->getStringAttribute("FW_URL");
            entry.descriptionName = version->getStringAttribute("FW_DESC_NAME");
            // Only the exact text TRUE turns unpacking on; "true" does not.
            entry.unpack = version->getStringAttribute("UNZIP") == "TRUE";
            entry.cached = juce::File(entry.localPath).existsAsFile();
            versions.add(entry);
        }
        // A later element with the same boot id replaces the earlier list; the id is listed once.
        lists[bootId] = versions;
        bootIds.addIfNotAlreadyThere(bootId);
    }

    for (auto* description : root->getChildWithTagNameIterator("VERSION_DESC"))
    {
        juce::String text;
        for (auto* line : description->getChildWithTagNameIterator("DESC"))
            text << line->getStringAttribute("TEXT") << "\n";
        // Only the hash of DESC_NAME is kept, so a later element with the same name replaces the
        // text.
        descriptions[description->getStringAttribute("DESC_NAME").hashCode64()] = text;
    }
    return true;
}

std::optional<juce::Array<ZFirmwareVersionEntry>> ZDeviceFirmwareInfo::ZfindFirmwareList(juce::uint16 bootId) const
{
    const juce::ScopedLock sl(lock);
    const auto found = lists.find(bootId);
    if (found == lists.end())
        return std::nullopt;
    // Returns a copy of the list inside the optional, made while the lock is held.
    return found->second;
}

juce::String ZDeviceFirmwareInfo::ZgetVersionDescription(const juce::String& descriptionName) const
{
    // Under the lock, so that a reload on another thread cannot pull the text away mid-copy.
    const juce::ScopedLock sl(lock);
    const auto found = descriptions.find(descriptionName.hashCode64());
    return found != descriptions.end() ? found->second : juce::String();
}

juce::Array<juce::uint16> ZDeviceFirmwareInfo::ZgetBootIds() const
{
    const juce::ScopedLock sl(lock);
    return bootIds;
}

juce::String ZDeviceFirmwareInfo::ZgetListVersion() const
{
    const juce::ScopedLock sl(lock);
    return listVersion;
}
