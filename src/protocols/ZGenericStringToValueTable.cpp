/*
 * Two-way lookup between device texts and integers, read from and written to STRING_TO_INT_TABLE
 * elements. Texts are indexed by a 32-bit hash of their characters, while integers map back to the
 * full text. ZaddEntry keeps both maps in step, so each entry is in both maps or in neither.
 */
#include "protocols/ZGenericStringToValueTable.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/TextUtilities.h"
#include "protocols/ProtocolXml.h"

juce::int32 ZGenericStringToValueTable::zhashText(const juce::String& text)
{
    // Polynomial hash over the characters, wrapping around in unsigned arithmetic; for "ab" it
    // gives 97 * 31 + 98 = 3105.
    juce::uint32 hash = 0;
    for (auto character = text.getCharPointer(); !character.isEmpty();)
        hash = hash * 31 + static_cast<juce::uint32>(character.getAndAdvance());
    return static_cast<juce::int32>(hash);
}

bool ZGenericStringToValueTable::ZaddEntry(const juce::String& text, int value)
{
    const auto hash = zhashText(text);
    // Both maps are checked before either insert, so a rejected entry leaves both maps untouched.
    if (valueByTextHash.count(hash) != 0 || textByValue.count(value) != 0)
        return false;
    valueByTextHash[hash] = value;
    textByValue[value] = text;
    return true;
}

bool ZGenericStringToValueTable::ZloadXML(const juce::XmlElement& element)
{
    // Reading replaces the entries; a missing TABLE_ID leaves the id at -1.
    valueByTextHash.clear();
    textByValue.clear();
    tableId = element.getIntAttribute("TABLE_ID", -1);
    for (auto* child : element.getChildIterator())
    {
        if (!zprotocolxml::zhasTag(*child, "ENTRY"))
            continue;
        const auto text = child->getStringAttribute("DSP_STR");
        const int value = child->getIntAttribute("DSP_INT", 0);
        // Empty texts are dropped without a log entry, and a missing DSP_INT reads as 0.
        if (text.isNotEmpty() && !ZaddEntry(text, value))
            zwriteSystemLog(ZLOG_ERROR, "ZGenericStringToValueTable::ZloadXML: Duplicate table entry:" + text + " : " +
                                            juce::String(value));
    }
    return true;
}

bool ZGenericStringToValueTable::ZsaveXML(juce::OutputStream& stream) const
{
    using namespace zprotocolxml;
    if (!zwriteStartTag(stream, "STRING_TO_INT_TABLE") || !zwriteAttribute(stream, "TABLE_ID", tableId) ||
        !zwriteStringToStream(">", stream))
        return false;
    // Entries come out in ascending integer order, whatever order they were read in.
    for (const auto& [value, text] : textByValue)
        if (!zwriteStartTag(stream, "ENTRY") || !zwriteAttribute(stream, "DSP_STR", text) ||
            !zwriteAttribute(stream, "DSP_INT", value) || !zwriteStringToStream(">", stream) ||
            !zwriteEndTag(stream, "ENTRY", false))
            return false;
    return zwriteEndTag(stream, "STRING_TO_INT_TABLE", true);
}

void ZGenericStringToValueTable::ZcopyTo(ZGenericStringToValueTable& other) const
{
    if (&other == this)
        return;
    other.tableId = tableId;
    // Plain map assignment replaces whatever entries the other table held.
    other.valueByTextHash = valueByTextHash;
    other.textByValue = textByValue;
}

bool ZGenericStringToValueTable::ZfindValueForText(const juce::String& text, int& value) const
{
    const auto found = valueByTextHash.find(zhashText(text));
    if (found == valueByTextHash.end())
        return false;
    value = found->second;
    return true;
}

bool ZGenericStringToValueTable::ZfindTextForValue(int value, juce::String& text) const
{
    const auto found = textByValue.find(value);
    if (found == textByValue.end())
        return false;
    text = found->second;
    return true;
}
