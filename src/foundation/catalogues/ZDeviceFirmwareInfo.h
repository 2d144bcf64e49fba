#pragma once

#include "foundation/catalogues/ZFirmwareVersionEntry.h"

#include <map>
#include <optional>

// The catalogue of device firmware offered for download, read from the downloaded list
// "FirmwareVersion.xml" in the data folder: per device kind (a 16-bit boot id) its versions, and
// the release-note texts by name. One process-wide instance, guarded by its own lock; lookups
// hand out copies, so nothing handed out changes under a caller when a reload runs on the version
// checker's thread.
class ZDeviceFirmwareInfo
{
public:
    ZDeviceFirmwareInfo();
    ~ZDeviceFirmwareInfo();

    // Empties the catalogue and reads the list from the data folder, keeping the entries meant for
    // this edition; a missing or unreadable list is logged and leaves the catalogue empty. Always
    // true.
    bool ZloadFirmwareListFromFile();
    void ZclearFirmwareList();

    // A copy of the versions listed for the boot id; nothing when the id is not listed.
    std::optional<juce::Array<ZFirmwareVersionEntry>> ZfindFirmwareList(juce::uint16 bootId) const;
    // The release-note text stored under the name, or the empty text.
    juce::String ZgetVersionDescription(const juce::String& descriptionName) const;
    // The boot ids in the order they were read.
    juce::Array<juce::uint16> ZgetBootIds() const;
    // The FIRMWARE_FILE_VERSION of the last list read.
    juce::String ZgetListVersion() const;

    ZDeviceFirmwareInfo(const ZDeviceFirmwareInfo&) = delete;
    ZDeviceFirmwareInfo& operator=(const ZDeviceFirmwareInfo&) = delete;

private:
    void zclearLocked();

    juce::CriticalSection lock;
    std::map<juce::uint16, juce::Array<ZFirmwareVersionEntry>> lists;
    juce::Array<juce::uint16> bootIds;
    std::map<juce::int64, juce::String> descriptions; // by the hash of the description name
    juce::String listVersion;
};

// The process-wide firmware catalogue.
ZDeviceFirmwareInfo& zgetFirmwareCatalogue();
