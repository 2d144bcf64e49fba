#pragma once

#include <juce_core/juce_core.h>

// The common header and footer of the program's own XML files, and their readers. A file is the
// root KORVEL whose first child KORVEL_HEADER names the kind of file, the application and version
// that wrote it and the edition; the body follows as further children of the root.

namespace zxml
{
inline constexpr const char* root = "KORVEL";
inline constexpr const char* header = "KORVEL_HEADER";
inline constexpr const char* type = "XML_TYPE";
inline constexpr const char* consoleApp = "XML_CONSOLE_APP";
inline constexpr const char* appVersion = "XML_APP_VERSION";
inline constexpr const char* oem = "XML_OEM";
inline constexpr const char* oemId = "XML_OEM_ID";
inline constexpr const char* luaVersion = "XML_LUA_VERSION";
} // namespace zxml

// The application name and version every header carries.
inline constexpr const char* zconsoleApplicationName = "QuentaConsole";
inline constexpr const char* zapplicationVersion = "4.11.1";
// The earlier design application, whose files are imported.
inline constexpr const char* zearlierApplicationName = "Palimar";

// What the header readers answer for a file of another application.
constexpr int zforeignApplicationFileType = 99;

// Writes the XML declaration, the opening root and the one-line header element for the kind code
// and the current edition, with no line end after it. False at the first refused write.
bool zwriteXMLFileHeader(juce::OutputStream& out, int kindCode);

// Writes the closing root tag, with no line end. False when the write is refused.
bool zwriteXMLFileFooter(juce::OutputStream& out);

// The text with "&", "<", ">", double quote and apostrophe replaced by their entities.
juce::String zescapeXMLString(const juce::String& text);

// Reads the header of one of the program's files: its kind code, 0 when the file is missing, is
// a folder, does not parse or is not one of the program's (root and header element), or
// zforeignApplicationFileType when another application wrote it. The outputs are written only
// when the header element was found.
int zreadXMLFileHeader(const juce::File& file, juce::String& consoleApp, juce::String& appVersion, int& editionIndex);

// Reads the header of a Lua driver file: its kind code (0 as above) and its Lua version text.
int zreadLuaXMLFileHeader(const juce::File& file, juce::String& luaVersion);

