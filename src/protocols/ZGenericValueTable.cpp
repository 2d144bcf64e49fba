/*
 * Value table that pairs raw device values, list positions and display texts, with each lookup
 * direction served by its own index. Reading and copying both go through zaddEntry, which appends
 * the entry to the list and files it into the indexes; in every index the first entry of a key
 * wins. The number of decimals must be set before entries are added, because it decides how many
 * precision indexes each entry is filed into.
 */
#include "protocols/ZGenericValueTable.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/TextUtilities.h"
#include "protocols/ProtocolXml.h"

#include <cmath>

namespace
{
constexpr double precisionMultipliers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
}

void ZGenericValueTable::zclear()
{
    entries.clear();
    uiByDsp.clear();
    textByDsp.clear();
    dspByUi.clear();
    for (auto& index : uiByPrecision)
        index.clear();
}

juce::int64 ZGenericValueTable::zprecisionKey(double displayValue, int decimals)
{
    // Truncates rather than rounds: 1.25 gives key 1 at zero decimals, 12 at one and 125 at two.
    const double scaled = std::trunc(displayValue * precisionMultipliers[decimals]);
    // Far outside any table's range: clamp rather than overflow the conversion.
    constexpr double limit = 9.0e18;
    // NaN maps to key 0, and 9e18 lies inside the int64 limits.
    return static_cast<juce::int64>(juce::jlimit(-limit, limit, std::isnan(scaled) ? 0.0 : scaled));
}

bool ZGenericValueTable::ZloadXML(const juce::XmlElement& element)
{
    zclear();
    tableId = element.getIntAttribute("TABLE_ID", -1);
    // Capped at maxDecimals so that precisionMultipliers and uiByPrecision are never indexed past
    // their end.
    numDecimals = juce::jmin(element.getIntAttribute("NUM_DECIMAL", 0), maxDecimals);
    for (auto* child : element.getChildIterator())
    {
        if (!zprotocolxml::zhasTag(*child, "ENTRY"))
            continue;
        Entry entry;
        entry.dsp = child->getIntAttribute("DSP", 0);
        entry.ui = child->getIntAttribute("UI", 0);
        entry.text = child->getStringAttribute("DS");
        // Without a DS text the UI number is used as the text, so its display value is that
        // number.
        if (entry.text.isEmpty())
            entry.text = juce::String(entry.ui);
        zaddEntry(entry, true);
    }
    return true;
}

void ZGenericValueTable::zaddEntry(const Entry& entry, bool logDuplicate)
{
    // Appended even when the raw value is a duplicate, so a copy replays the same list.
    entries.push_back(entry);
    if (uiByDsp.count(entry.dsp) != 0)
    {
        if (logDuplicate)
            zwriteSystemLog(ZLOG_ERROR,
                            "ZGenericValueTable::ZloadXML: Duplicate table entry:" + juce::String(entry.dsp));
    }
    else
    {
        uiByDsp[entry.dsp] = entry.ui;
        textByDsp[entry.dsp] = entry.text;
    }
    // emplace keeps the first raw value seen for a UI position.
    dspByUi.emplace(entry.ui, entry.dsp);
    const double displayValue = entry.text.getDoubleValue();
    // Filed under each precision from 0 to numDecimals, which lets a lookup fall back to a coarser
    // match.
    for (int k = 0; k <= numDecimals; ++k)
        uiByPrecision[static_cast<size_t>(k)].emplace(zprecisionKey(displayValue, k), entry.ui);
}

bool ZGenericValueTable::ZsaveXML(juce::OutputStream& stream) const
{
    using namespace zprotocolxml;
    if (!zwriteStartTag(stream, "VALUE_TABLE") || !zwriteAttribute(stream, "TABLE_ID", tableId))
        return false;
    // Zero decimals is left out, and it reads back as the default 0.
    if (numDecimals >= 1 && !zwriteAttribute(stream, "NUM_DECIMAL", numDecimals))
        return false;
    if (!zwriteStringToStream(">", stream))
        return false;
    // Written from the raw-value index, so only the first entry of each raw value is saved, in
    // ascending order.
    for (const auto& [dsp, ui] : uiByDsp)
    {
        if (!zwriteStartTag(stream, "ENTRY") || !zwriteAttribute(stream, "DSP", dsp) ||
            !zwriteAttribute(stream, "UI", ui) || !zwriteAttribute(stream, "DS", textByDsp.at(dsp)) ||
            !zwriteStringToStream(">", stream) || !zwriteEndTag(stream, "ENTRY", false))
            return false;
    }
    return zwriteEndTag(stream, "VALUE_TABLE", true);
}

void ZGenericValueTable::ZcopyTo(ZGenericValueTable& other) const
{
    if (&other == this)
        return;
    other.zclear();
    other.tableId = tableId;
    // Set before the replay because zaddEntry reads it to decide which precision indexes to fill.
    other.numDecimals = numDecimals;
    // Replayed silently: a duplicate was logged when this table was read.
    for (const auto& entry : entries)
        other.zaddEntry(entry, false);
}

bool ZGenericValueTable::ZfindDSPValueForUIValue(int uiValue, int& dspValue) const
{
    const auto found = dspByUi.find(uiValue);
    if (found == dspByUi.end())
        return false;
    dspValue = found->second;
    return true;
}

bool ZGenericValueTable::ZfindUIValueForDSPValue(int dspValue, int& uiValue) const
{
    const auto found = uiByDsp.find(dspValue);
    if (found == uiByDsp.end())
        return false;
    uiValue = found->second;
    return true;
}

bool ZGenericValueTable::ZfindDisplayTextForDSPValue(int dspValue, juce::String& text) const
{
    const auto found = textByDsp.find(dspValue);
    if (found == textByDsp.end())
        return false;
    text = found->second;
    return true;
}

bool ZGenericValueTable::ZfindUIValueForDisplayValue(double displayValue, int& uiValue) const
{
    // Finest precision first. With two decimals and an entry "1.25" (keys 1, 12, 125), looking up
    // 1.5 misses 150 and 15 and then hits 1, so that entry's UI position is returned.
    for (int k = numDecimals; k >= 0; --k)
    {
        const auto& index = uiByPrecision[static_cast<size_t>(k)];
        const auto found = index.find(zprecisionKey(displayValue, k));
        if (found != index.end())
        {
            uiValue = found->second;
            return true;
        }
    }
    return false;
}

bool ZGenericValueTable::ZfindDSPValueForDisplayValue(double displayValue, int& dspValue) const
{
    int uiValue = 0;
    // Stops at the first step that fails, and dspValue is left untouched then.
    return ZfindUIValueForDisplayValue(displayValue, uiValue) && ZfindDSPValueForUIValue(uiValue, dspValue);
}
