/*
 * Owns a component's connection points (ZIO), split into an input array (in-out points included)
 * and an output array, and passes cloning, saving, change marking, delegate setting, link release,
 * DXF output and bill-of-material filling on to each point. Points load from one of two element
 * layouts: an early one whose children fill points already built from the definition, and a
 * current one whose children are recognised through tag tables, created by object id and sorted by
 * direction. Most walks stop at the smallest of the stored count, the array size and
 * maximumPoints. Label edits pass to a matching output twin when the definition allows
 * propagation.
 */
#include "model/ZConnectivityComponent.h"

#include "definitions/core/ZConnectivityObjectDefinition.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZDanteChannelPoint.h"
#include "model/ZIO.h"
#include "model/ZLink.h"

namespace
{
constexpr const char* pointSuffixes[] = {"_INOUT", "_OUT", "_IN"};

// The kind part of a point element name ("NC" of "NC_IN"), or the empty text.
juce::String pointNameStem(const juce::String& name)
{
    // The first matching suffix is dropped, so "NC_INOUT" gives "NC"; a name with none of the
    // suffixes gives the empty text.
    for (const char* suffix : pointSuffixes)
        if (name.endsWith(suffix))
            return name.dropLastCharacters(static_cast<int>(std::strlen(suffix)));
    return {};
}

// The index follows the text directly, so a text ending in "index:" logs as "index:3".
void logWithIndex(int level, const char* text, int index)
{
    zwriteSystemLog(level, juce::String(text) + juce::String(index));
}

// Takes the link off a point of the expected direction with the given removal; any failure logs
// the caller's text with the point's index.
bool disconnectPoint(ZIO* point, int expectedDirection, bool (ZIO::*removeLink)(ZLink*), ZLink* link,
                     const char* failureText, int index)
{
    // The null check runs first, then the direction check, and the removal runs only on a point of
    // the expected direction; the member pointer lets one helper serve the output, in-out source
    // and in-out destination removals.
    if (point == nullptr || point->ZgetDirection() != expectedDirection || !(point->*removeLink)(link))
    {
        logWithIndex(ZLOG_ERROR, failureText, index);
        return false;
    }
    return true;
}
} // namespace

ZConnectivityComponent::~ZConnectivityComponent()
{
    zdeleteAllPoints();
}

void ZConnectivityComponent::zdeleteAllPoints()
{
    // Each entry is emptied before its point goes, so the links of the points still here never
    // reach a deleted one.
    for (auto* points : {&inputPoints, &outputPoints})
    {
        for (int i = 0; i < points->size(); ++i)
        {
            auto* point = points->getUnchecked(i);
            points->set(i, nullptr);
            delete point;
        }
        points->clear();
    }
}

// The tag tables are pointers stored by zsetPointTags and are not deleted here; they are only
// forgotten before the points are deleted and the counts reset.
void ZConnectivityComponent::ZobjectInitialize()
{
    inputTags = nullptr;
    outputTags = nullptr;
    inOutTags = nullptr;
    tagCount = 0;
    zdeleteAllPoints();
    numInputPoints = 0;
    numOutputPoints = 0;
    // With this flag false, a later load rebuilds the points from the definition once the links
    // are loaded.
    channelOffsetsApplied = false;
    inputOffset = 0;
    outputOffset = 0;
    ZNamedComponent::ZobjectInitialize();
}

void ZConnectivityComponent::zsetPointTags(const juce::String* inputs, const juce::String* outputs,
                                           const juce::String* inOuts, int count)
{
    // Only the pointers are kept, so each table must hold at least count entries and outlive this
    // component and its clones, which copy the same pointers.
    inputTags = inputs;
    outputTags = outputs;
    inOutTags = inOuts;
    tagCount = count;
}

// Worked through: with "NC_IN" in a table, the name "NC_OUT" has the stem "NC", which equals the
// stem of "NC_IN", so it is accepted; a name without a direction suffix matches only an exact
// spelling.
bool ZConnectivityComponent::zisPointElementName(const juce::String& name) const
{
    if (name.isEmpty())
        return false;
    const juce::String stem = pointNameStem(name);
    for (const juce::String* table : {inputTags, outputTags, inOutTags})
    {
        if (table == nullptr)
            continue;
        for (int n = 0; n < tagCount; ++n)
        {
            // The tables' own spellings, and every direction of the kinds they name: a point is
            // written under the code of its own direction.
            if (table[n].isNotEmpty() && (table[n] == name || (stem.isNotEmpty() && pointNameStem(table[n]) == stem)))
                return true;
        }
    }
    return false;
}

// Bounds every input walk. With 8 stored, 6 held and a larger maximumPoints, only indices 0 to 5
// are visited.
int ZConnectivityComponent::zinputWalkLimit() const
{
    return juce::jmin(numInputPoints, inputPoints.size(), maximumPoints);
}

int ZConnectivityComponent::zoutputWalkLimit() const
{
    return juce::jmin(numOutputPoints, outputPoints.size(), maximumPoints);
}

// The base clone runs first; then the tables, counts and flag are copied so that the target's
// rebuild from its definition produces points to clone into. A point whose target index is missing
// is skipped.
void ZConnectivityComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZNamedComponent::ZobjectClone(target, option);

    auto* component = zcloneTargetAs<ZConnectivityComponent>(target, "ZConnectivityComponent::ZobjectClone");
    if (component == nullptr)
        return;
    component->inputTags = inputTags;
    component->outputTags = outputTags;
    component->inOutTags = inOutTags;
    component->tagCount = tagCount;
    component->numInputPoints = numInputPoints;
    component->numOutputPoints = numOutputPoints;
    component->channelOffsetsApplied = channelOffsetsApplied;
    component->ZreConstructIOPointsFromDefinition();

    for (int i = 0; i < zinputWalkLimit(); ++i)
        if (auto* point = inputPoints[i])
            if (auto* targetPoint = component->ZgetInputPoint(i))
                point->ZobjectClone(targetPoint, option);
    for (int i = 0; i < zoutputWalkLimit(); ++i)
        if (auto* point = outputPoints[i])
            if (auto* targetPoint = component->ZgetOutputPoint(i))
                point->ZobjectClone(targetPoint, option);
}

bool ZConnectivityComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZNamedComponent::ZloadXMLAttribute(element))
        return false;
    // Missing attributes read as 0 and a false flag, the same defaults the save side leaves out.
    numInputPoints = element.getIntAttribute(ZModelXml::NUM_IN_IO.name, 0);
    numOutputPoints = element.getIntAttribute(ZModelXml::NUM_OUT_IO.name, 0);
    inputOffset = element.getIntAttribute(ZModelXml::IN_OFFSET.name, 0);
    outputOffset = element.getIntAttribute(ZModelXml::OUT_OFFSET.name, 0);
    channelOffsetsApplied = zreadXMLFlag(element, ZModelXml::CH_OFFSET_DONE);
    return true;
}

bool ZConnectivityComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZNamedComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // Zero counts, zero offsets and a false flag are not written; a load reads them back as these
    // same defaults.
    if (numInputPoints != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NUM_IN_IO, numInputPoints))
        return false;
    if (numOutputPoints != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NUM_OUT_IO, numOutputPoints))
        return false;
    if (channelOffsetsApplied && !zwriteXMLFlagAttribute(stream, ZModelXml::CH_OFFSET_DONE))
        return false;
    if (inputOffset != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::IN_OFFSET, inputOffset))
        return false;
    if (outputOffset != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::OUT_OFFSET, outputOffset))
        return false;
    return true;
}

// Each point writes its own element after the component's. The result is true once the base save
// succeeds, whatever the points return.
bool ZConnectivityComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    if (!ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2))
        return false;
    // A point that cannot write itself does not stop the others.
    for (int i = 0; i < zinputWalkLimit(); ++i)
        if (auto* point = inputPoints[i])
            point->ZsaveXML(stream, withDependents, context1, context2);
    for (int i = 0; i < zoutputWalkLimit(); ++i)
        if (auto* point = outputPoints[i])
            point->ZsaveXML(stream, withDependents, context1, context2);
    return true;
}

bool ZConnectivityComponent::ZloadXML(const juce::XmlElement& element)
{
    if (!ZNamedComponent::ZloadXML(element))
        return false;

    // The layout is chosen by whether either early point tag appears among the children.
    const bool earlyFormat = element.getChildByName(ZModelXml::EARLY_INPUT_POINT) != nullptr ||
                             element.getChildByName(ZModelXml::EARLY_OUTPUT_POINT) != nullptr;
    if (!(earlyFormat ? zloadEarlyFormat(element) : zloadCurrentFormat(element)))
        return false;

    // Order after a load: duplicate output links are dropped, Dante channels are numbered over the
    // full arrays (not the walk limits), and only then are the points rebuilt when the offsets
    // were not applied.
    for (int i = 0; i < zoutputWalkLimit(); ++i)
        if (auto* point = outputPoints[i])
            point->ZremoveDuplicateOutputLinks();
    znumberDanteChannels(inputPoints.size(), outputPoints.size());
    if (!channelOffsetsApplied)
        ZreConstructIOPointsFromDefinition();
    return true;
}

// Points are first built from the definition; the n-th child of each early tag then loads into the
// point at index n, which also gets n as its index. A missing point, an index reaching
// maximumPoints or a failed load ends the whole load with false.
bool ZConnectivityComponent::zloadEarlyFormat(const juce::XmlElement& element)
{
    ZreConstructIOPointsFromDefinition();

    struct EarlySet
    {
        const char* tag;
        const char* pointError;
        const char* countError;
        bool inputs;
    };
    const EarlySet sets[] = {
        {ZModelXml::EARLY_INPUT_POINT, "ZConnectivityComponent::ZloadXML: Error loading OLD Input point #",
         "ZConnectivityComponent::ZloadXML: Number of IO IN points not match with definition ", true},
        {ZModelXml::EARLY_OUTPUT_POINT, "ZConnectivityComponent::ZloadXML: Error loading OLD Output point #",
         "ZConnectivityComponent::ZloadXML: Number of IO OUT points not match with definition ", false}};

    for (const auto& set : sets)
    {
        int k = 0;
        for (auto* child : element.getChildWithTagNameIterator(set.tag))
        {
            auto* point = set.inputs ? ZgetInputPoint(k) : ZgetOutputPoint(k);
            if (point == nullptr || k >= maximumPoints || !point->ZloadXML(*child))
            {
                logWithIndex(ZLOG_ERROR, set.pointError, k);
                return false;
            }
            point->ZsetIndex(k);
            ++k;
        }
        const int count = set.inputs ? numInputPoints : numOutputPoints;
        // Worked through: a stored input count of 4 with 3 early input children logs "4 vs 3" and
        // fails the load.
        if (k != count)
        {
            zwriteSystemLog(ZLOG_ERROR, juce::String(set.countError) + juce::String(count) + " vs " + juce::String(k));
            return false;
        }
    }
    return true;
}

// Existing points are deleted and both counts restart at 0, so the counts stored in the attributes
// are replaced by the number of points actually added.
bool ZConnectivityComponent::zloadCurrentFormat(const juce::XmlElement& element)
{
    zdeleteAllPoints();
    numInputPoints = 0;
    numOutputPoints = 0;

    bool inputsFull = false;
    bool outputsFull = false;
    for (auto* child : element.getChildIterator())
    {
        // Children with other tag names, or without DEF_ID, are skipped without a log.
        if (!zisPointElementName(child->getTagName()) || !child->hasAttribute(ZModelXml::DEF_ID.name))
            continue;

        auto* object = ZcreateObject(ZgetXMLObjectID(*child), this);
        auto* point = dynamic_cast<ZIO*>(object);
        // A created object that is no ZIO, or a point that fails to load, ends the load with
        // false; points already added stay in the arrays.
        if (point == nullptr)
        {
            delete object;
            return false;
        }
        if (!point->ZloadXML(*child))
        {
            delete point;
            return false;
        }

        // A point lives in the set of its direction: in-out points with the inputs.
        const bool isOutput = point->ZgetDirection() == ZIO::outputDirection;
        auto& points = isOutput ? outputPoints : inputPoints;
        // Once a direction holds maximumPoints points, every further point of that direction is
        // deleted; the full flag limits the warning to one per direction.
        if (points.size() >= maximumPoints)
        {
            bool& full = isOutput ? outputsFull : inputsFull;
            if (!full)
                zwriteSystemLog(ZLOG_WARNING, juce::String("ZConnectivityComponent::ZloadXML: More than ") +
                                                  juce::String(maximumPoints) + (isOutput ? " output" : " input") +
                                                  " points. Skipping the rest!");
            full = true;
            delete point;
            continue;
        }
        points.add(point);
        ++(isOutput ? numOutputPoints : numInputPoints);
    }
    return true;
}

// Each link is only logged here. The links are gathered into a local list before ZreleaseLinks
// runs, so the log does not depend on what the release leaves in the point's own lists. A null
// point is ignored.
void ZConnectivityComponent::zremoveOldLayoutPoint(ZIO* point, const char* caller)
{
    if (point == nullptr)
        return;
    juce::Array<ZLink*> wires(point->ZgetOutputLinks());
    wires.addArray(point->ZgetInOutSourceLinks());
    wires.addArray(point->ZgetInOutDestLinks());
    if (point->ZgetInputLink() != nullptr)
        wires.add(point->ZgetInputLink());
    for (auto* wire : wires)
    {
        if (wire == nullptr)
            continue;
        zwriteSystemLog(ZLOG_WARNING, juce::String(caller) + ": Removing wire from component " +
                                          juce::String(wire->ZgetSourceCompID()) + " point " +
                                          juce::String(wire->ZgetSourceIndex()) + " to component " +
                                          juce::String(wire->ZgetDestinationCompID()) + " point " +
                                          juce::String(wire->ZgetDestinationIndex()) + ": its point no longer exists");
    }
    point->ZreleaseLinks();
    delete point;
}

// Each direction has its own counter starting at 0, and only Dante points take a number, so inputs
// of Dante, plain, Dante become 0, none, 1. A null entry ends that direction's numbering.
void ZConnectivityComponent::znumberDanteChannels(int inputLimit, int outputLimit)
{
    for (auto [points, limit] : {std::pair{&inputPoints, inputLimit}, std::pair{&outputPoints, outputLimit}})
    {
        int channel = 0;
        for (int i = 0; i < juce::jmin(limit, points->size()); ++i)
        {
            auto* point = points->getUnchecked(i);
            if (point == nullptr)
                break;
            if (auto* dante = dynamic_cast<ZDanteChannelPoint*>(point))
                dante->ZsetDanteChannelNumber(channel++);
        }
    }
}

// The definition can change with the id, so the points are rebuilt from it right after.
void ZConnectivityComponent::ZsetObjectID(int newObjectID)
{
    ZNamedComponent::ZsetObjectID(newObjectID);
    ZreConstructIOPointsFromDefinition();
}

bool ZConnectivityComponent::ZreConstructIOPointsFromDefinition()
{
    zwriteSystemLog(ZLOG_ERROR, "ZConnectivityComponent::ZreConstructIOPointsFromDefinition: Function NOT IMPLEMENTED");
    return false;
}

bool ZConnectivityComponent::ZisLoopFree(ZConnectivityComponent* /*component*/, int /*value1*/, int /*value2*/)
{
    return true;
}

// Negative or too large indices give nullptr. Because in-out points live in the input array, the
// in-out connect and disconnect forms also look them up here.
ZIO* ZConnectivityComponent::ZgetInputPoint(int index) const
{
    return index >= 0 && index < inputPoints.size() ? inputPoints.getUnchecked(index) : nullptr;
}

ZIO* ZConnectivityComponent::ZgetOutputPoint(int index) const
{
    return index >= 0 && index < outputPoints.size() ? outputPoints.getUnchecked(index) : nullptr;
}

// The loop runs to the stored count rather than the array size, and a missing point adds nullptr,
// so the entries stay aligned with point indices. A negative start counts as 0; start 2 with 5
// outputs adds 3 entries. Each entry points at the point's own label string and is usable only
// while that point exists.
void ZConnectivityComponent::ZgetOutputLabels(int startIndex, juce::Array<const juce::String*>& labels) const
{
    for (int i = juce::jmax(0, startIndex); i < numOutputPoints; ++i)
    {
        auto* point = ZgetOutputPoint(i);
        labels.add(point != nullptr ? &point->ZgetDisplayLabel() : nullptr);
    }
}

void ZConnectivityComponent::ZgetInputLabels(int startIndex, juce::Array<const juce::String*>& labels) const
{
    for (int i = juce::jmax(0, startIndex); i < numInputPoints; ++i)
    {
        auto* point = ZgetInputPoint(i);
        labels.add(point != nullptr ? &point->ZgetDisplayLabel() : nullptr);
    }
}

// Any point of the input array, in-out points included, is handed the link; the error log gives
// both the index asked for and the array size.
bool ZConnectivityComponent::ZconnectInputPoint(int index, ZLink* link)
{
    auto* point = ZgetInputPoint(index);
    if (point == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZConnectivityComponent::ZconnectInputPoint: Error conencting Input Point index:" +
                                        juce::String(index) + " Available Points:" + juce::String(inputPoints.size()));
        return false;
    }
    return point->ZaddInputLink(link);
}

// Only an in-out point of the input array takes a destination link.
bool ZConnectivityComponent::ZconnectInOutDestPoint(int index, ZLink* link)
{
    auto* point = ZgetInputPoint(index);
    if (point == nullptr || point->ZgetDirection() != ZIO::inOutDirection)
    {
        logWithIndex(ZLOG_ERROR,
                     "ZConnectivityComponent::ZconnectInOutDestPoint: Error conencting Output Point index:", index);
        return false;
    }
    return point->ZaddInOutDestLink(link);
}

bool ZConnectivityComponent::ZdisconnectInputPoint(int index, ZLink* link)
{
    auto* point = ZgetInputPoint(index);
    // Input and in-out points are accepted here; an output-direction point is refused, as is a
    // link the point does not hold.
    if (point == nullptr || point->ZgetDirection() == ZIO::outputDirection || !point->ZremoveInputLink(link))
    {
        logWithIndex(ZLOG_ERROR,
                     "ZConnectivityComponent::ZdisconnectInputPoint: Error disconnecting Input Point index:", index);
        return false;
    }
    return true;
}

bool ZConnectivityComponent::ZdisconnectOutputPoint(int index, ZLink* link)
{
    return disconnectPoint(
        ZgetOutputPoint(index), ZIO::outputDirection, &ZIO::ZremoveOutputLink, link,
        "ZConnectivityComponent::ZdisconnectOutputPoint: Error disconnecting Output Point index:", index);
}

bool ZConnectivityComponent::ZdisconnectInOutSourcePoint(int index, ZLink* link)
{
    return disconnectPoint(ZgetInputPoint(index), ZIO::inOutDirection, &ZIO::ZremoveInOutSourceLink, link,
                           "ZConnectivityComponent::ZdisconnectInOutSourcePoint: Error disconnecting InOut Source "
                           "Point index:",
                           index);
}

bool ZConnectivityComponent::ZdisconnectInOutDestPoint(int index, ZLink* link)
{
    // The destination form's text names the source: kept as the log has always read.
    return disconnectPoint(ZgetInputPoint(index), ZIO::inOutDirection, &ZIO::ZremoveInOutDestLink, link,
                           "ZConnectivityComponent::ZdisconnectInOutDestPoint: Error disconnecting InOut Source "
                           "Point index:",
                           index);
}

// Every point is visited even after a change is found; the result is true when the component's own
// flag or any point's flag changed.
bool ZConnectivityComponent::ZmarkChangedDown(bool changedState)
{
    bool anyChanged = zsetChanged(changedState);
    for (int i = 0; i < zinputWalkLimit(); ++i)
        if (auto* point = inputPoints[i]; point != nullptr && point->ZmarkChangedDown(changedState))
            anyChanged = true;
    for (int i = 0; i < zoutputWalkLimit(); ++i)
        if (auto* point = outputPoints[i]; point != nullptr && point->ZmarkChangedDown(changedState))
            anyChanged = true;
    return anyChanged;
}

void ZConnectivityComponent::ZreleaseLinks()
{
    for (int i = 0; i < zinputWalkLimit(); ++i)
        if (auto* point = inputPoints[i])
            point->ZreleaseLinks();
    for (int i = 0; i < zoutputWalkLimit(); ++i)
        if (auto* point = outputPoints[i])
            point->ZreleaseLinks();
}

// The points get the same delegate as the component, so their requests go where the component's
// do.
void ZConnectivityComponent::ZsetDelegate(ZComponent* newDelegate)
{
    ZNamedComponent::ZsetDelegate(newDelegate);
    for (int i = 0; i < zinputWalkLimit(); ++i)
        if (auto* point = inputPoints[i])
            point->ZsetDelegate(newDelegate);
    for (int i = 0; i < zoutputWalkLimit(); ++i)
        if (auto* point = outputPoints[i])
            point->ZsetDelegate(newDelegate);
}

// A twin is an output point, other than the requesting and the excluded point, with the same kind,
// group, group instance and index as the requesting point; the first such point in index order is
// returned.
ZIO* ZConnectivityComponent::zfindPropagationTwin(ZIO* requesting, ZIO* excluded) const
{
    if (requesting == nullptr)
        return nullptr;
    for (int i = 0; i < zoutputWalkLimit(); ++i)
    {
        auto* candidate = outputPoints[i];
        if (candidate != nullptr && candidate != excluded && candidate != requesting &&
            candidate->ZgetPointKind() == requesting->ZgetPointKind() &&
            candidate->ZgetPointGroup() == requesting->ZgetPointGroup() &&
            candidate->ZgetGroupInstance() == requesting->ZgetGroupInstance() &&
            candidate->ZgetIndex() == requesting->ZgetIndex())
            return candidate;
    }
    return nullptr;
}

bool ZConnectivityComponent::zsupportsPropagation() const
{
    const auto* connectivity = dynamic_cast<const ZConnectivityObjectDefinition*>(definition);
    return connectivity != nullptr && connectivity->ZisSupportPropagate();
}

bool ZConnectivityComponent::ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                                                   juce::String& message)
{
    // A kind of 0, or a definition without propagation support, accepts the label without looking
    // further; with no twin it is accepted as well.
    if (kind == 0 || !zsupportsPropagation())
        return true;
    auto* twin = zfindPropagationTwin(origin, point);
    // The twin is passed as both origin and point.
    return twin == nullptr || twin->ZcheckPropagatedLabel(kind, twin, twin, text, message);
}

bool ZConnectivityComponent::ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value,
                                                   const juce::String& text)
{
    if (kind == 0 || !zsupportsPropagation())
        return true;
    auto* twin = zfindPropagationTwin(origin, point);
    return twin == nullptr || twin->ZapplyPropagatedLabel(kind, twin, twin, value, text);
}

bool ZConnectivityComponent::ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value)
{
    // The base notification runs first, and its refusal stops the propagation.
    if (!ZNamedComponent::ZnotifyPropagatedLabel(kind, origin, point, value))
        return false;
    if (kind == 0 || !zsupportsPropagation())
        return true;
    auto* twin = zfindPropagationTwin(origin, point);
    return twin == nullptr || twin->ZnotifyPropagatedLabel(kind, twin, twin, value);
}

bool ZConnectivityComponent::ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin,
                                       const juce::Point<int>& size, int& handles)
{
    if (!ZNamedComponent::ZwriteDXF(stream, origin, size, handles))
        return false;

    // Points are drawn with the component's own width and height as their size.
    const juce::Point<int> pointSize(width, height);
    for (int i = 0; i < zinputWalkLimit(); ++i)
    {
        // Worked through: origin (0,0), x 100, y 50, width 80 puts input 2 at (102,-107) and,
        // further down, output 0 at (165,-87); rows are 10 units apart starting 37 below y.
        juce::Point<int> position(origin.x + x + 2, origin.y - y - 37 - 10 * i);
        if (auto* point = inputPoints[i]; point != nullptr && !point->ZwriteDXF(stream, position, pointSize, handles))
            return false;
    }
    for (int j = 0; j < zoutputWalkLimit(); ++j)
    {
        juce::Point<int> position(origin.x + x + width - 15, origin.y - y - 37 - 10 * j);
        if (auto* point = outputPoints[j]; point != nullptr && !point->ZwriteDXF(stream, position, pointSize, handles))
            return false;
    }
    return true;
}

bool ZConnectivityComponent::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                             const juce::Point<int>& size, int& handles, juce::uint32 colour)
{
    return ZNamedComponent::ZwriteDXFEntity(stream, origin, size, handles, colour);
}

// A null item logs and returns before the base call. Only input points are walked.
void ZConnectivityComponent::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list,
                                          bool firstKind, int& firstCounter, int& secondCounter)
{
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZConnectivityComponent::ZfillBOMList: null bomData");
        return;
    }
    ZNamedComponent::ZfillBOMList(item, addToList, added, list, firstKind, firstCounter, secondCounter);

    // The first wire arriving at the component shares the component's line; later wires get
    // lines of their own.
    bool contributed = false;
    for (int i = 0; i < zinputWalkLimit(); ++i)
    {
        auto* point = inputPoints[i];
        if (point == nullptr)
            continue;
        // While contributed stays false, each point is offered the component's own item, so if
        // point 0 does not contribute, point 1 gets the item.
        if (!contributed)
            point->ZfillBOMList(item, false, contributed, list, false, firstCounter, secondCounter);
        else
            point->ZfillBOMList(nullptr, true, contributed, list, false, firstCounter, secondCounter);
    }
    if (!contributed)
        item->ioText = "None";
}

// Outputs are reconnected before inputs; a failure is logged and the walk goes on, and the result
// is false if any point failed.
bool ZConnectivityComponent::ZreConnectComponentLinks()
{
    bool result = true;
    for (int i = 0; i < zoutputWalkLimit(); ++i)
    {
        if (auto* point = outputPoints[i]; point != nullptr && !point->ZreConnectIOLinks())
        {
            logWithIndex(ZLOG_ERROR,
                         "ZConnectivityComponent::ZreConnectComponentLinks: Error conencting Output Point index:", i);
            result = false;
        }
    }
    for (int i = 0; i < zinputWalkLimit(); ++i)
    {
        if (auto* point = inputPoints[i]; point != nullptr && !point->ZreConnectIOLinks())
        {
            logWithIndex(ZLOG_ERROR,
                         "ZConnectivityComponent::ZreConnectComponentLinks: Error conencting Input Point index:", i);
            result = false;
        }
    }
    return result;
}

// Points are paired with the source's points by index up to the smaller of the two walk limits,
// and only pairs whose source point is connected are reconnected; the old and new ids and the
// shift go on to each point. A failure is logged and the walk continues.
bool ZConnectivityComponent::ZreConnectComponentLinksFromPastedObjects(ZConnectivityComponent* source,
                                                                       const juce::Array<juce::uint16>& oldIDs,
                                                                       const juce::Array<juce::uint16>& newIDs, int dx,
                                                                       int dy)
{
    if (source == nullptr)
        return false;

    bool result = true;
    const int outputs = juce::jmin(zoutputWalkLimit(), source->zoutputWalkLimit());
    for (int i = 0; i < outputs; ++i)
    {
        auto* point = outputPoints[i];
        auto* sourcePoint = source->outputPoints[i];
        if (point == nullptr || sourcePoint == nullptr || !sourcePoint->ZisConnected())
            continue;
        if (!point->ZreConnectIOLinksFromPastedObjects(sourcePoint, oldIDs, newIDs, dx, dy))
        {
            logWithIndex(ZLOG_ERROR,
                         "ZConnectivityComponent::ZreConnectComponentLinksFromPastedObjects: Error conencting Output "
                         "Point index:",
                         i);
            result = false;
        }
    }
    const int inputs = juce::jmin(zinputWalkLimit(), source->zinputWalkLimit());
    for (int i = 0; i < inputs; ++i)
    {
        auto* point = inputPoints[i];
        auto* sourcePoint = source->inputPoints[i];
        if (point == nullptr || sourcePoint == nullptr || !sourcePoint->ZisConnected())
            continue;
        if (!point->ZreConnectIOLinksFromPastedObjects(sourcePoint, oldIDs, newIDs, dx, dy))
        {
            logWithIndex(ZLOG_ERROR,
                         "ZConnectivityComponent::ZreConnectComponentLinksFromPastedObjects: Error conencting Input "
                         "Point index:",
                         i);
            result = false;
        }
    }
    return result;
}

// The skipped point is left out, so the point being renamed does not conflict with its own tag;
// the first refusal ends the walk.
bool ZConnectivityComponent::ZisLinkTagNameFree(const juce::String& name, ZIO* skipPoint)
{
    for (int i = 0; i < zoutputWalkLimit(); ++i)
    {
        auto* point = outputPoints[i];
        if (point == nullptr || point == skipPoint)
            continue;
        // Logs and refuses for a point that is no output, refuses for a tag of that name.
        if (!point->ZcheckLinkTagName(name))
            return false;
    }
    return true;
}

ZLink* ZConnectivityComponent::ZfindInOutSourceLink(juce::uint16 compID, int i, juce::uint16 destinationCompID,
                                                    int destinationIndex) const
{
    // The request must name this component, and the index is checked against the stored input
    // count before the array lookup; in-out source links are held by points of the input array.
    if (compID != ZgetCompID() || i < 0 || i >= numInputPoints)
        return nullptr;
    auto* point = ZgetInputPoint(i);
    return point != nullptr ? point->ZfindInOutSourceLink(destinationCompID, destinationIndex) : nullptr;
}

ZLink* ZConnectivityComponent::ZfindOutputLink(juce::uint16 compID, int i, juce::uint16 destinationCompID,
                                               int destinationIndex) const
{
    // As for the in-out form, but over the stored output count and the output array.
    if (compID != ZgetCompID() || i < 0 || i >= numOutputPoints)
        return nullptr;
    auto* point = ZgetOutputPoint(i);
    return point != nullptr ? point->ZfindOutputLink(destinationCompID, destinationIndex) : nullptr;
}
