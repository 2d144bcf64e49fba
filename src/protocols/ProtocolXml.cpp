/*
 * Provides shared XML writers and byte-list helpers for the protocol descriptions. The writers
 * stream text piece by piece and return false at the first failed write, leaving whatever was
 * already written. zwriteKeptElement rebuilds an element as read by recursing through its child
 * elements with the same start and end tag helpers. Byte lists are read and written as
 * blank-separated hex.
 */
#include "protocols/ProtocolXml.h"

#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

namespace zprotocolxml
{
namespace
{
// Elements whose end tag stands on a line of its own even when they hold nothing.
bool closesOnNewLine(const juce::XmlElement& element)
{
    // The list elements always close on a new line, so even an empty one ends with a line feed
    // before its end tag.
    for (const char* tag : {"MSG", "VALUE_TABLE", "STRING_TO_INT_TABLE", "FIELD_PROXY", "TCP_START_MESSAGE",
                            "TCP_PERIODIC_MESSAGE", "UDP_PERIODIC_MESSAGE"})
        if (zhasTag(element, tag))
            return true;
    // A field closes right after its field proxy; other elements with children after a line feed.
    return element.getNumChildElements() > 0 && !zhasTag(element, "FIELD");
}
} // namespace

bool zhasTag(const juce::XmlElement& element, const char* tag)
{
    return element.getTagName().equalsIgnoreCase(tag);
}

bool zwriteAttribute(juce::OutputStream& stream, const char* name, const juce::String& value)
{
    // The value is escaped; the name is written as given.
    return zwriteStringToStream(" " + juce::String(name) + "=\"" + zescapeXMLString(value) + "\"", stream);
}

bool zwriteAttribute(juce::OutputStream& stream, const char* name, int value)
{
    return zwriteAttribute(stream, name, juce::String(value));
}

bool zwriteStartTag(juce::OutputStream& stream, const char* tag)
{
    return zwriteStringToStream("\n<" + juce::String(tag), stream);
}

bool zwriteEndTag(juce::OutputStream& stream, const char* tag, bool onNewLine)
{
    return zwriteStringToStream(juce::String(onNewLine ? "\n</" : "</") + tag + ">", stream);
}

bool zwriteKeptElement(juce::OutputStream& stream, const juce::XmlElement& element)
{
    const auto tag = element.getTagName();
    if (!zwriteStartTag(stream, tag.toRawUTF8()))
        return false;
    for (int n = 0; n < element.getNumAttributes(); ++n)
        if (!zwriteAttribute(stream, element.getAttributeName(n).toRawUTF8(), element.getAttributeValue(n)))
            return false;
    if (!zwriteStringToStream(">", stream))
        return false;
    // Text children are dropped, so only attributes and child elements are written back.
    for (auto* child : element.getChildIterator())
        if (!child->isTextElement() && !zwriteKeptElement(stream, *child))
            return false;
    return zwriteEndTag(stream, tag.toRawUTF8(), closesOnNewLine(element));
}

bool zreadByteList(const juce::String& text, juce::MemoryBlock& bytes)
{
    bytes.reset();
    // bytes is emptied first, so it stays empty unless reading succeeds. Text over 30 characters
    // is not read and still returns true, as empty text does.
    if (text.isEmpty() || text.length() > 30)
        return true;
    juce::MemoryBlock read;
    for (const auto& token : juce::StringArray::fromTokens(text, " ", ""))
    {
        if (token.isEmpty())
            continue;
        juce::uint32 value = 0;
        for (auto character = token.getCharPointer(); !character.isEmpty();)
        {
            // Characters that are not hex digits are skipped inside a token: "0x0d" reads as 13,
            // and a token with no digits gives a 0 byte.
            const int digit = juce::CharacterFunctions::getHexDigitValue(character.getAndAdvance());
            if (digit < 0)
                continue;
            value = value * 16 + static_cast<juce::uint32>(digit);
            // Checked after each digit, so "100" fails at 256. Since read is copied out only at
            // the end, bytes stays empty.
            if (value > 255)
                return false;
        }
        const auto byte = static_cast<juce::uint8>(value);
        read.append(&byte, 1);
    }
    zcopyBytes(read, bytes);
    return true;
}

void zcopyBytes(const juce::MemoryBlock& source, juce::MemoryBlock& target)
{
    // Copying a block onto itself would empty it at reset, so that case returns first.
    if (&source == &target)
        return;
    target.reset();
    if (source.getSize() > 0)
        target.append(source.getData(), source.getSize());
}

juce::String zformatByteList(const juce::MemoryBlock& bytes)
{
    juce::StringArray items;
    for (size_t n = 0; n < bytes.getSize(); ++n)
        items.add(juce::String::toHexString(static_cast<int>(static_cast<juce::uint8>(bytes[n]))).paddedLeft('0', 2));
    return items.joinIntoString(" ");
}
} // namespace zprotocolxml
