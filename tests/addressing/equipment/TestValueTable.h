/*
 * A lookup table for the tests that maps raw values and UI positions both ways and gives each raw
 * value a text. Display values are found by turning them into a UI position with the decimal
 * scale. All lookups report a miss by returning false and leave the output untouched.
 */
#pragma once

#include "addressing/equipment/ZGenericValueLookup.h"

#include <cmath>
#include <map>

// A small value table for the tests: entries of raw value, UI position and text, with display
// values looked up as UI position / 10^decimals.
class TestValueTable : public ZGenericValueLookup
{
public:
    struct Entry
    {
        int raw;
        int ui;
        const char* text;
    };

    // Two decimals give a scale of 100, so a display value of 1.5 looks up UI position 150.
    TestValueTable(std::initializer_list<Entry> entries, int decimals = 0) : scale(std::pow(10.0, decimals))
    {
        for (const auto& entry : entries)
        {
            // std::map::emplace keeps the first entry for a key, so among duplicate raw or UI
            // values the earlier entry answers lookups.
            uiOfRaw.emplace(entry.raw, entry.ui);
            rawOfUi.emplace(entry.ui, entry.raw);
            textOfRaw.emplace(entry.raw, entry.text);
        }
    }

    bool ZfindDSPValueForUIValue(int ui, int& raw) const override { return find(rawOfUi, ui, raw); }
    bool ZfindUIValueForDSPValue(int raw, int& ui) const override { return find(uiOfRaw, raw, ui); }
    bool ZfindDisplayTextForDSPValue(int raw, juce::String& text) const override
    {
        const auto it = textOfRaw.find(raw);
        if (it == textOfRaw.end())
            return false;
        text = it->second;
        return true;
    }
    bool ZfindDSPValueForDisplayValue(double display, int& raw) const override
    {
        // The product is cut toward zero, not rounded: with one decimal, 1.29 becomes 12.9 and
        // looks up position 12.
        return find(rawOfUi, static_cast<int>(display * scale), raw);
    }

private:
    static bool find(const std::map<int, int>& map, int key, int& value)
    {
        const auto it = map.find(key);
        if (it == map.end())
            return false;
        value = it->second;
        return true;
    }

    double scale;
    std::map<int, int> uiOfRaw, rawOfUi;
    std::map<int, juce::String> textOfRaw;
};
