#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// What every device data record (netlists, third-party configurations, presets, schematic and
// panel caches, firmware images) shares: shared ownership by reference count, the 64-bit id of the
// device it is for, kept as two 32-bit halves, low first (0 means no device), and its cache file
// in the application data folder, named by that id in unsigned decimal and the record's suffix.
class ZDSPDeviceRecord : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPDeviceRecord>;

    ~ZDSPDeviceRecord() override;

    void ZsetDeviceID(juce::uint32 low, juce::uint32 high);
    void ZsetDeviceID(std::uint64_t deviceId);
    std::uint64_t ZgetDeviceID() const;
    juce::uint32 ZgetDeviceIDLow() const { return deviceIdLow; }
    juce::uint32 ZgetDeviceIDHigh() const { return deviceIdHigh; }

    // The data folder, "/", the device id in unsigned decimal and the suffix ("_Netlist.dat"); an
    // empty File when the data folder is not known (a relative or empty setting).
    juce::File zgetCacheFile(const char* suffix) const;

protected:
    ZDSPDeviceRecord() = default;

    // Writes the bytes as the record's cache file: they go to a "temp_" sibling first, which
    // replaces the cache file only when complete, so a failed write keeps the previous file. Logs
    // at ERROR and answers false for device id 0 ("<className>->ZwriteToCacheFile: Cannot read,
    // device ID 0"), an unknown data folder, a temporary file that cannot be written, and a cache
    // file that cannot be replaced ("...: error removing old <oldFileWord> File:" + file name).
    bool zwriteCacheFile(const char* className, const char* suffix, const char* oldFileWord, const void* data,
                         std::size_t size) const;

    // Opens the record's cache file for a load. Logs at ERROR and answers null for device id 0
    // ("<className>->ZloadFromCacheFile: Cannot load, device ID 0"), a missing file or a folder
    // ("...: File Not Found" + file name) and a file that cannot be opened.
    std::unique_ptr<juce::FileInputStream> zopenCacheFile(const char* className, const char* suffix) const;

    // Deletes an old file of that name in the data folder and writes the bytes afresh (the debug
    // files); false, with an ERROR line naming the method, when it cannot be written.
    static bool zwriteDataFolderFile(const char* method, const juce::String& fileName, const std::string& bytes);

private:
    juce::uint32 deviceIdLow = 0;
    juce::uint32 deviceIdHigh = 0;
};
