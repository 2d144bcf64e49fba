#include "ui/lookandfeel/TypefaceChoice.h"

namespace
{
struct StandIn
{
    const char* preferred;
    const char* family;
};

// Same role: proportional sans, serif or fixed-pitch for the Latin faces (metric-compatible, so
// texts fit the boxes laid out for the preferred face); a sans face covering Chinese and Latin, and
// a Kai face. The framework lists the Noto CJK faces only through the links that
// scripts/install-deps.sh makes.
constexpr StandIn standIns[] = {
    {"Arial Unicode MS", "Noto Sans CJK SC"}, // sans face covering every interface language
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Microsoft YaHei", "Noto Sans CJK SC"},
    {"KaiTi", "AR PL KaitiM GB"}, // the brush-style face of running text
    {"Avenir", "Noto Sans"},      // the touch panels' plain geometric sans
};
} // namespace

juce::String zgetTypefaceStandIn(const juce::String& preferredName)
{
    for (const auto& s : standIns)
        if (preferredName == s.preferred)
            return s.family;
    return {};
}

juce::String zfindInstalledTypeface(const juce::String& preferredName, const juce::StringArray& installed)
{
    if (preferredName.isNotEmpty() && installed.contains(preferredName))
        return preferredName;
    const juce::String standIn = zgetTypefaceStandIn(preferredName);
    if (standIn.isNotEmpty() && installed.contains(standIn))
        return standIn;
    return {};
}

juce::StringArray zgetInstalledTypefaces()
{
    return juce::Font::findAllTypefaceNames();
}

int zfindFirstInstalledTypeface(const char* const* preferredNames, int count, const juce::StringArray& installed,
                                juce::String& family)
{
    for (int i = 0; i < count; ++i)
    {
        family = zfindInstalledTypeface(preferredNames[i], installed);
        if (family.isNotEmpty())
            return i;
    }
    return -1;
}
