/*
 * Writes one escaped attribute piece to a stream and reads an integer attribute through the shared
 * saturating decimal reader.
 */
#include "addressing/parameters/ParameterXmlAttributes.h"

#include "addressing/parameters/ParameterTextNumbers.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

bool zwriteEscapedAttribute(juce::OutputStream& out, const char* name, const juce::String& value)
{
    // Escaping happens before quoting, so a quote inside the value cannot end the attribute.
    return zwriteStringToStream(juce::String(" ") + name + "=\"" + zescapeXMLString(value) + "\"", out);
}

juce::int32 zreadAttributeInt32(const juce::XmlElement& element, const char* name)
{
    return zreadDecimalInt32(element.getStringAttribute(name));
}
