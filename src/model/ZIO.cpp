/*
 * Models one connection point of a component (input, output or in-out) and the wire links that
 * meet there, covering how they are created, removed, restored for undo, pasted, saved to XML,
 * drawn to DXF and listed in a bill of materials. A point owns the links that leave it
 * (outputLinks for outputs, inOutSourceLinks for in-out points): their parent is set to this point
 * and it decides when they are deleted. Links that arrive are only held: one inputLink and any
 * number of inOutDestLinks, each attached back to this point as its destination. Adds and removes
 * of owned links go through zaddListedLink and zremoveListedLink, which record undo entries
 * through the parent's delegate, and the connected flag is kept in step with all four collections.
 * Label edits run as a check pass, then an apply pass, then a notify pass that spread from point
 * to parent component and along output links, with labelRequestActive stopping a request that
 * loops back to a point already busy with it.
 */
#include "model/ZIO.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelMessageBoxes.h"
#include "model/ModelNameConstants.h"
#include "model/ModelXmlWriting.h"
#include "model/ZConnectivityComponent.h"
#include "model/ZLink.h"
#include "model/ZUndoRecordingServices.h"

namespace
{
// Defaults handed to getIntAttribute that mark an attribute as absent. When the read value still
// equals one of them, ZloadXMLAttribute keeps the field's current value instead of overwriting it.
constexpr int absentPointKind = 21;
constexpr int absentDirection = 99;
// Property numbers published by ZgetObjectProperties. ZsetObjectProperty sends them to ZeditLabel
// as kind 0 (own label) and kind 1 (label that spreads along the wires).
constexpr int labelProperty = 73;
constexpr int propagatedLabelProperty = 74;

// Appends the number to the text, so "point #" and 3 log as "point #3".
void logWithIndex(int level, const char* text, int index)
{
    zwriteSystemLog(level, juce::String(text) + juce::String(index));
}

// Marks a point busy with a label request for the request's lifetime.
class LabelRequestMark
{
public:
    // The flag is set on construction and cleared on destruction, so every early return in the
    // propagation methods still frees the point for the next request.
    explicit LabelRequestMark(bool& markToSet) : mark(markToSet) { mark = true; }
    ~LabelRequestMark() { mark = false; }
    LabelRequestMark(const LabelRequestMark&) = delete;
    LabelRequestMark& operator=(const LabelRequestMark&) = delete;

private:
    // A reference to the point's own flag. The mark lives only on the stack of a method of that
    // point, so the flag outlives it.
    bool& mark;
};

// A colour of the point's ARGB form for the drawing records, which take 0x00RRGGBB.
juce::uint32 drawingColour(juce::uint32 argb)
{
    // Masking drops the alpha byte, so 0xFF336699 becomes 0x00336699. dxfNoColour is passed
    // through untouched so the masking does not alter that marker.
    return argb == dxfNoColour ? dxfNoColour : (argb & 0x00FFFFFF);
}

// The first link of the list that ends at the given point of the given component, or null.
ZLink* findLinkEndingAt(const juce::Array<ZLink*>& links, juce::uint16 destinationCompID, int destinationIndex)
{
    // Null entries are skipped. The first match in list order wins, so any later link with the
    // same end is never returned.
    for (auto* link : links)
        if (link != nullptr && link->ZgetDestinationCompID() == destinationCompID &&
            link->ZgetDestinationIndex() == destinationIndex)
            return link;
    return nullptr;
}
} // namespace

ZIO::~ZIO()
{
    // Links that arrive here belong to their source points; with this end gone they can never be
    // connected again, so they leave their owner's list and go.
    juce::Array<ZLink*> arriving(inOutDestLinks);
    // addIfNotAlreadyThere keeps a link that is both inputLink and in inOutDestLinks from being
    // deleted twice.
    if (inputLink != nullptr)
        arriving.addIfNotAlreadyThere(inputLink);
    inputLink = nullptr;
    inOutDestLinks.clear();
    for (auto* link : arriving)
    {
        auto* owner = dynamic_cast<ZIO*>(link->ZgetParent());
        // A link whose parent is this point is also in outputLinks or inOutSourceLinks, so it is
        // deleted in the second loop. Skipping it here avoids a double delete.
        if (owner == nullptr || owner == this || !owner->zownsLink(link))
            continue; // owned here (handled below) or by nobody that could still reach it
        owner->zforgetLink(link);
        delete link;
    }

    // Both lists are copied and then cleared before the loop, so nothing looked up through this
    // point while the links are being deleted finds them.
    juce::Array<ZLink*> owned(outputLinks);
    owned.addArray(inOutSourceLinks);
    outputLinks.clear();
    inOutSourceLinks.clear();
    for (auto* link : owned)
    {
        if (link == nullptr)
            continue;
        // The destination drops its pointer first, so no point is left holding a deleted link.
        if (auto* destination = link->zgetAttachedDestination())
            destination->zforgetLink(link);
        delete link;
    }
}

// Only the pointers in the link collections are dropped here; the links themselves are not
// deleted. cardSlot and cardSource start at -1 while the other numbers start at 0, and the base
// initialisation runs last.
void ZIO::ZobjectInitialize()
{
    pointKind = 0;
    direction = inputDirection;
    index = 0;
    outputLinks.clear();
    inputLink = nullptr;
    inOutSourceLinks.clear();
    inOutDestLinks.clear();
    label.clear();
    baseLabel.clear();
    kindIndex = 0;
    pointGroup = 0;
    groupInstance = 0;
    cardSlot = -1;
    cardSource = -1;
    connected = false;
    ZComponent::ZobjectInitialize();
}

void ZIO::ZobjectClone(ZBaseObject* target, int option)
{
    // The base clone runs first. The point fields are copied only when the target really is a ZIO.
    ZComponent::ZobjectClone(target, option);

    auto* point = zcloneTargetAs<ZIO>(target, "ZIO::ZobjectClone");
    if (point == nullptr)
        return;
    point->pointKind = pointKind;
    point->direction = direction;
    point->index = index;
    point->label = label;
    point->baseLabel = baseLabel;
    point->kindIndex = kindIndex;
    point->pointGroup = pointGroup;
    point->groupInstance = groupInstance;
    point->cardSlot = cardSlot;
    point->cardSource = cardSource;
    point->connected = connected;

    // Option 0 copies the point fields alone. Any other option also makes new copies of every
    // owned link. Arriving links are never copied, because they belong to the points at their
    // other ends.
    if (option == 0)
        return;

    // The copies take their delegate from this point's container and belong to the target.
    auto copyInto = [&](const juce::Array<ZLink*>& sources, juce::Array<ZLink*>& targets)
    {
        for (auto* source : sources)
        {
            if (source == nullptr)
                continue;
            // A factory result that is null or not a ZLink is skipped without logging, so the
            // clone can end up with fewer links than this point.
            auto* copy = dynamic_cast<ZLink*>(ZcreateObject(ZgetLinkObjectID(), this));
            if (copy == nullptr)
                continue;
            source->ZobjectClone(copy, option);
            // Setting the parent to the clone makes the clone the owner, which the destructor and
            // ZreleaseLinks of other points rely on when they follow ZgetParent.
            copy->ZsetParent(point);
            targets.add(copy);
        }
    };
    copyInto(outputLinks, point->outputLinks);
    copyInto(inOutSourceLinks, point->inOutSourceLinks);
}

bool ZIO::ZloadXML(const juce::XmlElement& element)
{
    // A failed attribute read stops the load. Input points own no links, so they stop after their
    // attributes.
    if (!ZloadXMLAttribute(element))
        return false;
    if (direction == inputDirection)
        return true;

    // Older files wrote links as LNK children; in-out points take them as in-out source links.
    for (auto* child : element.getChildWithTagNameIterator(ZModelXml::LNK))
    {
        auto* link = dynamic_cast<ZLink*>(ZcreateObject(ZgetLinkObjectID(), this));
        // Deleting a null pointer does nothing, so a factory failure and a failed link load share
        // this path. The first failure aborts the load, but links added before it stay in place.
        if (link == nullptr || !link->ZloadXML(*child))
        {
            delete link;
            logWithIndex(ZLOG_ERROR, "ZIO::ZloadXML: Error loading OLD Link for point #", index);
            return false;
        }
        // An in-out point's links are in-out links, whatever the old element said.
        if (direction == inOutDirection)
            link->ZsetInOut(true);
        // On a point that is neither in-out nor output, ZaddOutputLink logs a wrong-type error and
        // returns false, which also aborts the load.
        const bool addedLink = direction == inOutDirection ? ZaddInOutSourceLink(link) : ZaddOutputLink(link);
        if (!addedLink)
        {
            delete link;
            logWithIndex(ZLOG_ERROR, "ZIO::ZloadXML: Error Adding OLD Link for point #", index);
            return false;
        }
    }
    return true;
}

bool ZIO::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // The base attributes are read first, so a base failure leaves every point field untouched.
    if (!ZComponent::ZloadXMLAttribute(element))
        return false;

    const int kindRead = element.getIntAttribute(ZModelXml::PT.name, absentPointKind);
    const int directionRead = element.getIntAttribute(ZModelXml::IO.name, absentDirection);
    // Absent number, group and instance read as 0, and an absent label reads as the empty string.
    index = element.getIntAttribute(ZModelXml::NU.name, 0);
    pointGroup = element.getIntAttribute(ZModelXml::GT.name, 0);
    groupInstance = element.getIntAttribute(ZModelXml::GI.name, 0);
    label = element.getStringAttribute(ZModelXml::LBL.name);
    baseLabel = element.getStringAttribute(ZModelXml::BLBL.name);
    // Absent values keep what the concrete class set in its initialisation.
    if (kindRead != absentPointKind)
        pointKind = kindRead;
    if (directionRead != absentDirection)
        direction = directionRead;
    return true;
}

bool ZIO::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The attributes are written and the opening tag is closed with ">", then each owned link is
    // written as a child element. The links' own write results do not change what this method
    // returns.
    if (!ZsaveXMLAttribute(stream, context1, context2) || !zwriteXMLText(stream, ">"))
        return false;
    for (auto* link : outputLinks)
        if (link != nullptr)
            link->ZsaveXML(stream, withDependents, context1, context2);
    for (auto* link : inOutSourceLinks)
        if (link != nullptr)
            link->ZsaveXML(stream, withDependents, context1, context2);
    return true;
}

bool ZIO::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // Each field is written only when it is non-empty or non-zero. This matches the load defaults,
    // where a missing NU, GT or GI reads back as 0 and a missing LBL or BLBL reads back as empty.
    if (label.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::LBL, label))
        return false;
    if (baseLabel.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::BLBL, baseLabel))
        return false;
    if (pointGroup != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::GT, pointGroup))
        return false;
    if (groupInstance != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::GI, groupInstance))
        return false;
    if (pointKind != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::PT, pointKind))
        return false;
    if (direction != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::IO, direction))
        return false;
    if (index != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::NU, index))
        return false;
    return true;
}

bool ZIO::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // The second argument is the inverse of permissionA. Only outputs also offer the spreading
    // label, and it always starts empty.
    table.ZsetProperty(labelProperty, !permissionA, label);
    if (direction == outputDirection)
        table.ZsetProperty(propagatedLabelProperty, !permissionA, juce::String());
    return true;
}

bool ZIO::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // A property the base class handles is finished there. Numbers other than the two label
    // properties return false.
    if (ZComponent::ZsetObjectProperty(propertyNumber, table))
        return true;
    const auto text = table.ZgetProperty(propertyNumber).ZgetValue().toString();
    if (propertyNumber == labelProperty)
        return ZeditLabel(0, text, true);
    if (propertyNumber == propagatedLabelProperty)
        return ZeditLabel(1, text, true);
    return false;
}

bool ZIO::ZeditLabel(int kind, const juce::String& text, bool markChanged)
{
    // The whole chain is checked before anything changes, so a refusal anywhere leaves every label
    // as it was. The warning text comes from whichever point refused.
    juce::String message;
    if (!ZcheckPropagatedLabel(kind, this, this, text, message))
    {
        zshowWarningMessage(message);
        return false;
    }
    // The apply pass and the notify pass both start with this point as origin and as the edited
    // point. Passing false for markChanged lets the caller update views without flagging the
    // document as changed.
    ZapplyPropagatedLabel(kind, this, this, 0, text);
    ZnotifyPropagatedLabel(kind, this, this, text);
    ZbroadcastChange();
    if (markChanged)
        ZmarkChanged(true);
    return true;
}

bool ZIO::ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size, int& handles)
{
    if (!ZwriteDXFEntity(stream, origin, size, handles, 0xFF000000))
        return false;
    for (auto* link : outputLinks)
        if (link != nullptr && !link->ZwriteDXF(stream, origin, size, handles))
            return false;
    for (auto* link : inOutSourceLinks)
        if (link != nullptr && !link->ZwriteDXF(stream, origin, size, handles))
            return false;
    return true;
}

bool ZIO::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                          int& handles, juce::uint32 /*colour*/)
{
    // Output labels sit to the left of the origin by the box width plus 2, and other labels sit 15
    // to the right. With origin.x 100 and width 40, an output's text starts at 58 and an input's
    // at 115.
    const int boxWidth = size.x;
    const bool isOutput = direction == outputDirection;
    const int textX = isOutput ? origin.x - boxWidth - 2 : origin.x + 15;
    return zwriteDXFMText(stream, handles, ZgetDisplayLabel(), boxWidth, 6, 5.0f, isOutput ? 6 : 4,
                          drawingColour(drawingTextColour), textX, origin.y - 1);
}

void ZIO::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool /*firstKind*/,
                       int& firstCounter, int& secondCounter)
{
    // The log's own text gives the rule: when addToList is true, item must be null.
    if (addToList && item != nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZIO::ZfillBOMList: bomData should be null");
        return;
    }

    // Links are listed once, where they arrive.
    juce::Array<ZLink*> arriving;
    if (inputLink != nullptr)
        arriving.add(inputLink);
    arriving.addArray(inOutDestLinks);

    // The displayed number is one-based, so index 0 shows as "Input 1" together with the kind
    // name.
    const juce::String ioText = "Input " + juce::String(index + 1) + "(" + zgetPointKindName(pointKind) + ")";
    for (auto* link : arriving)
    {
        if (link == nullptr)
            continue;
        // With addToList true each link gets a fresh item. Otherwise the caller's single item is
        // passed to every link in turn.
        ZBOMItem* lineItem = addToList ? new ZBOMItem() : item;
        if (lineItem != nullptr)
            lineItem->ioText = ioText;
        link->ZfillBOMList(lineItem, addToList, added, list, false, firstCounter, secondCounter);
        if (addToList && !list.contains(lineItem))
            delete lineItem; // the link refused it; nobody else holds it
    }
}

bool ZIO::ZmarkChangedDown(bool changedState)
{
    // The point's own flag is set first, then the flag of each owned link. The result is true if
    // any of them reported a change. Arriving links are marked through their owners instead.
    bool anyChanged = zsetChanged(changedState);
    for (auto* link : outputLinks)
        if (link != nullptr && link->ZmarkChangedDown(changedState))
            anyChanged = true;
    for (auto* link : inOutSourceLinks)
        if (link != nullptr && link->ZmarkChangedDown(changedState))
            anyChanged = true;
    return anyChanged;
}

bool ZIO::ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text, juce::String& message)
{
    // A point already busy with this request returns true, which ends a loop through a ring of
    // wires without blocking it. The mark then stays in place until this call returns.
    if (labelRequestActive)
        return true; // the request came round a ring of wires
    LabelRequestMark mark(labelRequestActive);

    // The parent is asked only when an origin is given. ZeditLabel always passes one, so an edit
    // there always consults the parent. A point with no parent refuses.
    if (origin != nullptr)
    {
        auto* parentComponent = zgetParentComponent();
        if (parentComponent == nullptr || !parentComponent->ZcheckPropagatedLabel(kind, origin, point, text, message))
            return false;
    }
    // Only kind 1 on an output walks the output links. Each link receives this point as the new
    // origin, while the originally edited point is passed on unchanged.
    if (kind != 0 && direction == outputDirection)
        for (auto* link : outputLinks)
            if (link != nullptr && !link->ZcheckPropagatedLabel(kind, this, point, text, message))
                return false;
    return true;
}

bool ZIO::ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text)
{
    if (labelRequestActive)
        return true;
    LabelRequestMark mark(labelRequestActive);

    // The label is set before anything is passed on. Kind 0 ends here. For other kinds, an input
    // hands the request to its parent and fails if there is none, an output walks its links, and
    // an in-out point stops after its own label.
    ZsetUserLabel(text);
    if (kind == 0)
        return true;
    if (direction == inputDirection)
    {
        auto* parentComponent = zgetParentComponent();
        return parentComponent != nullptr && parentComponent->ZapplyPropagatedLabel(kind, origin, point, value, text);
    }
    if (direction == outputDirection)
        for (auto* link : outputLinks)
            if (link != nullptr && !link->ZapplyPropagatedLabel(kind, this, point, value, text))
                return false;
    return true;
}

bool ZIO::ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value)
{
    if (labelRequestActive)
        return true;
    LabelRequestMark mark(labelRequestActive);

    // This mirrors the check pass, except that a missing parent here is not a failure.
    auto* parentComponent = zgetParentComponent();
    if (origin != nullptr && parentComponent != nullptr &&
        !parentComponent->ZnotifyPropagatedLabel(kind, origin, point, value))
        return false;
    if (kind != 0 && direction == outputDirection)
        for (auto* link : outputLinks)
            if (link != nullptr && !link->ZnotifyPropagatedLabel(kind, this, point, value))
                return false;
    return true;
}

ZComponent* ZIO::ZgetDefaultDelegate()
{
    auto* parentComponent = zgetParentComponent();
    // A point has no delegate of its own; it returns its parent component's delegate, or null when
    // it has no parent.
    return parentComponent != nullptr ? parentComponent->ZgetDefaultDelegate() : nullptr;
}

void ZIO::zreleaseOwnedLink(ZLink* link, bool inOut)
{
    if (link == nullptr)
        return;
    // The link releases its own ties first. Any listing still left here is then removed through
    // the normal remove call, which records a "deleted" undo entry.
    link->ZreleaseLinks();
    // A link whose source component was never found is still listed here: take it out the same way.
    if (zownsLink(link))
    {
        if (inOut)
            ZremoveInOutSourceLink(link);
        else
            ZremoveOutputLink(link);
    }
    if (auto* destination = link->zgetAttachedDestination())
        destination->zforgetLink(link);
    // A link the undo record has taken over is left alive for undo to restore. Any other link is
    // deleted.
    if (!link->ZisUndoCopy())
        delete link;
}

void ZIO::ZreleaseLinks()
{
    // The loop runs over a copy because zreleaseOwnedLink removes entries from the live list while
    // the loop is running.
    const auto outputs = outputLinks;
    for (auto* link : outputs)
        zreleaseOwnedLink(link, false);
    outputLinks.clear();

    const auto sources = inOutSourceLinks;
    for (auto* link : sources)
        zreleaseOwnedLink(link, true);
    inOutSourceLinks.clear();

    // Arriving links are detached through their source point, which gives them up.
    juce::Array<ZLink*> arriving;
    if (inputLink != nullptr)
        arriving.add(inputLink);
    arriving.addArray(inOutDestLinks);
    for (auto* link : arriving)
    {
        // An arriving link whose source point still lists it is released through that owner, so
        // undo is recorded and the link is deleted there. Otherwise this point only forgets it.
        auto* owner = dynamic_cast<ZIO*>(link->ZgetParent());
        if (owner != nullptr && owner != this && owner->zownsLink(link))
            owner->zreleaseOwnedLink(link, link->ZisInOut());
        else
            zforgetLink(link);
    }
    inputLink = nullptr;
    inOutDestLinks.clear();
    // With all four collections now empty, connected ends false.
    zrecomputeConnected();
}

void ZIO::ZsetDelegate(ZComponent* newDelegate)
{
    // The new delegate reaches owned links only. Arriving links take theirs from their owners.
    ZComponent::ZsetDelegate(newDelegate);
    for (auto* link : outputLinks)
        if (link != nullptr)
            link->ZsetDelegate(newDelegate);
    for (auto* link : inOutSourceLinks)
        if (link != nullptr)
            link->ZsetDelegate(newDelegate);
}

ZUndoRecordingServices* ZIO::zgetUndoRecording()
{
    // The result is null when there is no delegate or the delegate does not record undo. Callers
    // then simply skip recording.
    return dynamic_cast<ZUndoRecordingServices*>(ZgetDefaultDelegate());
}

void ZIO::zrecomputeConnected()
{
    // For example, a point holding only one inOutDestLinks entry is connected; one with all four
    // collections empty is not.
    connected =
        inputLink != nullptr || !outputLinks.isEmpty() || !inOutSourceLinks.isEmpty() || !inOutDestLinks.isEmpty();
}

bool ZIO::zmayStartLink(const char* caller, juce::uint16 sourceCompID, bool callerReady) const
{
    // Starting a link is refused when the caller is not ready, when the requested source id is not
    // this point's parent id, or when the parent component is missing. The log shows the id that
    // was expected.
    if (callerReady && ZgetParentCompID() == sourceCompID && zgetParentComponent() != nullptr)
        return true;
    zwriteSystemLog(ZLOG_ERROR,
                    juce::String(caller) + ": Cannot Add link. Expected Comp ID : " + juce::String(sourceCompID));
    return false;
}

bool ZIO::zaddListedLink(ZLink* link, juce::Array<ZLink*>& list, int expectedDirection, bool owned,
                         const char* wrongPointText, const char* alreadyAddedText)
{
    // A wrong direction fails outright. A link already in the list only logs a warning and returns
    // true, and no second undo entry is recorded.
    if (direction != expectedDirection)
    {
        logWithIndex(ZLOG_ERROR, wrongPointText, index);
        return false;
    }
    if (list.contains(link))
    {
        logWithIndex(ZLOG_WARNING, alreadyAddedText, index);
        return true;
    }
    // Only owned adds record an "added" undo entry, and it is pushed before the list changes.
    if (owned)
    {
        if (auto* undo = zgetUndoRecording())
        {
            undo->ZpushUndoStart();
            undo->ZpushUndoBuffer(ZUndoKind::added, link);
        }
    }
    if (link == nullptr)
        return false; // nothing to own
    list.add(link);
    // An owned link takes this point as its parent. An arriving link takes it as its attached
    // destination.
    if (owned)
        link->ZsetParent(this);
    else
        link->zsetAttachedDestination(this);
    connected = true;
    return true;
}

bool ZIO::zremoveListedLink(ZLink* link, juce::Array<ZLink*>& list, int expectedDirection, bool owned,
                            const char* wrongPointText, const char* cannotRemoveText)
{
    if (direction != expectedDirection)
    {
        logWithIndex(ZLOG_ERROR, wrongPointText, index);
        return false;
    }
    // A null link, or one missing from the list, fails with a logged error.
    if (link == nullptr || !list.contains(link))
    {
        logWithIndex(ZLOG_ERROR, cannotRemoveText, index);
        return false;
    }
    // Removing an arriving link records no undo and only clears the destination back-pointer.
    // Neither path deletes the link or changes its parent; that is left to the caller.
    if (!owned)
    {
        list.removeAllInstancesOf(link);
        zletGoOfArrivingLink(link);
        return true;
    }
    // The record takes the link over (marking it an undo copy) unless it is loading or suspended.
    if (auto* undo = zgetUndoRecording())
    {
        undo->ZpushUndoStart();
        undo->ZpushUndoBuffer(ZUndoKind::deleted, link);
    }
    list.removeAllInstancesOf(link);
    zrecomputeConnected();
    return true;
}

bool ZIO::ZaddOutputLink(ZLink* link)
{
    // Accepted only on output points; the link is owned and its add is recorded for undo.
    return zaddListedLink(link, outputLinks, outputDirection, true,
                          "ZIO::ZaddOutputLink: Wrong point type cannot add output to input point: ",
                          "ZIO::ZaddOutputLink: IO point already has the link added to point: ");
}

bool ZIO::ZaddInOutSourceLink(ZLink* link)
{
    // Accepted only on in-out points, under the same ownership and undo rules as output links.
    return zaddListedLink(link, inOutSourceLinks, inOutDirection, true,
                          "ZIO::ZaddInOutSourceLink: Wrong point type cannot add INOUT link to point: ",
                          "ZIO::ZaddInOutSourceLink: IO point already has the link added to point: ");
}

bool ZIO::ZaddInputLink(ZLink* link)
{
    // The input slot holds a single link and is allowed on in-out points too. Adding the link
    // already held succeeds again, while a different link fails while the slot is taken. No undo
    // entry is recorded.
    if (direction != inputDirection && direction != inOutDirection)
    {
        logWithIndex(ZLOG_ERROR,
                     "ZIO::ZaddInputLink: Wrong point type cannot add input link pointer to point: ", index);
        return false;
    }
    if (link != nullptr && (inputLink == nullptr || inputLink == link))
    {
        inputLink = link;
        link->zsetAttachedDestination(this);
        connected = true;
        return true;
    }
    logWithIndex(ZLOG_ERROR, "ZIO::ZaddInputLink: Input alrady connected, cannot add link: ", index);
    return false;
}

bool ZIO::ZaddInOutDestLink(ZLink* link)
{
    // Arriving in-out links are held, not owned, so they record no undo and keep their parent.
    return zaddListedLink(link, inOutDestLinks, inOutDirection, false,
                          "ZIO::ZaddInOutDestLink: Wrong point type cannot add INOUT link to point: ",
                          "ZIO::ZaddInOutDestLink: IO point already has the link added to point: ");
}

bool ZIO::ZremoveOutputLink(ZLink* link)
{
    return zremoveListedLink(link, outputLinks, outputDirection, true,
                             "ZIO::ZremoveOutputLink: Wrong point type cannot remote output to input point: ",
                             "ZIO::ZremoveOutputLink: Cannot remove output link for point: ");
}

bool ZIO::ZremoveInOutSourceLink(ZLink* link)
{
    return zremoveListedLink(link, inOutSourceLinks, inOutDirection, true,
                             "ZIO::ZremoveInOutSourceLink: Wrong point type cannot remote output to input point: ",
                             "ZIO::ZremoveInOutSourceLink: Cannot remove output link for point: ");
}

bool ZIO::ZremoveInputLink(ZLink* link)
{
    // The link must be the one held in the slot; a null or different link only logs a warning.
    if (direction != inputDirection && direction != inOutDirection)
    {
        logWithIndex(ZLOG_ERROR,
                     "ZIO::ZremoveInputLink: Wrong point type cannot remove input to output point: ", index);
        return false;
    }
    if (link != nullptr && inputLink == link)
    {
        inputLink = nullptr;
        zletGoOfArrivingLink(link);
        return true;
    }
    logWithIndex(ZLOG_WARNING, "ZIO::ZremoveInputLink: Cannot remove input link for point : ", index);
    return false;
}

bool ZIO::ZremoveInOutDestLink(ZLink* link)
{
    return zremoveListedLink(link, inOutDestLinks, inOutDirection, false,
                             "ZIO::ZremoveInOutDestLink: Wrong point type cannot remote output to input point: ",
                             "ZIO::ZremoveInOutDestLink: Cannot remove output link for point: ");
}

void ZIO::zforgetLink(ZLink* link)
{
    // The link is dropped from every collection without undo and without being deleted. This is
    // used when the other end of the link is going away.
    if (link == nullptr)
        return;
    outputLinks.removeAllInstancesOf(link);
    inOutSourceLinks.removeAllInstancesOf(link);
    inOutDestLinks.removeAllInstancesOf(link);
    if (inputLink == link)
        inputLink = nullptr;
    zletGoOfArrivingLink(link);
}

void ZIO::zletGoOfArrivingLink(ZLink* link)
{
    // The back-pointer is cleared only if it still names this point and the link is no longer held
    // in any arriving slot here.
    if (link->zgetAttachedDestination() == this && !zholdsArrivingLink(link))
        link->zsetAttachedDestination(nullptr);
    zrecomputeConnected();
}

bool ZIO::zownsLink(const ZLink* link) const
{
    // const_cast is needed because the arrays store non-const pointers and contains takes that
    // element type.
    return link != nullptr &&
           (outputLinks.contains(const_cast<ZLink*>(link)) || inOutSourceLinks.contains(const_cast<ZLink*>(link)));
}

bool ZIO::zholdsArrivingLink(const ZLink* link) const
{
    return link != nullptr && (inputLink == link || inOutDestLinks.contains(const_cast<ZLink*>(link)));
}

ZLink* ZIO::zcreateLink(const char* caller, bool inOut, juce::uint16 sourceCompID, int sourceIndex,
                        juce::uint16 destinationCompID, int destinationIndex, ZLink* existingLink, int dx, int dy)
{
    // The steps are: create, set the ends, copy the position, add to the owned list with undo,
    // notify listeners, mark changed. Any failure returns null and leaves nothing attached at the
    // destination.
    auto* link = dynamic_cast<ZLink*>(ZcreateObject(ZgetLinkObjectID(), this));
    if (link == nullptr)
    {
        // The factory's object, if any, is no link; nothing holds it.
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Cannot create link object");
        return nullptr;
    }
    // Setting the ends may already have attached the link to its destination, which is why that
    // attachment is undone before the delete.
    if (!link->ZinitializeNewLink(inOut, sourceCompID, sourceIndex, destinationCompID, destinationIndex))
    {
        if (auto* destination = link->zgetAttachedDestination())
            destination->zforgetLink(link);
        delete link;
        return nullptr;
    }
    if (existingLink != nullptr)
        existingLink->ZcopyPositionWithOffset(link, dx, dy);

    const bool addedLink = inOut ? ZaddInOutSourceLink(link) : ZaddOutputLink(link);
    if (!addedLink)
    {
        // Nothing half-made stays attached at the destination.
        if (auto* destination = link->zgetAttachedDestination())
            destination->zforgetLink(link);
        delete link;
        return nullptr;
    }

    if (inOut)
        listeners.call(
            [&](ZIOListener& l)
            {
                l.ZIONewInputAndOutputSourceLinkCreatedHandler(link, sourceCompID, sourceIndex, destinationCompID,
                                                               destinationIndex);
            });
    else
        listeners.call(
            [&](ZIOListener& l) {
                l.ZIONewOutputSourceLinkCreatedHandler(link, sourceCompID, sourceIndex, destinationCompID,
                                                       destinationIndex);
            });
    // Listeners hear about the new link before the document is marked as changed.
    ZmarkChanged(true);
    return link;
}

ZLink* ZIO::ZcreateNewOutputLink(juce::uint16 sourceCompID, int sourceIndex, juce::uint16 destinationCompID,
                                 int destinationIndex)
{
    // The zmayStartLink check ensures the requested source is this point's own component.
    if (!zmayStartLink("ZIO::ZcreateNewOutputLink", sourceCompID))
        return nullptr;
    return zcreateLink("ZIO::ZcreateNewOutputLink", false, sourceCompID, sourceIndex, destinationCompID,
                       destinationIndex, nullptr, 0, 0);
}

ZLink* ZIO::ZcreateNewInputAndOutputSourceLink(juce::uint16 sourceCompID, int sourceIndex,
                                               juce::uint16 destinationCompID, int destinationIndex)
{
    if (!zmayStartLink("ZIO::ZcreateNewInputAndOutputSourceLink", sourceCompID))
        return nullptr;
    return zcreateLink("ZIO::ZcreateNewInputAndOutputSourceLink", true, sourceCompID, sourceIndex, destinationCompID,
                       destinationIndex, nullptr, 0, 0);
}

ZLink* ZIO::ZcreateNewOutputLinkWithExistingPosition(juce::uint16 sourceCompID, int sourceIndex,
                                                     juce::uint16 destinationCompID, int destinationIndex,
                                                     ZBaseObject* existingLink, int dx, int dy)
{
    const char* caller = "ZIO::ZcreateNewOutputLinkWithExistingPosition";
    // When existingLink is null the caller is not ready, so zmayStartLink logs the comp-id error
    // before the cast is checked.
    if (!zmayStartLink(caller, sourceCompID, existingLink != nullptr))
        return nullptr;
    auto* existing = dynamic_cast<ZLink*>(existingLink);
    if (existing == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Cannot create link object");
        return nullptr;
    }
    return zcreateLink(caller, false, sourceCompID, sourceIndex, destinationCompID, destinationIndex, existing, dx, dy);
}

ZLink* ZIO::ZcreateNewInputAndOutputSourceLinkWithExistingPosition(juce::uint16 sourceCompID, int sourceIndex,
                                                                   juce::uint16 destinationCompID, int destinationIndex,
                                                                   ZBaseObject* existingLink, int dx, int dy)
{
    const char* caller = "ZIO::ZcreateNewInputAndOutputSourceLinkWithExistingPosition";
    // Here the cast is checked before the comp-id check, so a null or non-link argument logs
    // "Cannot create link object".
    auto* existing = dynamic_cast<ZLink*>(existingLink);
    if (existing == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Cannot create link object");
        return nullptr;
    }
    if (!zmayStartLink(caller, sourceCompID))
        return nullptr;
    return zcreateLink(caller, true, sourceCompID, sourceIndex, destinationCompID, destinationIndex, existing, dx, dy);
}

void ZIO::zdeleteSourceLink(ZBaseObject* object, bool inOut)
{
    auto* link = dynamic_cast<ZLink*>(object);
    if (link == nullptr)
        return;

    // Release follows the same order as zreleaseOwnedLink. In addition, listeners are told of the
    // removal while the link still exists.
    link->ZreleaseLinks();
    // A link whose source component was never found is still listed here: take it out the same way.
    if (zownsLink(link))
    {
        if (inOut)
            ZremoveInOutSourceLink(link);
        else
            ZremoveOutputLink(link);
    }
    if (auto* destination = link->zgetAttachedDestination())
        destination->zforgetLink(link);

    if (inOut)
        listeners.call([&](ZIOListener& l) { l.ZIOInputAndOutputSourceLinkDeletedHandler(link); });
    else
        listeners.call([&](ZIOListener& l) { l.ZIOOutputSourceLinkDeletedHandler(link); });
    ZmarkChanged(true);
    if (!link->ZisUndoCopy())
        delete link;
}

void ZIO::ZdeleteOutputLink(ZBaseObject* link)
{
    zdeleteSourceLink(link, false);
}

void ZIO::ZdeleteInOutSourceLink(ZBaseObject* link)
{
    zdeleteSourceLink(link, true);
}

ZLink* ZIO::zputBackRemovedLink(ZBaseObject* object, bool inOut, const char* caller)
{
    auto* link = dynamic_cast<ZLink*>(object);
    // A restored link must start at this point's parent component, and that component must be
    // present.
    if (link == nullptr || link->ZgetSourceCompID() != ZgetParentCompID() || zgetParentComponent() == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Cannot Add link. Unexpected Comp ID ");
        return nullptr;
    }
    // The add is tried only after the ends reconnect. On failure the link is detached from its
    // destination but not deleted, so its current holder keeps it.
    const bool reconnected = link->ZreConnectLinks();
    const bool addedLink = reconnected && (inOut ? ZaddInOutSourceLink(link) : ZaddOutputLink(link));
    if (!addedLink)
    {
        if (auto* destination = link->zgetAttachedDestination())
            destination->zforgetLink(link);
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Cannot Add link.");
        return nullptr;
    }
    // The point owns the link again; the record that kept it has given it up.
    link->ZsetUndoCopy(false);

    juce::uint16 sourceID = 0, destinationID = 0;
    int sourceAt = 0, destinationAt = 0;
    // The ends are read back from the link itself, because the caller supplies only the object.
    link->ZgetEnds(sourceID, sourceAt, destinationID, destinationAt);
    if (inOut)
        listeners.call(
            [&](ZIOListener& l) {
                l.ZIONewInputAndOutputSourceLinkCreatedHandler(link, sourceID, sourceAt, destinationID, destinationAt);
            });
    else
        listeners.call(
            [&](ZIOListener& l)
            { l.ZIONewOutputSourceLinkCreatedHandler(link, sourceID, sourceAt, destinationID, destinationAt); });
    ZmarkChanged(true);
    return link;
}

ZLink* ZIO::ZreConnectRemovedOutputLink(ZBaseObject* link)
{
    return zputBackRemovedLink(link, false, "ZIO::ZreConnectRemovedOutputLink");
}

ZLink* ZIO::ZreConnectRemovedInputAndOutputLink(ZBaseObject* link)
{
    return zputBackRemovedLink(link, true, "ZIO::ZreConnectRemovedInputAndOutputLink");
}

bool ZIO::ZreConnectIOLinks()
{
    // Inputs own no links, so there is nothing to reconnect.
    if (direction == inputDirection)
        return true;

    bool result = true;
    // A failure is logged and the loop continues, so every link gets a try. Each list is walked
    // over a copy, and the logged number counts from 0 again for the in-out list.
    auto reconnect = [&](const juce::Array<ZLink*>& links)
    {
        for (int n = 0; n < links.size(); ++n)
        {
            auto* link = links[n];
            if (link != nullptr && !link->ZreConnectLinks())
            {
                logWithIndex(ZLOG_ERROR, "ZIO::ZreConnectIOLinks: Error reconnecting output link number:", n);
                result = false;
            }
        }
    };
    reconnect(juce::Array<ZLink*>(outputLinks));
    reconnect(juce::Array<ZLink*>(inOutSourceLinks));
    return result;
}

bool ZIO::ZreConnectIOLinksFromPastedObjects(ZIO* copiedPoint, const juce::Array<juce::uint16>& oldIDs,
                                             const juce::Array<juce::uint16>& newIDs, int dx, int dy)
{
    // Pasting needs the copied point and a parent component. Inputs only refresh their connected
    // flag, since their links are made by the source points.
    if (copiedPoint == nullptr || zgetParentComponent() == nullptr)
        return false;
    if (direction == inputDirection)
    {
        zrecomputeConnected();
        return true;
    }

    bool result = true;
    // The parent id is narrowed to the 16-bit id type that links use.
    const juce::uint16 ownCompID = static_cast<juce::uint16>(ZgetParentCompID());
    auto recreate = [&](const juce::Array<ZLink*>& copiedLinks, bool inOut)
    {
        for (int n = 0; n < copiedLinks.size(); ++n)
        {
            auto* copiedLink = copiedLinks[n];
            if (copiedLink == nullptr)
                continue;
            juce::uint16 sourceID = 0, destinationID = 0;
            int sourceAt = 0, destinationAt = 0;
            copiedLink->ZgetEnds(sourceID, sourceAt, destinationID, destinationAt);

            // Only wires among the pasted components survive; a destination without a new id is
            // not among them either.
            const int position = oldIDs.indexOf(destinationID);
            if (position < 0 || position >= newIDs.size())
                continue;

            auto* link = inOut ? ZcreateNewInputAndOutputSourceLinkWithExistingPosition(
                                     ownCompID, sourceAt, newIDs[position], destinationAt, copiedLink, dx, dy)
                               : ZcreateNewOutputLinkWithExistingPosition(ownCompID, sourceAt, newIDs[position],
                                                                          destinationAt, copiedLink, dx, dy);
            if (link == nullptr || !link->ZreConnectLinks())
            {
                logWithIndex(ZLOG_ERROR,
                             "ZIO::ZreConnectIOLinksFromPastedObjects: Error reconnecting output link number:", n);
                result = false;
            }
        }
    };
    recreate(juce::Array<ZLink*>(copiedPoint->outputLinks), false);
    recreate(juce::Array<ZLink*>(copiedPoint->inOutSourceLinks), true);
    zrecomputeConnected();
    return result;
}

bool ZIO::ZremoveDuplicateOutputLinks()
{
    // The first of each set of equal links is kept, and only later entries that ZisSameLink
    // matches are collected. For example, [A, B, A2] with A2 equal to A removes A2 only.
    juce::Array<ZLink*> duplicates;
    for (int a = 0; a < outputLinks.size(); ++a)
    {
        auto* first = outputLinks[a];
        if (first == nullptr || duplicates.contains(first))
            continue;
        for (int b = a + 1; b < outputLinks.size(); ++b)
        {
            auto* later = outputLinks[b];
            if (later != nullptr && later != first && !duplicates.contains(later) && first->ZisSameLink(later))
                duplicates.add(later);
        }
    }
    if (duplicates.isEmpty())
        return true;

    // Duplicates are removed and deleted directly, with no undo entry, and the log is written once
    // per duplicate.
    for (auto* duplicate : duplicates)
    {
        outputLinks.removeAllInstancesOf(duplicate);
        if (auto* destination = duplicate->zgetAttachedDestination())
            destination->zforgetLink(duplicate);
        delete duplicate;
        zwriteSystemLog(ZLOG_ERROR, "ZIO::ZremoveDuplicateOutputLinks: Detected duplicate links! Removing duplicates");
    }
    zrecomputeConnected();
    // True means no duplicates were found; false means some were removed.
    return false;
}

bool ZIO::ZcheckLinkAlreadyExists(juce::uint16 sourceCompID, int sourceIndex, juce::uint16 destinationCompID,
                                  int destinationIndex)
{
    // A refused source also returns false, so false does not prove that no such link exists.
    if (!zmayStartLink("ZIO::ZcheckLinkAlreadyExists", sourceCompID))
        return false;
    for (auto* link : outputLinks)
        if (link != nullptr && link->ZisSameConnection(sourceCompID, sourceIndex, destinationCompID, destinationIndex))
            return true;
    for (auto* link : inOutSourceLinks)
        if (link != nullptr && link->ZisSameConnection(sourceCompID, sourceIndex, destinationCompID, destinationIndex))
            return true;
    return false;
}

bool ZIO::ZhasLinkTag(juce::String& name)
{
    // Only outputs carry tagged links. When no link is tagged, name is left untouched.
    if (direction != outputDirection)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZIO::ZhasLinkTag: Trying to check name tag for an input point");
        return false;
    }
    for (auto* link : outputLinks)
    {
        if (link != nullptr && link->ZisTagged())
        {
            name = link->ZgetTagName();
            return true;
        }
    }
    return false;
}

bool ZIO::ZapplyLinkTagName(const juce::String& name)
{
    if (direction != outputDirection)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZIO::ZapplyLinkTagName: Trying to modify name tag for an input point");
        return false;
    }
    // Every tagged output link is renamed. The result is true even when none is tagged.
    for (auto* link : outputLinks)
        if (link != nullptr && link->ZisTagged())
            link->ZsetLinkTag(true, name);
    return true;
}

bool ZIO::ZcheckLinkTagName(const juce::String& name)
{
    if (direction != outputDirection)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZIO::ZcheckLinkTagName: Trying to check name tag for an input point");
        return false;
    }
    // True means the name is free among this point's tagged links. It is false when the name is
    // taken or the point is not an output.
    for (auto* link : outputLinks)
        if (link != nullptr && link->ZisTagged() && link->ZgetTagName() == name)
            return false;
    return true;
}

void ZIO::ZaddIOListener(ZIOListener* listener)
{
    // A null listener is ignored.
    if (listener != nullptr)
        listeners.add(listener);
}

void ZIO::ZremoveIOListener(ZIOListener* listener)
{
    listeners.remove(listener);
}

void ZIO::ZclearConnectionNames()
{
    // The point keeps no names itself; these calls only forward to the listeners.
    listeners.call([](ZIOListener& l) { l.ZIOConnectionNamesClearedHandler(); });
}

void ZIO::ZaddConnectionName(const juce::String& name)
{
    listeners.call([&](ZIOListener& l) { l.ZIOConnectionNameAddedHandler(name); });
}

void ZIO::ZsetIndex(int newIndex)
{
    // Both link ends follow the new index: arriving links get it as their destination index and
    // owned links as their source index. Changing 2 to 5 therefore updates every link that meets
    // this point.
    if (newIndex == index)
        return;
    index = newIndex;
    if (inputLink != nullptr)
        inputLink->ZsetDestinationIndex(newIndex);
    for (auto* link : inOutDestLinks)
        if (link != nullptr)
            link->ZsetDestinationIndex(newIndex);
    for (auto* link : outputLinks)
        if (link != nullptr)
            link->ZsetSourceIndex(newIndex);
    for (auto* link : inOutSourceLinks)
        if (link != nullptr)
            link->ZsetSourceIndex(newIndex);
}

void ZIO::ZsetUserLabel(const juce::String& text)
{
    // Blank or whitespace-only text clears the label. Other text is stored untrimmed, so "  A "
    // keeps its spaces.
    if (text.trim().isEmpty())
        label.clear();
    else
        label = text;
}

ZLink* ZIO::ZfindOutputLink(juce::uint16 destinationCompID, int destinationIndex) const
{
    // A point of the wrong direction returns null without searching.
    if (direction != outputDirection)
        return nullptr;
    return findLinkEndingAt(outputLinks, destinationCompID, destinationIndex);
}

ZLink* ZIO::ZfindInOutSourceLink(juce::uint16 destinationCompID, int destinationIndex) const
{
    if (direction != inOutDirection)
        return nullptr;
    return findLinkEndingAt(inOutSourceLinks, destinationCompID, destinationIndex);
}

ZLink* ZIO::ZgetOutputLinkToIO(ZIO* point) const
{
    // Only outputLinks are searched, including on in-out points. Inputs and a null point give
    // null.
    if (direction == inputDirection || point == nullptr)
        return nullptr;
    for (auto* link : outputLinks)
        if (link != nullptr && link->ZgetDestinationIO() == point)
            return link;
    return nullptr;
}

ZConnectivityComponent* ZIO::ZgetComponent() const
{
    // The result is null when the parent is missing or is not a connectivity component.
    return dynamic_cast<ZConnectivityComponent*>(parent);
}
