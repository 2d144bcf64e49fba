#pragma once

#include "addressing/equipment/ZGenericValueLookup.h"

#include <juce_core/juce_core.h>

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

// A value table of a user-defined protocol (VALUE_TABLE): each entry pairs the raw value the device
// takes (DSP), a position in the user's list (UI) and the text shown for it (DS). Lookups go through
// indexes built at reading, never through a scan of the entries.
class ZGenericValueTable : public ZGenericValueLookup
{
public:
    static constexpr int maxDecimals = 4;

    ZGenericValueTable() = default;

    // Reads the table and its entries; always true (bad entries are logged and skipped).
    bool ZloadXML(const juce::XmlElement& element);
    bool ZsaveXML(juce::OutputStream& stream) const;
    // Makes the other table an independent copy of this one: id, decimals and every entry.
    void ZcopyTo(ZGenericValueTable& other) const;

    int ZgetTableID() const { return tableId; }
    void ZsetTableID(int newId) { tableId = newId; }
    int ZgetNumDecimals() const { return numDecimals; }
    int ZgetNumEntries() const { return static_cast<int>(entries.size()); }

    // The four lookups: each answers whether the key was found and the value found.
    bool ZfindDSPValueForUIValue(int uiValue, int& dspValue) const override;
    bool ZfindUIValueForDSPValue(int dspValue, int& uiValue) const override;
    bool ZfindDisplayTextForDSPValue(int dspValue, juce::String& text) const override;
    // Through the UI position of the display value (at the finest precision the table has).
    bool ZfindDSPValueForDisplayValue(double displayValue, int& dspValue) const override;
    bool ZfindUIValueForDisplayValue(double displayValue, int& uiValue) const;

private:
    struct Entry
    {
        int dsp = 0;
        int ui = 0;
        juce::String text;
    };

    void zclear();
    void zaddEntry(const Entry& entry, bool logDuplicate);
    static juce::int64 zprecisionKey(double displayValue, int decimals);

    int tableId = -1;
    int numDecimals = 0;
    std::vector<Entry> entries; // as read, for copies
    // Written in ascending raw value order.
    std::map<int, int> uiByDsp;
    std::map<int, juce::String> textByDsp;
    std::unordered_map<int, int> dspByUi;
    std::array<std::unordered_map<juce::int64, int>, maxDecimals + 1> uiByPrecision;
};
