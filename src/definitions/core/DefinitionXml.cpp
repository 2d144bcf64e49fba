/*
 * Shared readers and writers for catalogue XML: exact TRUE flags, numbered name lists and the
 * 1-based choices read from them, blank-separated integer lists, quote-aware token splitting, a
 * written attribute, an edition-dependent brand swap, and integer readers that wrap or mask to 16
 * bits. Each helper holds no state of its own.
 */
#include "definitions/core/DefinitionXml.h"

#include "foundation/text/TextUtilities.h"
#include "foundation/settings/ZEditionTables.h"

namespace
{
// The edition index, from zgetEditionIndex, in which zsubstituteEditionBrand swaps the brand text.
constexpr int rebrandedEditionKey = 8;

bool isListSeparator(juce::juce_wchar character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}
} // namespace

bool zreadDefinitionFlag(const juce::XmlElement& element, juce::StringRef attributeName)
{
    // Case-sensitive and exact: "true" or "TRUE " read as false, as does a missing attribute.
    return element.getStringAttribute(attributeName) == "TRUE";
}

juce::StringArray zmakeNumberedDefinitionNames(const char* prefix, int first, int last)
{
    juce::StringArray names;
    // ("In", 1, 3) gives In1, In2, In3; a first greater than last gives an empty list.
    for (int n = first; n <= last; ++n)
        names.add(prefix + juce::String(n));
    return names;
}

void zappendDefinitionChoice(int count, juce::Array<int>& choices, juce::StringArray& texts)
{
    choices.add(count);
    texts.add(juce::String(count));
}

void zreadDefinitionChoiceFlags(const juce::XmlElement& element, const juce::StringArray& names,
                                juce::Array<int>& choices, juce::StringArray& texts)
{
    // Flags are numbered from 1: with names {A, B, C} and only B and C set to TRUE, choices become
    // 2, 3 and texts "2", "3".
    for (int n = 1; n <= names.size(); ++n)
        if (zreadDefinitionFlag(element, names[n - 1]))
            zappendDefinitionChoice(n, choices, texts);
}

bool zhasDefinitionTag(const juce::XmlElement& element, juce::StringRef tagName)
{
    return element.getTagName().equalsIgnoreCase(tagName);
}

juce::Array<int> zreadDefinitionIntegerList(const juce::XmlElement& element, juce::StringRef attributeName,
                                            int maxItems)
{
    juce::Array<int> items;
    // Trimming first keeps outer whitespace from adding empty items at either end.
    const auto text = element.getStringAttribute(attributeName).trim();
    if (text.isEmpty())
        return items;

    // Walk the text once: every separator ends one item, so "1  2" holds an empty middle item.
    auto start = text.getCharPointer();
    for (auto position = start;; ++position)
    {
        const auto character = *position;
        if (character == 0 || isListSeparator(character))
        {
            // The check comes before the add, so at most maxItems items are kept, and none when
            // maxItems is 0 or less.
            if (items.size() >= maxItems)
                break;
            // An empty or non-numeric item reads as 0: "1  2" gives 1, 0, 2.
            items.add(juce::String(start, position).getIntValue());
            if (character == 0)
                break;
            start = position + 1;
        }
    }
    return items;
}

bool zwriteDefinitionAttribute(juce::OutputStream& stream, const char* attributeName, const juce::String& value)
{
    // Writes a blank, the name, =, and the value between double quotes, as in GAIN="3", and
    // returns what zwriteStringToStream returns.
    return zwriteStringToStream(juce::String(" ") + attributeName + "=\"" + value + "\"", stream);
}

juce::String zsubstituteEditionBrand(const juce::String& text)
{
    // Only an exact, case-sensitive match in that edition is swapped; all other text comes back
    // unchanged.
    if (zgetEditionIndex() == rebrandedEditionKey && text == "Korvel")
        return "Tamsin";
    return text;
}

juce::StringArray zsplitDefinitionTokens(const juce::String& text)
{
    juce::StringArray tokens;
    // Quoted runs stay single tokens with their quotes, so a "b c" "" splits into a, "b c" and "".
    tokens.addTokens(text, " \t\r\n", "\"");
    tokens.removeEmptyStrings(false);
    for (auto& token : tokens)
        token = token.removeCharacters("\"");
    // Stripping the quotes can leave a token empty, as "" does, so empties are removed a second
    // time; the example ends as a and b c.
    tokens.removeEmptyStrings(false);
    return tokens;
}

std::uint16_t zreadDefinitionUInt16(const juce::XmlElement& element, juce::StringRef attributeName)
{
    // A missing attribute gives 0; other values wrap, so 70000 gives 4464 and -1 gives 65535.
    return static_cast<std::uint16_t>(element.getIntAttribute(attributeName, 0));
}

std::uint16_t zreadDefinitionBootID(const juce::XmlElement& element, juce::StringRef attributeName)
{
    std::uint32_t value = 0;
    const auto text = element.getStringAttribute(attributeName);
    for (auto character = text.getCharPointer(); !character.isEmpty();)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(character.getAndAdvance());
        if (digit >= 0)
            value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // Only the last four hex digits survive: "0x1A2B3" reads as 0x1A2B3 and is returned as 0xA2B3.
    return static_cast<std::uint16_t>(value & 0xFFFFu);
}
