/*
 * Names every file, element and attribute of Settings.xml and SystemDevice.xml, so that the
 * settings reader and writer agree on the same spelling. Both files are written by one routine
 * that writes a header, a single element carrying all values as attributes, and a footer.
 */
#pragma once

// The XML names of the settings file "Settings.xml" and the system device file
// "SystemDevice.xml", used by their reader and their writer.
namespace zsettingsxml
{
inline constexpr const char* settingsFileName = "Settings.xml";
inline constexpr const char* systemDeviceFileName = "SystemDevice.xml";
// A save first writes "temp_" plus the file name in the data folder and then replaces the target
// with it.
inline constexpr const char* tempFilePrefix = "temp_";
// Passed to the XML file header writer.
inline constexpr int fileType = 4;

inline constexpr const char* systemSettings = "SYSTEM_SETTINGS";
// Both the element the system device file is written as and the one its reader looks for under the
// root.
inline constexpr const char* device = "DEVICE";
inline constexpr const char* modelName = "MODEL_NAME";

inline constexpr const char* language = "LANGUAGE";
inline constexpr const char* region = "REGION";
inline constexpr const char* superUser = "SUPER_USER";
inline constexpr const char* factoryMode = "FACTORY_MODE";
inline constexpr const char* displayStartup = "DISPLAY_STARTUP";
inline constexpr const char* skipDante = "SKIP_DANTE";
inline constexpr const char* logToFile = "LOG_TO_FILE";
inline constexpr const char* logDspDebug = "LOG_DSP_DEBUG";
inline constexpr const char* lastUsedIp = "LAST_USED_IP";
inline constexpr const char* lastUsedMac = "LAST_USED_MAC";
inline constexpr const char* lastControlWidth = "LAST_CONTROL_WIDTH";
inline constexpr const char* lastControlHeight = "LAST_CONTROL_HEIGTH"; // spelt so in every stored file
inline constexpr const char* editingSimplifyCount = "CONSOLE_EDITING_SIMPLIFY_COUNT";
inline constexpr const char* offlineTolerance = "OFFLINE_TORANCE"; // spelt so in every stored file
inline constexpr const char* fullParamRead = "FULL_PARAM_READ";
inline constexpr const char* dspPeriodicRead = "DSP_PERIODIC_READ";
inline constexpr const char* dsp3rdPartyPeriodicRead = "DSP_3RD_PARTY_PERIODIC_READ";
// Attributes with this and the next prefixes take a zero-based index appended: "SELECTED_FONT_0",
// "FONT_SIZE_0", and so on.
inline constexpr const char* selectedFontPrefix = "SELECTED_FONT_";
inline constexpr const char* fontSizePrefix = "FONT_SIZE_";
inline constexpr const char* recentPrefix = "RECENT_";
inline constexpr const char* displayNewVersionMessage = "DISPLAY_NEW_VERSION_MSG";
inline constexpr const char* lastDetectedSwVersion = "LAST_DETECTED_SW_VERSION";
inline constexpr const char* lastDetectedHelpVersionPrefix = "LAST_DETECTED_HELP_VERSION_";
inline constexpr const char* installedDrivers = "INSTALLED_DRIVERS";
inline constexpr const char* advanceProperty = "ADVANCE_PROPERTY";
inline constexpr const char* brandTree = "SYSTEM_OSTREL_BRAND_TREE";
inline constexpr const char* typeTree = "SYSTEM_OSTREL_TYPE_TREE";
inline constexpr const char* dspTree = "DSP_TREE";
inline constexpr const char* ctlTree = "CTL_TREE";
inline constexpr const char* controlTree = "CONTROL_TREE";

// Flags are written only when true, with this value. A reader takes only this exact text as true,
// so "true" or "1" reads as false.
inline constexpr const char* trueText = "TRUE";
} // namespace zsettingsxml
