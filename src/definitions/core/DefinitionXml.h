#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// Small readers and writers shared by the definition kinds.

// A catalogue flag is set exactly when its text is "TRUE".
bool zreadDefinitionFlag(const juce::XmlElement& element, juce::StringRef attributeName);

// Catalogue element tags are matched without regard to case (attribute names are matched exactly).
bool zhasDefinitionTag(const juce::XmlElement& element, juce::StringRef tagName);

// A number list attribute ("6 0 0 0"): items are separated by blanks, tabs or line breaks; two
// separators in a row stand for an empty item, which reads as 0; blanks around the whole text are
// not items. At most maxItems items are read. A missing or blank attribute gives no items.
juce::Array<int> zreadDefinitionIntegerList(const juce::XmlElement& element, juce::StringRef attributeName,
                                            int maxItems = std::numeric_limits<int>::max());

// Reads a number list attribute (as above) into the first figures of the array; figures past the
// end of the list keep their values.
template <std::size_t N>
void zreadDefinitionIntegerArray(const juce::XmlElement& element, juce::StringRef attributeName,
                                 std::array<int, N>& figures)
{
    const auto items = zreadDefinitionIntegerList(element, attributeName, static_cast<int>(N));
    for (int n = 0; n < items.size(); ++n)
        figures[static_cast<std::size_t>(n)] = items[n];
}

// The attribute names prefix + first .. prefix + last ("IN_1", "IN_2", ...).
juce::StringArray zmakeNumberedDefinitionNames(const char* prefix, int first, int last);

// Appends a count choice and its text to a definition's choice lists.
void zappendDefinitionChoice(int count, juce::Array<int>& choices, juce::StringArray& texts);

// Appends the choices 1 .. names.size() whose flag names[choice - 1] is set.
void zreadDefinitionChoiceFlags(const juce::XmlElement& element, const juce::StringArray& names,
                                juce::Array<int>& choices, juce::StringArray& texts);

// Writes one attribute as a blank, the name, "=", and the value in double quotes (the value as
// given: callers escape texts); false when the stream refused it.
bool zwriteDefinitionAttribute(juce::OutputStream& stream, const char* attributeName, const juce::String& value);

// The tokens of a card list text: separated by blanks, tabs or line breaks, a double-quoted token
// kept whole (its quotes dropped); empty tokens are not items.
juce::StringArray zsplitDefinitionTokens(const juce::String& text);

// A 16-bit count: the low 16 bits of the number written (0 when missing).
std::uint16_t zreadDefinitionUInt16(const juce::XmlElement& element, juce::StringRef attributeName);

// A boot id written in hexadecimal ("0x4001", "4001", "40 01"): every hexadecimal digit shifts the
// value four bits left and adds itself, any other character is skipped; cut to 16 bits. A missing
// attribute gives 0.
std::uint16_t zreadDefinitionBootID(const juce::XmlElement& element, juce::StringRef attributeName);

// In the edition that sells the maker's products under another brand, catalogue texts naming the
// maker exactly ("Korvel") name that brand ("Tamsin") instead.
juce::String zsubstituteEditionBrand(const juce::String& text);
