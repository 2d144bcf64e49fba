#pragma once

#include "model/ZNamedComponent.h"

class ZIO;
class ZLink;

// A named component that owns connection points: an input set (with the in-out points) and an
// output set of at most 256 points each. It stores and persists the two sets, attaches and detaches
// links at a given point, passes tree-wide requests down to its points, draws its points and lists
// them in the bill of materials, and re-creates the links among pasted components. How the points
// are made from the definition is left to the subclasses. Going away, it takes its links off both
// ends. Message thread.
class ZConnectivityComponent : public ZNamedComponent
{
public:
    static constexpr int maximumPoints = 256;

    ZConnectivityComponent() = default;
    ~ZConnectivityComponent() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                   int& handles) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    // Stores the id, looks the definition up and rebuilds the points from it.
    void ZsetObjectID(int newObjectID) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;
    bool ZmarkChangedDown(bool changedState) override;
    bool ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                               juce::String& message) override;
    bool ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text) override;
    bool ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value) override;
    void ZreleaseLinks() override;
    void ZsetDelegate(ZComponent* newDelegate) override;

    // (Re)builds the point sets from the definition; the subclasses implement it.
    virtual bool ZreConstructIOPointsFromDefinition();
    // Whether no chain of output links leads from this component back to the given one.
    virtual bool ZisLoopFree(ZConnectivityComponent* component, int value1, int value2);

    ZIO* ZgetInputPoint(int index) const;
    ZIO* ZgetOutputPoint(int index) const;
    int ZgetNumInputPoints() const { return numInputPoints; }
    int ZgetNumOutputPoints() const { return numOutputPoints; }
    int ZgetInputOffset() const { return inputOffset; }
    int ZgetOutputOffset() const { return outputOffset; }
    bool ZareChannelOffsetsApplied() const { return channelOffsetsApplied; }

    // The display labels from startIndex up to the point count; null entries for missing points.
    void ZgetOutputLabels(int startIndex, juce::Array<const juce::String*>& labels) const;
    void ZgetInputLabels(int startIndex, juce::Array<const juce::String*>& labels) const;

    bool ZconnectInputPoint(int index, ZLink* link);
    bool ZconnectInOutDestPoint(int index, ZLink* link);
    bool ZdisconnectInputPoint(int index, ZLink* link);
    bool ZdisconnectOutputPoint(int index, ZLink* link);
    bool ZdisconnectInOutSourcePoint(int index, ZLink* link);
    bool ZdisconnectInOutDestPoint(int index, ZLink* link);

    // Attaches the links of every point at their destinations after a document was read.
    bool ZreConnectComponentLinks();
    // This component is the paste copy of source: recreates source's links among the pasted
    // components (see ZIO::ZreConnectIOLinksFromPastedObjects).
    bool ZreConnectComponentLinksFromPastedObjects(ZConnectivityComponent* source,
                                                   const juce::Array<juce::uint16>& oldIDs,
                                                   const juce::Array<juce::uint16>& newIDs, int dx, int dy);
    bool ZisLinkTagNameFree(const juce::String& name, ZIO* skipPoint);
    // The in-out source link of input point i, or the output link of output point i, to that end;
    // only when compID is this component's own.
    ZLink* ZfindInOutSourceLink(juce::uint16 compID, int i, juce::uint16 destinationCompID, int destinationIndex) const;
    ZLink* ZfindOutputLink(juce::uint16 compID, int i, juce::uint16 destinationCompID, int destinationIndex) const;

    // Takes away a point that has no place in a rebuilt layout: every wire it still has is logged
    // (as a WARNING from caller) and released, then the point is deleted.
    static void zremoveOldLayoutPoint(ZIO* point, const char* caller);

protected:
    // Installs the element names of points (entry n of the three tables belongs together).
    void zsetPointTags(const juce::String* inputs, const juce::String* outputs, const juce::String* inOuts, int count);
    // Whether a child element of that name is a point: any name of the tables, and the input, output
    // and in-out spellings of every kind the tables name.
    bool zisPointElementName(const juce::String& name) const;
    // The number of entries a walk over a set visits: the count, the array's length and 256,
    // whichever is smallest.
    int zinputWalkLimit() const;
    int zoutputWalkLimit() const;
    // Deletes every point of both sets (their links taken off both ends without undo) and empties
    // the sets.
    void zdeleteAllPoints();
    // Gives the Dante points of each set the channel numbers 0, 1, 2 ... in set order, up to the
    // first empty entry.
    void znumberDanteChannels(int inputLimit, int outputLimit);

    const juce::String* inputTags = nullptr;
    const juce::String* outputTags = nullptr;
    const juce::String* inOutTags = nullptr;
    int tagCount = 0;
    juce::Array<ZIO*> inputPoints;
    juce::Array<ZIO*> outputPoints;
    int numInputPoints = 0;
    int numOutputPoints = 0;
    bool channelOffsetsApplied = false;
    int inputOffset = 0;
    int outputOffset = 0;

private:
    bool zloadEarlyFormat(const juce::XmlElement& element);
    bool zloadCurrentFormat(const juce::XmlElement& element);
    ZIO* zfindPropagationTwin(ZIO* requesting, ZIO* excluded) const;
    bool zsupportsPropagation() const;
};
