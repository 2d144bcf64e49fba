/*
 * Shared helpers that definitions use to read flags, write attributes and swap the brand name in
 * one edition.
 */
#include "definitions/DefinitionXml.h"

#include "foundation/TextUtilities.h"
#include "foundation/ZEditionTables.h"

namespace
{
constexpr int rebrandedEditionKey = 8;
}

bool zreadDefinitionFlag(const juce::XmlElement& element, const char* attributeName)
{
    // The match is exact and case-sensitive, so "true" or an absent attribute reads as false.
    return element.getStringAttribute(attributeName) == "TRUE";
}

bool zwriteDefinitionAttribute(juce::OutputStream& stream, const char* attributeName, const juce::String& value)
{
    return zwriteStringToStream(juce::String(" ") + attributeName + "=\"" + value + "\"", stream);
}

juce::String zsubstituteEditionBrand(const juce::String& text)
{
    if (zgetEditionIndex() == rebrandedEditionKey && text == "Korvel")
        return "Tamsin";
    return text;
}
