#pragma once

#include "foundation/settings/ZSystemDeviceIdentity.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <memory>

namespace juce
{
class LookAndFeel;
}

// The PC's fixed MAC address as a device; it also gives its physical id 101.
inline constexpr const char* zsystemDeviceMacAddress = "00-00-00-00-00-65";

// The one process-wide record of application settings and of a few application-wide run-time
// values. Fields are read and written directly; the persistent ones live in "Settings.xml" in the
// data folder, the PC's own device identity in "SystemDevice.xml" beside it. The record has no
// lock: it is written on the message thread, except that saves of one file are serialised.
class ZSystemSettings
{
public:
    static constexpr int recentProjectCount = 10;
    static constexpr int libraryTreeCount = 5;
    static constexpr int languageSlotCount = 7;
    static constexpr int updateCheckTextCount = 3;

    ZSystemSettings();
    ~ZSystemSettings();

    // Reads "Settings.xml" from dataFolder; true when it held a SYSTEM_SETTINGS element. A file that
    // cannot be read is renamed with ".bad" appended and logged, and every field stays as it was.
    bool zloadSystemSettings();
    // Reads every stored field from the element's attributes; always true.
    bool zreadSystemSettingsXML(const juce::XmlElement& element);
    // Writes the whole file through its "temp_" file; true when the target was replaced.
    bool zsaveSystemSettings();
    // Writes the attribute list of the SYSTEM_SETTINGS start tag; false at the first refused write.
    bool zwriteSystemSettingsXML(juce::OutputStream& out);
    // Moves or inserts the path at the head of the recent projects, then saves.
    void zaddRecentProject(const juce::String& path);
    // Appends the driver id unless it is already listed, then saves; returns the save's result.
    bool zaddInstalledDriver(int driverId);

    // Takes the identity as the new system device, fills it from "SystemDevice.xml" (or the
    // built-in default), then gives it the address, MAC and version of this run and saves the
    // settings.
    void zloadSystemDeviceFile(std::unique_ptr<ZSystemDeviceIdentity> identity, const juce::String& macAddress,
                               const juce::String& ipAddress, const juce::StringArray& localAddressList);
    // Writes the system device to "SystemDevice.xml" through its "temp_" file; true when replaced.
    bool zsaveSystemDeviceFile();
    // The start-up's step: finds the PC's IPv4 addresses (marking noNetwork and logging when there
    // is none) and loads the system device with the fixed MAC and the first address. True when a
    // network interface was found.
    bool zloadSystemDeviceAtStartUp(std::unique_ptr<ZSystemDeviceIdentity> identity);

    std::unique_ptr<ZSystemDeviceIdentity> systemDevice;
    // Held while the system device is replaced, read for saving or renamed; threads that read the
    // system device's texts take it too.
    juce::CriticalSection systemDeviceLock;

    bool webBrowserEnabled = false;
    bool modified = false;
    bool superUser = false;
    bool factoryMode = false;
    bool noNetwork = false;
    bool displayStartup = false;
    bool advanceManagement = false;
    bool skipDante = false;
    bool logToFile = false;
    bool logDspDebug = false;
    bool nativeControlStringEnabled = false;
    int language = 0;
    int region = 0;
    juce::String dataFolder;
    juce::String productName, productTitle;
    juce::String appVersion;
    juce::String lastUsedIp;
    juce::String lastUsedMac;
    int lastControlWidth = 0, lastControlHeight = 0;
    std::array<juce::String, recentProjectCount> recentProjects;
    // Brand tree, type tree, DSP tree, CTL tree, control tree of the component library.
    std::array<juce::String, libraryTreeCount> libraryTreeState;
    juce::StringArray localAddresses;
    bool advanceProperty = false;
    int editingSimplifyCount = 0;
    int offlineTolerance = 0;
    bool fullParamRead = false;
    int dspPeriodicRead = 0;
    int dsp3rdPartyPeriodicRead = 0;
    std::array<juce::String, languageSlotCount> selectedFont;
    std::array<int, languageSlotCount> fontSize{};
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;
    std::unique_ptr<juce::LookAndFeel> touchLookAndFeel;
    std::unique_ptr<juce::LookAndFeel> touchSmallLabelLookAndFeel;
    std::unique_ptr<juce::LookAndFeel> touchMediumLabelLookAndFeel;
    std::unique_ptr<juce::LookAndFeel> touchLargeLabelLookAndFeel;
    bool displayNewVersionMessage = false;
    juce::String lastDetectedSwVersion;
    std::array<juce::String, languageSlotCount> lastDetectedHelpVersion;
    std::array<juce::String, updateCheckTextCount> updateCheckTexts;
    bool newHelpAvailable = false;
    juce::String newHelpVersion;
    juce::Array<int> installedDrivers;
    // DRIVER_FILE_VERSION of the official Lua driver list read last (the update check compares it).
    juce::String luaDriverListVersion;
    juce::File lastFolder;
    bool touchConfigActive = false;

private:
    juce::File zgetDataFile(const char* name) const;
    bool zwriteFile(const char* fileName, const char* elementName, const char* method,
                    const std::function<bool(juce::OutputStream&)>& writeAttributes);

    JUCE_DECLARE_NON_COPYABLE(ZSystemSettings)
};

// The record, with its defaults set on first use.
ZSystemSettings& zgetSystemSettings();

// Puts every defaulted field to its default and applies the language to the text tables.
void zsetDefaultSystemSettings();
