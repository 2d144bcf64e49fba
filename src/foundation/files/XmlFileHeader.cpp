#include "foundation/files/XmlFileHeader.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/text/TextUtilities.h"

#include <limits>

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
    const auto document = zparseXMLFile(file);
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
    // The ampersand first, so the entities put in afterwards are not escaped again.
    return text.replace("&", "&amp;")
        .replace("<", "&lt;")
        .replace(">", "&gt;")
        .replace("\"", "&quot;")
        .replace("'", "&apos;");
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

std::unique_ptr<juce::XmlElement> zparseXMLData(const void* data, size_t size, const juce::String& source)
{
    if (data == nullptr || size == 0 || size > size_t(std::numeric_limits<int>::max()))
        return nullptr;
    const auto* text = static_cast<const char*>(data);
    if (!juce::CharPointer_UTF8::isValidString(text, int(size)))
    {
        zwriteSystemLog(ZLOG_ERROR, "zparseXMLData: " + source + " is not valid UTF-8 text; not read");
        return nullptr;
    }
    // The program's files hold one processing instruction, the declaration at the start; the
    // framework's parser can loop for ever on one further in when the text ends early.
    const juce::String document = juce::String::createStringFromData(text, int(size));
    const juce::String body = document.trimStart();
    const int declarationEnd = body.startsWith("<?") ? body.indexOf("?>") : 0;
    if (declarationEnd < 0 || body.indexOf(declarationEnd, "<?") >= 0)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "zparseXMLData: " + source + " holds a processing instruction past its start; not read");
        return nullptr;
    }
    return juce::parseXML(document);
}

std::unique_ptr<juce::XmlElement> zparseXMLFile(const juce::File& file)
{
    juce::MemoryBlock data;
    if (!file.loadFileAsData(data))
        return nullptr;
    return zparseXMLData(data.getData(), data.getSize(), file.getFullPathName());
}
