#pragma once

#include "definitions/core/ZDragableDefinition.h"

#include <unordered_map>

// The catalogue entry of every design object that owns connection points: how many points of each
// group, kind and direction it has, their labels, and the numbers of input and output channels the
// user may choose. Read from the IO children of the entry; the objects built from it lay their
// points out by it.
//
// A point dimension is (group, kind, direction): group 0 the component's own points, 1 repeated per
// input channel, 2 repeated per output channel, 3 an I/O card's points; kind 0 to 20 the point kind
// (built as object id 280000 + kind); direction 0 in, 1 out, 2 in and out.
class ZConnectivityObjectDefinition : public ZDragableDefinition
{
public:
    static constexpr int groupCount = 4;
    static constexpr int kindCount = 21;
    static constexpr int directionCount = 3;
    static constexpr int dimensionCount = groupCount * kindCount * directionCount; // 252
    static constexpr int labelledPointLimit = 256;
    static constexpr int channelChoiceLimit = 128;

    enum Direction
    {
        directionIn = 0,
        directionOut = 1,
        directionInOut = 2
    };

    // g x 63 + t x 3 + d; -1 for coordinates outside their ranges.
    static int zgetDimensionIndex(int group, int kind, int direction);
    // "G_<g>_T_<t>_IN", "_OUT" or "_INOUT", in dimension index order.
    static const juce::StringArray& zgetDimensionNames();

    int ZloadXML(const juce::XmlElement* element) override;

    // The number of points of the dimension; 0 when it has none or the coordinates are out of range.
    int getDimensionCount(int group, int kind, int direction) const;
    // The label of point n (from 0) of the dimension; empty when there is none.
    juce::String getPointLabel(int group, int kind, int direction, int pointNumber) const;

    int ZgetInputOutputOffset() const { return inputOutputOffset; }
    // Whether components built from the entry pass point requests on to their matching points.
    bool ZisSupportPropagate() const { return supportPropagate; }
    // The channel counts the user may choose, in catalogue order; the first is a new object's.
    const juce::Array<int>& ZgetInputChoices() const { return inputChoices; }
    const juce::Array<int>& ZgetOutputChoices() const { return outputChoices; }
    const juce::StringArray& ZgetInputChoiceTexts() const { return inputChoiceTexts; }
    const juce::StringArray& ZgetOutputChoiceTexts() const { return outputChoiceTexts; }
    // Whether any dimension of that group, kind or direction has points; false out of range.
    bool ZisGroupUsed(int group) const;
    bool ZisKindUsed(int kind) const;
    bool ZisDirectionUsed(int direction) const;

protected:
    int inputOutputOffset = 0;
    bool supportPropagate = true;
    std::unordered_map<int, int> dimensionCounts;              // dimension index -> count above 0
    std::unordered_map<juce::int64, juce::String> pointLabels; // dimension index x 256 + n -> label
    juce::Array<int> inputChoices;
    juce::Array<int> outputChoices;
    juce::StringArray inputChoiceTexts;
    juce::StringArray outputChoiceTexts;
    bool groupUsed[groupCount] = {};
    bool kindUsed[kindCount] = {};
    bool directionUsed[directionCount] = {};

private:
    void zreadIOElement(const juce::XmlElement& io);
};
