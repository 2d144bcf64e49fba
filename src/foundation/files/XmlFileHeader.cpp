#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"

#include <vector>

#include "foundation/settings/ZEditionTables.h"
#include "foundation/text/TextUtilities.h"

namespace
{
juce::String attribute(const char* name, const juce::String& value)
{
    return juce::String(" ") + name + "=\"" + value + "\"";
}

// The header element of one of the program's files, or null. The root and the header element
// must carry their names exactly: another spelling is not a file the program wrote.
const juce::XmlElement* findHeader(const juce::XmlElement& document)
{
    if (document.getTagName() != zxml::root)
        return nullptr;
    for (auto* child : document.getChildIterator())
        if (child->getTagName() == zxml::header)
            return child;
    return nullptr;
}

// A copy of the header element of one of the program's files; null when the file is missing,
// does not parse or has no header.
std::unique_ptr<juce::XmlElement> readHeaderElement(const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || !file.existsAsFile())
        return nullptr;
    const auto document = zparseXmlFile(file, "zreadXMLFileHeader");
    if (document == nullptr)
        return nullptr;
    const juce::XmlElement* header = findHeader(*document);
    if (header == nullptr)
        return nullptr;
    return std::make_unique<juce::XmlElement>(*header);
}
} // namespace

bool zwriteXMLFileHeader(juce::OutputStream& out, int kindCode)
{
    const juce::String pieces[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n",
        juce::String("<") + zxml::root + ">\n",
        juce::String("  <") + zxml::header,
        attribute(zxml::type, juce::String(kindCode)),
        attribute(zxml::consoleApp, zconsoleApplicationName),
        attribute(zxml::appVersion, zapplicationVersion),
        attribute(zxml::oemId, juce::String(zgetEditionIndex())),
        juce::String("></") + zxml::header + ">",
    };
    for (const auto& piece : pieces)
        if (!zwriteStringToStream(piece, out))
            return false;
    return true;
}

bool zwriteXMLFileFooter(juce::OutputStream& out)
{
    return zwriteStringToStream(juce::String("</") + zxml::root + ">", out);
}

juce::String zescapeXMLString(const juce::String& text)
{
    // One pass over the characters, each read once: a text holding bytes that are not UTF-8 (from a
    // damaged file or a device) is counted differently by the framework's search and replace, which
    // then left special characters unescaped. The result is rebuilt from the characters read.
    std::vector<juce::juce_wchar> result;
    result.reserve(static_cast<size_t>(text.getNumBytesAsUTF8()) + 1);
    const auto append = [&result](const char* entity)
    {
        for (; *entity != 0; ++entity)
            result.push_back(static_cast<juce::juce_wchar>(*entity));
    };
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const juce::juce_wchar c = p.getAndAdvance();
        switch (c)
        {
        case '&':
            append("&amp;");
            break;
        case '<':
            append("&lt;");
            break;
        case '>':
            append("&gt;");
            break;
        case '"':
            append("&quot;");
            break;
        case '\'':
            append("&apos;");
            break;
        default:
            result.push_back(c);
            break;
        }
    }
    result.push_back(0);
    return juce::String(juce::CharPointer_UTF32(result.data()));
}

int zreadXMLFileHeader(const juce::File& file, juce::String& consoleApp, juce::String& appVersion, int& editionIndex)
{
    const auto header = readHeaderElement(file);
    if (header == nullptr)
        return 0;

    const int type = header->getIntAttribute(zxml::type, 0);
    consoleApp = header->getStringAttribute(zxml::consoleApp);
    appVersion = header->getStringAttribute(zxml::appVersion);

    const juce::String oemName = header->getStringAttribute(zxml::oem);
    const int keyByName = oemName.isNotEmpty() ? zgetEditionKeyForBrandName(oemName) : zunknownEditionKey;
    editionIndex = keyByName != zunknownEditionKey ? keyByName : header->getIntAttribute(zxml::oemId, 0);

    if (consoleApp.isNotEmpty() && consoleApp != zearlierApplicationName && consoleApp != zconsoleApplicationName)
        return zforeignApplicationFileType;
    return type;
}

int zreadLuaXMLFileHeader(const juce::File& file, juce::String& luaVersion)
{
    const auto header = readHeaderElement(file);
    if (header == nullptr)
        return 0;
    luaVersion = header->getStringAttribute(zxml::luaVersion);
    return header->getIntAttribute(zxml::type, 0);
}
