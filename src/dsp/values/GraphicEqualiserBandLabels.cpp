/*
 * Reads the band label table from a named built-in resource on first use and maps an equaliser's
 * band count and band number to one of its lines.
 */
#include "dsp/values/GraphicEqualiserBandLabels.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/resources/ZNamedResource.h"

namespace
{
const juce::StringArray& bandLabels()
{
    // The static is built once, on the first call; a missing or blank table leaves one empty
    // label, so index 0 is always valid.
    static const juce::StringArray labels = []
    {
        int size = 0;
        const char* data = zgetNamedResource("GEQBandLabels_txt", size);
        juce::StringArray lines;
        if (data == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "zgetGEQBandLabel: the band label table is missing");
            lines.add(juce::String());
            return lines;
        }
        lines.addLines(juce::String::fromUTF8(data, size));
        lines.trim();
        lines.removeEmptyStrings();
        if (lines.isEmpty())
            lines.add(juce::String());
        return lines;
    }();
    return labels;
}
} // namespace

int zgetGEQBandLabelCount()
{
    return bandLabels().size();
}

const juce::String& zgetGEQBandLabel(int bandCount, int aux)
{
    // 64-bit, so no aux number can wrap round into the table.
    juce::int64 index = 0;
    // For example aux 1 gives index 5 with 10 bands, 3 with 15 bands and 1 with 31 bands.
    if (bandCount == 10)
        index = 3 * static_cast<juce::int64>(aux) + 2;
    else if (bandCount == 15)
        index = 2 * static_cast<juce::int64>(aux) + 1;
    else if (bandCount == 31)
        index = aux;

    const auto& labels = bandLabels();
    if (index < 0 || index >= labels.size())
        index = 0;
    return labels.getReference(static_cast<int>(index));
}
