/*
 * Looks up colour names in a tab-separated built-in resource, parsed once on first use into name
 * and opaque ARGB pairs and searched linearly without regard to case.
 */
#include "export/ColourNames.h"

#include "foundation/resources/ZNamedResource.h"

namespace
{
struct NamedColour
{
    juce::String name;
    juce::uint32 argb;
};

// The built-in table, read once, in its own order.
const std::vector<NamedColour>& namedColours()
{
    static const std::vector<NamedColour> table = []
    {
        std::vector<NamedColour> colours;
        int size = 0;
        const char* data = zgetNamedResource("NamedColours_tsv", size);
        // Without the resource the table stays empty and every name gives white.
        if (data == nullptr)
            return colours;

        juce::StringArray lines;
        lines.addLines(juce::String::fromUTF8(data, size));
        for (const auto& line : lines)
        {
            if (line.isEmpty() || line.startsWithChar('#'))
                continue;
            const auto name = line.upToFirstOccurrenceOf("\t", false, false).trim();
            const auto rgb = line.fromFirstOccurrenceOf("\t", false, false).trim();
            // A line without a tab gives an empty hex part and so opaque black; the top byte is
            // always forced to full opacity.
            colours.push_back({name, 0xFF000000u | static_cast<juce::uint32>(rgb.getHexValue32())});
        }
        return colours;
    }();
    return table;
}
} // namespace

juce::uint32 zgetColourFromName(const juce::String& name)
{
    // When a name repeats, the first entry wins.
    for (const auto& colour : namedColours())
        if (colour.name.equalsIgnoreCase(name))
            return colour.argb;
    return 0xFFFFFFFF;
}
