/*
 * Reads the IO children of a catalogue entry into per-dimension point counts, point labels, used
 * flags and channel choice lists, and answers lookups from them. ZloadXML runs the base readers
 * first and only then passes each IO child to zreadIOElement; the getters read the maps and flags
 * it filled. zgetDimensionIndex flattens a (group, kind, direction) dimension into one index, and
 * zgetDimensionNames gives the attribute name for each index in the same order, so the reader and
 * the lookups share one numbering.
 */
#include "definitions/core/ZConnectivityObjectDefinition.h"

#include "definitions/core/DefinitionXml.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
// Indexed by direction (0 in, 1 out, 2 in and out), giving the suffix of each dimension's
// attribute name.
const char* const directionNames[ZConnectivityObjectDefinition::directionCount] = {"IN", "OUT", "INOUT"};

const juce::StringArray& inputChannelNames()
{
    // Built once, on first use: IN_1 .. IN_128, so names[c - 1] is the flag of input choice c.
    static const juce::StringArray names =
        zmakeNumberedDefinitionNames("IN_", 1, ZConnectivityObjectDefinition::channelChoiceLimit);
    return names;
}

const juce::StringArray& outputChannelNames()
{
    static const juce::StringArray names =
        zmakeNumberedDefinitionNames("OUT_", 1, ZConnectivityObjectDefinition::channelChoiceLimit);
    return names;
}
} // namespace

int ZConnectivityObjectDefinition::zgetDimensionIndex(int group, int kind, int direction)
{
    if (group < 0 || group >= groupCount || kind < 0 || kind >= kindCount || direction < 0 ||
        direction >= directionCount)
        return -1;
    // Row-major over group, kind, direction: group 1, kind 2, out (1) gives (1 x 21 + 2) x 3 + 1 =
    // 70.
    return (group * kindCount + kind) * directionCount + direction;
}

const juce::StringArray& ZConnectivityObjectDefinition::zgetDimensionNames()
{
    static const juce::StringArray names = []
    {
        juce::StringArray table;
        // The loops nest in the same order as zgetDimensionIndex, so entry 70 of the table is
        // "G_1_T_2_OUT".
        for (int g = 0; g < groupCount; ++g)
            for (int t = 0; t < kindCount; ++t)
                for (int d = 0; d < directionCount; ++d)
                    table.add("G_" + juce::String(g) + "_T_" + juce::String(t) + "_" + directionNames[d]);
        return table;
    }();
    return names;
}

int ZConnectivityObjectDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZDragableDefinition::ZloadXML(element);
    // The base returns 0 for a null element, so past this check element is non-null.
    if (result == 0)
        return 0;

    for (auto* child : element->getChildIterator())
        if (zhasDefinitionTag(*child, "IO"))
            zreadIOElement(*child);
    return result;
}

void ZConnectivityObjectDefinition::zreadIOElement(const juce::XmlElement& io)
{
    // Unlike the flags read with zreadDefinitionFlag, propagation stays on unless the text is
    // exactly "FALSE"; a missing attribute keeps it on.
    supportPropagate = io.getStringAttribute("SUPPORT_PROPAGATE") != "FALSE";
    inputOutputOffset = io.getIntAttribute("INPUTOUTPUT_OFFSET", 0);

    const auto& names = zgetDimensionNames();
    for (int index = 0; index < dimensionCount; ++index)
    {
        const auto& name = names[index];
        if (!io.hasAttribute(name))
            continue;
        const int count = io.getIntAttribute(name, 0);
        if (count <= 0)
            continue;

        // Decodes the index back into coordinates: 70 gives group 70 / 63 = 1, kind (70 / 3) % 21
        // = 2, direction 70 % 3 = 1. These flags are set before the duplicate check, so a repeated
        // dimension still marks them.
        groupUsed[index / (kindCount * directionCount)] = true;
        kindUsed[(index / directionCount) % kindCount] = true;
        directionUsed[index % directionCount] = true;

        // When a later IO element names a dimension already read, the first count and its labels
        // are kept.
        if (dimensionCounts.count(index) != 0)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZConnectivityObjectDefinition->ZloadXML: Duplicate IO dimension data for :" +
                                            name + ". Skipping!");
            continue;
        }
        dimensionCounts[index] = count;

        // Only the first 256 points can carry labels; each label attribute is the dimension name
        // plus "_n", such as "G_1_T_2_OUT_0".
        for (int n = 0; n < juce::jmin(count, labelledPointLimit); ++n)
        {
            const auto label = io.getStringAttribute(name + "_" + juce::String(n));
            // The key is index x 256 + n, so dimension 70, point 5 gives 17925. An earlier label
            // for the same key wins.
            const auto key = static_cast<juce::int64>(index) * labelledPointLimit + n;
            if (label.isNotEmpty() && pointLabels.count(key) == 0)
                pointLabels[key] = label;
        }
    }

    // Choices are appended: a second IO element continues the lists of the first.
    if (zreadDefinitionFlag(io, "IN_1_TO_64"))
    {
        // The range flags outrank the single-channel flags: IN_1_TO_64 wins over IN_2_TO_64, and
        // the IN_n flags are read only when neither is set.
        for (int n = 1; n <= 64; ++n)
            zappendDefinitionChoice(n, inputChoices, inputChoiceTexts);
    }
    else if (zreadDefinitionFlag(io, "IN_2_TO_64"))
    {
        for (int n = 2; n <= 64; ++n)
            zappendDefinitionChoice(n, inputChoices, inputChoiceTexts);
    }
    else
    {
        zreadDefinitionChoiceFlags(io, inputChannelNames(), inputChoices, inputChoiceTexts);
    }

    if (zreadDefinitionFlag(io, "OUT_1_TO_64"))
    {
        for (int n = 1; n <= 64; ++n)
            zappendDefinitionChoice(n, outputChoices, outputChoiceTexts);
    }
    else
    {
        zreadDefinitionChoiceFlags(io, outputChannelNames(), outputChoices, outputChoiceTexts);
    }
}

int ZConnectivityObjectDefinition::getDimensionCount(int group, int kind, int direction) const
{
    const auto found = dimensionCounts.find(zgetDimensionIndex(group, kind, direction));
    // Out-of-range coordinates give index -1, which is never a key, so they also yield 0.
    return found == dimensionCounts.end() ? 0 : found->second;
}

juce::String ZConnectivityObjectDefinition::getPointLabel(int group, int kind, int direction, int pointNumber) const
{
    const int index = zgetDimensionIndex(group, kind, direction);
    // The check on pointNumber matters because the keys of neighbouring dimensions are contiguous:
    // dimension 70 with point 256 would give 18176, which is the key of point 0 of dimension 71.
    if (index < 0 || pointNumber < 0 || pointNumber >= labelledPointLimit)
        return {};
    const auto found = pointLabels.find(static_cast<juce::int64>(index) * labelledPointLimit + pointNumber);
    return found == pointLabels.end() ? juce::String() : found->second;
}

bool ZConnectivityObjectDefinition::ZisGroupUsed(int group) const
{
    return group >= 0 && group < groupCount && groupUsed[group];
}

bool ZConnectivityObjectDefinition::ZisKindUsed(int kind) const
{
    return kind >= 0 && kind < kindCount && kindUsed[kind];
}

bool ZConnectivityObjectDefinition::ZisDirectionUsed(int direction) const
{
    return direction >= 0 && direction < directionCount && directionUsed[direction];
}
