#pragma once

#include <juce_graphics/juce_graphics.h>

// The look-and-feels prefer typefaces by the names they carry on the maker's usual desktop
// ("Arial", "Microsoft YaHei", ...). Where such a typeface is not installed, a free one with the
// same role stands in for it: a metric-compatible Liberation face for the Latin faces and a Noto
// CJK face, which also covers Latin, for the faces of the Chinese languages.

// The installed family to use for a preferred typeface: the preferred name itself when it is
// installed, else its stand-in when that is installed, else the empty text. Names match exactly.
juce::String zfindInstalledTypeface(const juce::String& preferredName, const juce::StringArray& installed);

// The first of a language's preferred typefaces (count names, in order) that is installed or has
// its stand-in installed: its position among them, with the family to use; -1 when none is.
int zfindFirstInstalledTypeface(const char* const* preferredNames, int count, const juce::StringArray& installed,
                                juce::String& family);

// The stand-in family of a preferred typeface, or the empty text when it has none.
juce::String zgetTypefaceStandIn(const juce::String& preferredName);

// The families installed on this machine, as the framework lists them.
juce::StringArray zgetInstalledTypefaces();
