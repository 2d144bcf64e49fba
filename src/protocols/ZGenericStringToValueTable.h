#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <unordered_map>

// A string-to-value table of a user-defined protocol (STRING_TO_INT_TABLE): the texts a device
// answers with and the integers they stand for, one integer per text and one text per integer.
class ZGenericStringToValueTable
{
public:
    // A new table has the table id -1 and no entries.
    ZGenericStringToValueTable() = default;

    // Reads the table; always true (empty and duplicate entries are skipped, duplicates logged).
    bool ZloadXML(const juce::XmlElement& element);
    bool ZsaveXML(juce::OutputStream& stream) const;
    // Makes the other table an independent copy of this one: its id and every entry.
    void ZcopyTo(ZGenericStringToValueTable& other) const;

    int ZgetTableID() const { return tableId; }
    void ZsetTableID(int newId) { tableId = newId; }
    int ZgetNumEntries() const { return static_cast<int>(textByValue.size()); }

    // The lookups by text (through its hash: texts of one hash count as the same) and by integer.
    bool ZfindValueForText(const juce::String& text, int& value) const;
    bool ZfindTextForValue(int value, juce::String& text) const;
    // Adds an entry unless its text or its integer is held; false then.
    bool ZaddEntry(const juce::String& text, int value);

private:
    static juce::int32 zhashText(const juce::String& text);

    int tableId = -1;
    std::unordered_map<juce::int32, int> valueByTextHash;
    std::map<int, juce::String> textByValue; // written in ascending integer order
};
