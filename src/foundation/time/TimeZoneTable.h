#pragma once

#include <juce_core/juce_core.h>

// The built-in table of 100 time zones that the device network setup offers. Row 0 is the custom
// zone ("Custom TimeZone", no rule), rows 1 to 99 fixed zones with their POSIX TZ rule texts.

struct ZTimeZoneRow
{
    juce::String name;
    juce::String daylight; // "true", "none" or "custom"; only "true" means daylight saving
    juce::String rule;
};

inline constexpr int ztimeZoneRowCount = 100;

// Row n; a row of empty texts for a row outside 0 to 99.
const ZTimeZoneRow& zgetTimeZoneRow(int row);
// The rule text of row n; empty outside 0 to 99.
juce::String zgetTimeZoneRule(int row);
// Whether row n's flag is "true"; false outside 0 to 99.
bool zisTimeZoneDaylight(int row);
// The first row from 1 on whose rule equals the text exactly; 0 for none or an empty text.
int zfindTimeZoneByRule(const juce::String& rule);
