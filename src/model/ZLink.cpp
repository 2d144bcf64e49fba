/*
 * Implements a wire from an output or in-out point of one connectivity component to an input or
 * in-out point of another. Each end is stored as a component id and a point index, and the wire
 * also holds page geometry (start, end and route points) and an optional tag. ZreConnectLinks
 * resolves the ids through the delegate container and attaches the wire at its destination point,
 * ZreleaseLinks detaches both ends, and ZreObtainSourceDestintaionIOObject makes the source point
 * its parent. Label edits and label propagation made on a link are passed on to its end points.
 * Reading and writing XML omit zero values, so an absent attribute reads back as 0.
 */
#include "model/ZLink.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelMessageBoxes.h"
#include "model/ModelXmlWriting.h"
#include "model/ZConnectivityComponent.h"
#include "model/ZContainerServices.h"
#include "model/ZDXFDrawingListener.h"
#include "model/ZIO.h"

#include <array>

namespace
{
// Property numbers this class fills and accepts in the object property table; the "both labels"
// entry edits the source and destination labels in one step.
constexpr int sourceLabelProperty = 35;
constexpr int destinationLabelProperty = 36;
constexpr int bothLabelsProperty = 37;
constexpr int tagNameProperty = 199;

// "P0X", "P0Y", "P1X", ...: made once, since every wire read and written asks for all of them.
const juce::String& routeAttributeName(int i, char axis)
{
    // Two names per route point, X first, so the name for (i, axis) sits at 2 * i, plus 1 for 'Y'.
    // For example, i = 1 with 'Y' gives slot 3, the prefix followed by "1Y". Any axis other than
    // 'Y' gives the X name, and i is not range-checked. The table is a function-local static, so
    // C++ builds it once, on the first call.
    static const auto names = []
    {
        std::array<juce::String, 2 * ZLink::maximumRoutePoints> made;
        for (int point = 0; point < ZLink::maximumRoutePoints; ++point)
        {
            made[size_t(2 * point)] = ZModelXml::ROUTE_POINT_PREFIX + juce::String(point) + "X";
            made[size_t(2 * point + 1)] = ZModelXml::ROUTE_POINT_PREFIX + juce::String(point) + "Y";
        }
        return made;
    }();
    return names[size_t(2 * i + (axis == 'Y' ? 1 : 0))];
}

int routePointCountOf(int routeType)
{
    // Route types 2, 3 and 4 use 2, 4 and 6 route points. Every other type, 0 included, uses none.
    switch (routeType)
    {
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 6;
    default:
        return 0;
    }
}
} // namespace

void ZLink::ZobjectInitialize()
{
    // Clears every link field, including the resolved component pointers and the attached
    // destination, before the base class initializes its own part.
    sourceCompID = 0;
    destinationCompID = 0;
    sourceIndex = 0;
    destinationIndex = 0;
    sourceComponent = nullptr;
    destinationComponent = nullptr;
    attachedDestination = nullptr;
    inOut = 0;
    startX = startY = endX = endY = 0;
    for (int i = 0; i < maximumRoutePoints; ++i)
        routeX[i] = routeY[i] = 0;
    routeType = 0;
    routePointCount = 0;
    hasRoutePoints = false;
    tagged = false;
    tagName.clear();
    ZComponent::ZobjectInitialize();
}

void ZLink::ZobjectClone(ZBaseObject* target, int option)
{
    ZComponent::ZobjectClone(target, option);

    // Stops after the base clone when the target is not a ZLink. Only ids, indexes, geometry and
    // tag are copied.
    auto* link = zcloneTargetAs<ZLink>(target, "ZLink::ZobjectClone");
    if (link == nullptr)
        return;
    // The copy stays unconnected until ZreConnectLinks finds its components.
    link->sourceCompID = sourceCompID;
    link->destinationCompID = destinationCompID;
    link->sourceIndex = sourceIndex;
    link->destinationIndex = destinationIndex;
    link->inOut = inOut;
    link->startX = startX;
    link->startY = startY;
    link->endX = endX;
    link->endY = endY;
    for (int i = 0; i < maximumRoutePoints; ++i)
    {
        link->routeX[i] = routeX[i];
        link->routeY[i] = routeY[i];
    }
    link->routeType = routeType;
    link->routePointCount = routePointCount;
    link->hasRoutePoints = hasRoutePoints;
    link->tagged = tagged;
    link->tagName = tagName;
}

bool ZLink::ZloadXML(const juce::XmlElement& element)
{
    return ZloadXMLAttribute(element);
}

bool ZLink::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZComponent::ZloadXMLAttribute(element))
        return false;

    // A missing attribute reads as 0. This matches ZsaveXMLAttribute, which omits zero values.
    inOut = element.getIntAttribute(ZModelXml::B.name, 0);
    sourceCompID = static_cast<juce::uint16>(element.getIntAttribute(ZModelXml::SRCID.name, 0));
    destinationCompID = static_cast<juce::uint16>(element.getIntAttribute(ZModelXml::DSTID.name, 0));
    sourceIndex = element.getIntAttribute(ZModelXml::SRCIDX.name, 0);
    destinationIndex = element.getIntAttribute(ZModelXml::DSTIDX.name, 0);
    startX = element.getIntAttribute(ZModelXml::SX.name, 0);
    startY = element.getIntAttribute(ZModelXml::SY.name, 0);
    endX = element.getIntAttribute(ZModelXml::EX.name, 0);
    endY = element.getIntAttribute(ZModelXml::EY.name, 0);
    tagged = zreadXMLFlag(element, ZModelXml::TAG);
    tagName = element.getStringAttribute(ZModelXml::TAG_N.name);
    // Set through ZsetRouteType so routePointCount follows the type that was read.
    ZsetRouteType(element.getIntAttribute(ZModelXml::T.name, 0));
    for (int i = 0; i < maximumRoutePoints; ++i)
    {
        routeX[i] = element.getIntAttribute(routeAttributeName(i, 'X'), 0);
        routeY[i] = element.getIntAttribute(routeAttributeName(i, 'Y'), 0);
        // Every route slot is checked, not only the first routePointCount. Here the flag is only
        // ever set, never cleared.
        if (routeX[i] != 0 || routeY[i] != 0)
            hasRoutePoints = true;
    }
    return true;
}

bool ZLink::ZsaveXML(juce::OutputStream& stream, bool /*withDependents*/, void* context1, void* context2)
{
    // Writes the attributes and then the '>' that ends the start tag. withDependents is not used.
    return ZsaveXMLAttribute(stream, context1, context2) && zwriteXMLText(stream, ">");
}

bool ZLink::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;

    const std::pair<const ZXmlAttribute*, int> numbers[] = {{&ZModelXml::B, inOut},
                                                            {&ZModelXml::SRCID, sourceCompID},
                                                            {&ZModelXml::DSTID, destinationCompID},
                                                            {&ZModelXml::SRCIDX, sourceIndex},
                                                            {&ZModelXml::DSTIDX, destinationIndex},
                                                            {&ZModelXml::SX, startX},
                                                            {&ZModelXml::SY, startY},
                                                            {&ZModelXml::EX, endX},
                                                            {&ZModelXml::EY, endY},
                                                            {&ZModelXml::T, routeType}};
    // Zero values are skipped, and loading turns an absent attribute back into 0.
    for (const auto& [attribute, value] : numbers)
        if (value != 0 && !zwriteXMLIntAttribute(stream, *attribute, value))
            return false;
    if (tagged && !zwriteXMLFlagAttribute(stream, ZModelXml::TAG))
        return false;
    if (tagName.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::TAG_N, tagName))
        return false;
    for (int i = 0; i < maximumRoutePoints; ++i)
    {
        // Route coordinates are written for all slots, and only where they are non-zero. Their
        // names come from routeAttributeName, so they match what ZloadXMLAttribute looks for.
        if (routeX[i] != 0 &&
            !zwriteXMLText(stream, " " + routeAttributeName(i, 'X') + "=\"" + juce::String(routeX[i]) + "\""))
            return false;
        if (routeY[i] != 0 &&
            !zwriteXMLText(stream, " " + routeAttributeName(i, 'Y') + "=\"" + juce::String(routeY[i]) + "\""))
            return false;
    }
    return true;
}

bool ZLink::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // The entries are read-only unless permissionA is granted.
    const bool readOnly = !permissionA;
    // The source label appears only when the source component is resolved and has an output point
    // at sourceIndex.
    if (sourceComponent != nullptr)
        if (auto* source = sourceComponent->ZgetOutputPoint(sourceIndex))
            table.ZsetProperty(sourceLabelProperty, readOnly, source->ZgetDisplayLabel());
    // The destination label and the empty "both labels" entry appear only while a destination
    // point is attached.
    if (auto* destination = ZgetDestinationIO())
    {
        table.ZsetProperty(destinationLabelProperty, readOnly, destination->ZgetDisplayLabel());
        table.ZsetProperty(bothLabelsProperty, readOnly, juce::String());
    }
    if (tagged)
        table.ZsetProperty(tagNameProperty, readOnly, tagName);
    return true;
}

bool ZLink::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // The base class gets the first chance. If it handles the property, nothing here runs.
    if (ZComponent::ZsetObjectProperty(propertyNumber, table))
        return true;

    const auto text = table.ZgetProperty(propertyNumber).ZgetValue().toString();
    ZIO* source = sourceComponent != nullptr ? sourceComponent->ZgetOutputPoint(sourceIndex) : nullptr;
    ZIO* destination = ZgetDestinationIO();

    switch (propertyNumber)
    {
    case sourceLabelProperty:
        // ZeditLabel is asked not to mark the point changed, because the link marks itself changed
        // after a successful edit. A missing end or a refused edit returns false and leaves the
        // link unmarked.
        if (source == nullptr || !source->ZeditLabel(0, text, false))
            return false;
        break;
    case destinationLabelProperty:
        if (destination == nullptr || !destination->ZeditLabel(0, text, false))
            return false;
        break;
    case bothLabelsProperty:
    {
        if (source == nullptr || destination == nullptr)
            return false;
        juce::String message;
        // Both ends are checked before either is changed, so a refusal by either one leaves both
        // labels as they were. The source checks as kind 0 and the destination as kind 1, and any
        // refusal text collects in message, which is then shown to the user.
        if (!source->ZcheckPropagatedLabel(0, source, source, text, message) ||
            !destination->ZcheckPropagatedLabel(1, destination, destination, text, message))
        {
            zshowWarningMessage(message);
            return false;
        }
        // Each end is applied, notified and broadcast as its own origin, so propagation from that
        // point goes on to whatever it feeds.
        source->ZapplyPropagatedLabel(0, source, source, 0, text);
        source->ZnotifyPropagatedLabel(0, source, source, text);
        source->ZbroadcastChange();
        destination->ZapplyPropagatedLabel(1, destination, destination, 0, text);
        destination->ZnotifyPropagatedLabel(1, destination, destination, text);
        destination->ZbroadcastChange();
        break;
    }
    default:
        return false;
    }
    ZmarkChanged(true);
    return true;
}

bool ZLink::ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size, int& handles)
{
    // Writes the polyline in a fixed colour.
    return ZwriteDXFEntity(stream, origin, size, handles, 0xFF000000);
}

bool ZLink::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& /*origin*/, const juce::Point<int>& /*size*/,
                            int& handles, juce::uint32 colour)
{
    // Wires hold page coordinates; the drawing writer knows where the page lies.
    juce::Point<int> documentOrigin;
    // Without a drawing listener the origin stays at (0, 0).
    if (auto* listener = zgetDXFDrawingListener())
        documentOrigin = listener->ZgetDocumentOrigin();
    // y is mirrored about the origin. With origin (100, 500), page point (20, 30) becomes (120,
    // 470).
    auto place = [&](int px, int py) { return juce::Point<int>(documentOrigin.x + px, documentOrigin.y - py); };

    juce::Array<juce::Point<int>> vertices;
    vertices.add(place(startX, startY));
    // The vertices are the start point, the first routePointCount route points in order, and the
    // end point.
    for (int i = 0; i < routePointCount && i < maximumRoutePoints; ++i)
        vertices.add(place(routeX[i], routeY[i]));
    vertices.add(place(endX, endY));
    // dxfNoColour is passed through unchanged. Any other colour has its top byte masked off,
    // keeping the low 24 bits.
    return zwriteDXFPolyline(stream, handles, vertices, colour == dxfNoColour ? dxfNoColour : (colour & 0x00FFFFFF));
}

void ZLink::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                         int& firstCounter, int& secondCounter)
{
    // A null item is logged and counts nothing, and added is left as it was.
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLink::ZfillBOMList: null bomData");
        return;
    }
    // Only the counter for the item's kind advances, and both current numbers are stamped on the
    // item. With firstKind and counters 4 and 7, the item gets 5 and 7. added becomes true even
    // when the item is not listed.
    if (firstKind)
        ++firstCounter;
    else
        ++secondCounter;
    item->firstLineNumber = firstCounter;
    item->secondLineNumber = secondCounter;
    if (addToList)
        list.add(item);
    added = true;
}

bool ZLink::ZcheckPropagatedLabel(int kind, ZIO* /*origin*/, ZIO* point, const juce::String& text,
                                  juce::String& message)
{
    // A link with no attached destination has nothing to refuse. Otherwise the request continues
    // at the destination point, which becomes the new origin.
    auto* destination = ZgetDestinationIO();
    if (destination == nullptr)
        return true;
    return destination->ZcheckPropagatedLabel(kind, destination, point, text, message);
}

bool ZLink::ZapplyPropagatedLabel(int kind, ZIO* /*origin*/, ZIO* point, int value, const juce::String& text)
{
    auto* destination = ZgetDestinationIO();
    if (destination == nullptr)
        return true;
    if (!destination->ZapplyPropagatedLabel(kind, destination, point, value, text))
        return false;
    // The destination is broadcast only when it accepted the label.
    destination->ZbroadcastChange();
    return true;
}

bool ZLink::ZnotifyPropagatedLabel(int kind, ZIO* /*origin*/, ZIO* point, const juce::String& value)
{
    auto* destination = ZgetDestinationIO();
    if (destination == nullptr)
        return true;
    return destination->ZnotifyPropagatedLabel(kind, destination, point, value);
}

ZComponent* ZLink::ZgetDefaultDelegate()
{
    // Asks the parent, normally the owning source point, which answers with its component's
    // container. Returns null when there is no parent component.
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr ? parentComponent->ZgetDefaultDelegate() : nullptr;
}

void ZLink::ZreleaseLinks()
{
    // Each end is let go where it actually holds the link: an in-out point may hold a link that
    // came from an output, and an input may hold one that came from an in-out point.
    if (auto* destination = attachedDestination)
    {
        const bool asInOut = destination->ZgetInOutDestLinks().contains(this);
        // When the destination component is gone, or no longer has this point at destinationIndex,
        // the point just drops the link without going through the component. Otherwise the
        // component disconnects it from the list where it actually sits.
        if (destinationComponent == nullptr || destinationComponent->ZgetInputPoint(destinationIndex) != destination)
            destination->zforgetLink(this);
        else if (asInOut)
            destinationComponent->ZdisconnectInOutDestPoint(destinationIndex, this);
        else
            destinationComponent->ZdisconnectInputPoint(destinationIndex, this);
    }
    // Cleared unconditionally. sourceComponent is cleared only when it was set.
    destinationComponent = nullptr;
    if (sourceComponent != nullptr)
    {
        auto* owner = dynamic_cast<ZIO*>(parent);
        // Only an owning point detaches the source end. A parent that does not own the link is
        // left alone.
        if (owner != nullptr && owner->zownsLink(this))
        {
            const bool asInOut = owner->ZgetInOutSourceLinks().contains(this);
            auto* expected =
                asInOut ? sourceComponent->ZgetInputPoint(sourceIndex) : sourceComponent->ZgetOutputPoint(sourceIndex);
            // Either way the removal is recorded in the undo record, which may take the link over.
            if (expected != owner)
                asInOut ? owner->ZremoveInOutSourceLink(this) : owner->ZremoveOutputLink(this);
            else if (asInOut)
                sourceComponent->ZdisconnectInOutSourcePoint(sourceIndex, this);
            else
                sourceComponent->ZdisconnectOutputPoint(sourceIndex, this);
        }
        sourceComponent = nullptr;
    }
}

bool ZLink::ZinitializeNewLink(bool isInOut, juce::uint16 newSourceCompID, int newSourceIndex,
                               juce::uint16 newDestinationCompID, int newDestinationIndex)
{
    // Sets the ends and clears the route type directly; routePointCount is not touched here.
    // Attachment is then left to ZreConnectLinks, and the result is false only when that call
    // fails.
    inOut = isInOut ? 1 : 0;
    sourceCompID = newSourceCompID;
    sourceIndex = newSourceIndex;
    destinationCompID = newDestinationCompID;
    destinationIndex = newDestinationIndex;
    routeType = 0;
    if (!ZreConnectLinks())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLink::ZinitializeNewLink: Error connecting link! Abourt link add");
        return false;
    }
    return true;
}

ZConnectivityComponent* ZLink::zfindComponent(juce::uint16 compID) const
{
    // Returns null when the delegate is not a container, when the id is unknown, or when the child
    // found is not a connectivity component.
    auto* container = dynamic_cast<ZContainerServices*>(delegate);
    if (container == nullptr)
        return nullptr;
    return dynamic_cast<ZConnectivityComponent*>(container->ZgetChildByCompID(compID));
}

bool ZLink::ZreConnectLinks()
{
    // A link not yet placed in a container succeeds without resolving anything.
    if (dynamic_cast<ZContainerServices*>(delegate) == nullptr)
        return true;

    // Source id 0 means no source. An unknown id keeps the previous sourceComponent, and a
    // different component found for the same id replaces the old one after a warning.
    if (sourceCompID != 0)
    {
        if (auto* found = zfindComponent(sourceCompID))
        {
            if (sourceComponent != nullptr && sourceComponent != found)
                zwriteSystemLog(ZLOG_WARNING, "ZLink::ZreConnectLinks: Reconnecting with a different source object");
            sourceComponent = found;
        }
    }

    auto* found = destinationCompID != 0 ? zfindComponent(destinationCompID) : nullptr;
    // No destination id, or an unknown one, still returns true, so true does not mean the link is
    // attached.
    if (found == nullptr)
        return true;

    if (destinationComponent != nullptr && destinationComponent != found)
        zwriteSystemLog(ZLOG_WARNING, "ZLink::ZreConnectLinks: Reconnecting with a different destination object");

    auto* point = found->ZgetInputPoint(destinationIndex);
    if (point == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZLink::ZreConnectLinks: Cannot get point. Error connecting inputs for destination object :" +
                            juce::String(destinationCompID));
        return false;
    }
    // A link arrives at one point only: an old end lets go of it first.
    if (attachedDestination != nullptr && attachedDestination != point)
    {
        attachedDestination->zforgetLink(this);
        destinationComponent = nullptr;
    }

    // Only input and in-out points can take an arriving link. destinationComponent is set only
    // once the component has accepted the attachment.
    switch (point->ZgetDirection())
    {
    case ZIO::inputDirection:
        if (found->ZconnectInputPoint(destinationIndex, this))
        {
            destinationComponent = found;
            return true;
        }
        zwriteSystemLog(ZLOG_ERROR, "ZLink::ZreConnectLinks: Error connecting inputs for destination object :" +
                                        juce::String(destinationCompID));
        return false;
    case ZIO::inOutDirection:
        if (found->ZconnectInOutDestPoint(destinationIndex, this))
        {
            destinationComponent = found;
            return true;
        }
        zwriteSystemLog(ZLOG_ERROR, "ZLink::ZreConnectLinks: Error connecting inout for destination object :" +
                                        juce::String(destinationCompID));
        return false;
    default:
        zwriteSystemLog(ZLOG_ERROR,
                        "ZLink::ZreConnectLinks: Invlid type. Error connecting inputs for destination object :" +
                            juce::String(destinationCompID));
        return false;
    }
}

ZIO* ZLink::ZreObtainSourceDestintaionIOObject()
{
    // Returns null without a container delegate or with source id 0. An unknown component is
    // logged and returns null.
    if (dynamic_cast<ZContainerServices*>(delegate) == nullptr || sourceCompID == 0)
        return nullptr;

    auto* found = zfindComponent(sourceCompID);
    if (found == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLink::ZreObtainSourceDestintaionIOObject: Source Component Not found for ID :" +
                                        juce::String(sourceCompID));
        return nullptr;
    }
    sourceComponent = found;
    // An in-out link starts at a point of the component's input set. The parent becomes whatever
    // this lookup returns, null included.
    ZIO* point = inOut != 0 ? found->ZgetInputPoint(sourceIndex) : found->ZgetOutputPoint(sourceIndex);
    ZsetParent(point);
    return point;
}

ZIO* ZLink::ZgetSourceIO() const
{
    if (sourceComponent == nullptr)
        return nullptr;
    // Uses the same point choice as ZreObtainSourceDestintaionIOObject, but without a lookup by id
    // and without changing the parent.
    return inOut != 0 ? sourceComponent->ZgetInputPoint(sourceIndex) : sourceComponent->ZgetOutputPoint(sourceIndex);
}

ZIO* ZLink::ZgetDestinationIO() const
{
    // Destinations are always looked up in the input set, since in-out points are reached there as
    // well.
    return destinationComponent != nullptr ? destinationComponent->ZgetInputPoint(destinationIndex) : nullptr;
}

void ZLink::zforgetComponents()
{
    // Only the resolved pointers are dropped. Ids, indexes and the attached destination stay as
    // they are.
    sourceComponent = nullptr;
    destinationComponent = nullptr;
}

void ZLink::ZsetSourceIndex(int newIndex)
{
    // An unchanged index triggers no change update.
    if (newIndex == sourceIndex)
        return;
    sourceIndex = newIndex;
    ztriggerChangeUpdate();
}

void ZLink::ZsetDestinationIndex(int newIndex)
{
    if (newIndex == destinationIndex)
        return;
    destinationIndex = newIndex;
    ztriggerChangeUpdate();
}

void ZLink::ZsetRouteType(int type)
{
    routeType = type;
    // Keeps routePointCount consistent with the type; unknown types get 0.
    routePointCount = routePointCountOf(type);
}

void ZLink::ZcopyPositionWithOffset(ZLink* target, int dx, int dy) const
{
    if (target == nullptr)
        return;
    target->startX = startX + dx;
    target->startY = startY + dy;
    target->endX = endX + dx;
    target->endY = endY + dy;
    for (int i = 0; i < maximumRoutePoints; ++i)
    {
        // Only the used route slots are shifted, so unused ones keep their values. With dx = 10,
        // start (5, 5) becomes (15, 15). Ids, indexes and the tag are not copied.
        const bool shifted = i < routePointCount;
        target->routeX[i] = routeX[i] + (shifted ? dx : 0);
        target->routeY[i] = routeY[i] + (shifted ? dy : 0);
    }
    target->routeType = routeType;
    target->routePointCount = routePointCount;
    target->hasRoutePoints = hasRoutePoints;
}

void ZLink::ZsetLinkTag(bool isTagged, const juce::String& name)
{
    tagged = isTagged;
    // Untagging also clears the name.
    tagName = isTagged ? name : juce::String();
    ztriggerChangeUpdate();
}

bool ZLink::ZhasSourceLinkTag(juce::String& name)
{
    auto* source = ZgetSourceIO();
    return source != nullptr && source->ZhasLinkTag(name);
}

bool ZLink::ZapplySourceLinkTagName(const juce::String& name)
{
    auto* source = ZgetSourceIO();
    return source != nullptr && source->ZapplyLinkTagName(name);
}

bool ZLink::ZcheckLinkTagNameInDocument(const juce::String& name)
{
    auto* source = ZgetSourceIO();
    auto* container = dynamic_cast<ZContainerServices*>(ZgetDefaultDelegate());
    // False when the source point is not resolved or the default delegate is not a container.
    // Otherwise the container decides whether the name is unique, given the source point.
    return source != nullptr && container != nullptr && container->ZcheckLinkTagNameUnique(name, source);
}

bool ZLink::ZisSameLink(const ZLink* other) const
{
    return other != nullptr && other->ZisSameConnection(sourceCompID, sourceIndex, destinationCompID, destinationIndex);
}

bool ZLink::ZisSameConnection(juce::uint16 otherSourceCompID, int otherSourceIndex, juce::uint16 otherDestinationCompID,
                              int otherDestinationIndex) const
{
    // Compares ids and indexes only. The in-out flag and the geometry do not matter.
    return sourceCompID == otherSourceCompID && sourceIndex == otherSourceIndex &&
           destinationCompID == otherDestinationCompID && destinationIndex == otherDestinationIndex;
}

bool ZLink::ZisLoopFree(ZConnectivityComponent* component, int value1, int value2)
{
    // A link with no destination component cannot close a loop. Otherwise the destination
    // component decides, with the same arguments.
    return destinationComponent == nullptr || destinationComponent->ZisLoopFree(component, value1, value2);
}

int ZLink::ZgetSourceDirection() const
{
    auto* source = ZgetSourceIO();
    // 99 matches no Direction value, so an unresolved end fails every direction comparison.
    return source != nullptr ? source->ZgetDirection() : 99;
}

int ZLink::ZgetDestinationDirection() const
{
    auto* destination = ZgetDestinationIO();
    return destination != nullptr ? destination->ZgetDirection() : 99;
}

bool ZLink::ZisOutputToInput() const
{
    return ZgetSourceDirection() == ZIO::outputDirection && ZgetDestinationDirection() == ZIO::inputDirection;
}

void ZLink::ZgetEnds(juce::uint16& outSourceCompID, int& outSourceIndex, juce::uint16& outDestinationCompID,
                     int& outDestinationIndex) const
{
    outSourceCompID = sourceCompID;
    outSourceIndex = sourceIndex;
    outDestinationCompID = destinationCompID;
    outDestinationIndex = destinationIndex;
}

void ZLink::ZgetGeometry(int& outInOut, int& outRouteType, int& outStartX, int& outStartY, int& outEndX,
                         int& outEndY) const
{
    outInOut = inOut;
    outRouteType = routeType;
    outStartX = startX;
    outStartY = startY;
    outEndX = endX;
    outEndY = endY;
}

void ZLink::ZsetStartPoint(int x, int y)
{
    // Unlike the index setters, the point setters trigger no change update.
    startX = x;
    startY = y;
}

void ZLink::ZsetEndPoint(int x, int y)
{
    endX = x;
    endY = y;
}

void ZLink::ZsetRoutePoint(int i, int x, int y)
{
    // An out-of-range slot is ignored. routePointCount and hasRoutePoints are left unchanged.
    if (i < 0 || i >= maximumRoutePoints)
        return;
    routeX[i] = x;
    routeY[i] = y;
}
