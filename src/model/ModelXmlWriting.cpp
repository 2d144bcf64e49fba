/*
 * Writes the pieces of hand-built XML start tags to a stream and reads flags back. Every writer
 * returns whether the stream took the text. Each attribute writer builds the whole ' NAME="value"'
 * text first and hands it to zwriteStringToStream in one call.
 */
#include "model/ModelXmlWriting.h"

#include "foundation/text/TextUtilities.h"
#include "foundation/files/XmlFileHeader.h"

#include <charconv>

bool zwriteXMLText(juce::OutputStream& stream, const juce::String& text)
{
    return zwriteStringToStream(text, stream);
}

bool zwriteXMLAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& value)
{
    // The token already holds the leading blank, the name, "=" and the opening quote. The value is
    // written as it stands, with no escaping.
    return zwriteStringToStream(attribute.token + value + "\"", stream);
}

bool zwriteXMLIntAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute, int value)
{
    return zwriteXMLAttribute(stream, attribute, juce::String(value));
}

bool zwriteXMLBoundsAttributes(juce::OutputStream& stream, int x, int y, int width, int height)
{
    // Each term is true when the value is 0 (nothing is written) or when the write succeeded, and
    // && stops at the first failed write. For (0, 5, 100, 0), only Y="5" and WIDTH="100" are
    // written.
    return (x == 0 || zwriteXMLIntAttribute(stream, ZModelXml::X, x)) &&
           (y == 0 || zwriteXMLIntAttribute(stream, ZModelXml::Y, y)) &&
           (width == 0 || zwriteXMLIntAttribute(stream, ZModelXml::WIDTH, width)) &&
           (height == 0 || zwriteXMLIntAttribute(stream, ZModelXml::HEIGHT, height));
}

bool zwriteXMLTextAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& text)
{
    return zwriteXMLAttribute(stream, attribute, zescapeXMLString(text));
}

bool zwriteXMLTextAttribute(juce::OutputStream& stream, const juce::String& name, const juce::String& text)
{
    // The name is written as given and only the text is escaped. Callers build names such as
    // CARD_NAME_3 this way.
    return zwriteStringToStream(" " + name + "=\"" + zescapeXMLString(text) + "\"", stream);
}

bool zwriteXMLFlagAttribute(juce::OutputStream& stream, const ZXmlAttribute& attribute)
{
    return zwriteXMLAttribute(stream, attribute, ZModelXml::TRUE_VALUE);
}

bool zreadXMLFlag(const juce::XmlElement& element, const ZXmlAttribute& attribute)
{
    // juce::String equality is case-sensitive, so "true" or "True" reads as not set. A missing
    // attribute gives the empty text, which is also not set.
    return element.getStringAttribute(attribute.name) == ZModelXml::TRUE_VALUE;
}

juce::String zformatXMLReal(double value)
{
    // The general format with precision 6 behaves like printf's %g. For example, 0.6666666 gives
    // "0.666667", 1234567.0 gives "1.23457e+06", and trailing zeros are dropped, so 2.0 gives "2".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    return juce::String(buffer, static_cast<size_t>(result.ptr - buffer));
}
