/*
 * Sends every outside XML source through zparseXmlBytes, which screens the bytes before the
 * framework's parser sees them. The file and string entry points turn their input into bytes. The
 * byte check converts text that starts with a UTF-16 byte-order mark, skips a UTF-8 mark and
 * rejects ill-formed UTF-8; parseCheckedText then refuses any processing instruction after the
 * leading declaration. Refusals are logged under the caller's label, while a parse failure returns
 * null without a log line.
 */
#include "foundation/files/XmlParsing.h"

#include "foundation/logs/ZSystemLog.h"

#include <climits>
#include <cstring>
#include <string_view>

namespace
{
bool startsWith(const juce::uint8* bytes, size_t size, std::initializer_list<juce::uint8> mark)
{
    // Input too short to hold the mark counts as no match, so a one-byte input is never read past
    // its end.
    if (size < mark.size())
        return false;
    size_t i = 0;
    for (const auto b : mark)
        if (bytes[i++] != b)
            return false;
    return true;
}

// The program's files hold one processing instruction, the declaration at the start; the
// framework's parser can search for ever on one further in when the text ends early.
bool hasInstructionPastTheDeclaration(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t\r\n");
    size_t from = 0;
    if (start != std::string_view::npos && text.substr(start, 2) == "<?")
    {
        // A declaration without its closing "?>" is refused as well, since it would run on to the
        // end of the text.
        const auto end = text.find("?>", start + 2);
        if (end == std::string_view::npos)
            return true;
        from = end + 2;
    }
    // The search starts just after the declaration: "<?xml ...?><a/>" passes, while "<?xml
    // ...?><a><?p?></a>" is refused. Text without a leading declaration is searched from its
    // start.
    return text.find("<?", from) != std::string_view::npos;
}

std::unique_ptr<juce::XmlElement> parseCheckedText(const juce::String& text, const juce::String& caller)
{
    // The check sees the bytes up to the first NUL, which is the text the juce::String holds for
    // the parser.
    const char* raw = text.toRawUTF8();
    if (hasInstructionPastTheDeclaration(std::string_view(raw, std::strlen(raw))))
    {
        zwriteSystemLog(ZLOG_ERROR, caller + ": XML text holds a processing instruction past its start, not read");
        return nullptr;
    }
    return juce::parseXML(text);
}
} // namespace

bool zisWellFormedUTF8(const void* data, size_t size)
{
    // Nothing to check counts as well-formed; zparseXmlBytes has already turned empty input away
    // before calling this.
    if (data == nullptr || size == 0)
        return true;
    if (size > static_cast<size_t>(INT_MAX))
        return false;
    return juce::CharPointer_UTF8::isValidString(static_cast<const char*>(data), static_cast<int>(size));
}

std::unique_ptr<juce::XmlElement> zparseXmlBytes(const void* data, size_t size, const juce::String& caller)
{
    const auto* bytes = static_cast<const juce::uint8*>(data);
    if (bytes == nullptr || size == 0)
        return nullptr;
    if (size > static_cast<size_t>(INT_MAX))
    {
        zwriteSystemLog(ZLOG_ERROR, caller + ": XML text is too large, not read");
        return nullptr;
    }
    // Either byte order of the UTF-16 mark leads here; createStringFromData reads the mark itself
    // to choose the order.
    if (startsWith(bytes, size, {0xff, 0xfe}) || startsWith(bytes, size, {0xfe, 0xff}))
    {
        // The framework's conversion from UTF-16 writes well-formed UTF-8 for every code unit.
        return parseCheckedText(juce::String::createStringFromData(data, static_cast<int>(size)), caller);
    }
    if (startsWith(bytes, size, {0xef, 0xbb, 0xbf}))
    {
        // The UTF-8 mark is dropped so that the check and the parser both start at the first
        // character.
        bytes += 3;
        size -= 3;
    }
    if (!zisWellFormedUTF8(bytes, size))
    {
        zwriteSystemLog(ZLOG_ERROR, caller + ": XML text is not UTF-8, not read");
        return nullptr;
    }
    return parseCheckedText(juce::String::fromUTF8(reinterpret_cast<const char*>(bytes), static_cast<int>(size)),
                            caller);
}

std::unique_ptr<juce::XmlElement> zparseXmlFile(const juce::File& file, const juce::String& caller)
{
    juce::MemoryBlock bytes;
    // The size is checked before loading, so a file over the limit is never read into memory.
    if (!file.existsAsFile() || file.getSize() > zmaxXmlFileSize || !file.loadFileAsData(bytes))
    {
        zwriteSystemLog(ZLOG_ERROR, caller + ": cannot read " + file.getFullPathName());
        return nullptr;
    }
    return zparseXmlBytes(bytes.getData(), bytes.getSize(), caller);
}

std::unique_ptr<juce::XmlElement> zparseXmlText(const juce::String& text, const juce::String& caller)
{
    // Counted as bytes: counting characters would already walk damaged text.
    const char* raw = text.toRawUTF8();
    // strlen stops at the first NUL, so any text after an embedded NUL is neither checked nor
    // parsed.
    return zparseXmlBytes(raw, std::strlen(raw), caller);
}
