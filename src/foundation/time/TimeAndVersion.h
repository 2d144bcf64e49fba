#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Time stamps and their age test, a time-seeded random number, and version comparison.

// The current local time as "%Y-%m-%d %H:%M:%S".
juce::String zgetCurrentTimeString();

// Whether a local time text in that format lies strictly within 30 seconds of now; ahead tells
// whether it lies more than 30 seconds in the future. The text is turned into a moment and
// compared with now as moments, so a daylight-saving change does not upset it (a text of the hour
// that occurs twice may be either). A text that is no such time gives false, not ahead.
bool zcheckTimeStampAge(const juce::String& storedTime, bool& ahead);
// The same test against the given moment (milliseconds since 1970, UTC).
bool zcheckTimeStampAgeAt(const juce::String& storedTime, std::int64_t nowMilliseconds, bool& ahead);

// A pseudo-random number from a generator seeded with the current time; calls within the same
// millisecond still get different seeds.
std::int32_t zgetTimeSeededRandom();

// Whether the second version is the same as or newer than the first. The first three numbers
// count, separated by blanks, points, minus signs or underscores; missing numbers are 0, so "4.11"
// is 4.11.0. An empty first text gives true; else an empty second text gives false.
bool zcompareVersionStrings(const juce::String& first, const juce::String& second);
// Whether the second text's first number is at least the first text's (empty texts as above).
bool zisLeadingNumberAtLeast(const juce::String& first, const juce::String& second);
