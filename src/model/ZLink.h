#pragma once

#include "model/ZComponent.h"

class ZConnectivityComponent;

// A wire from one connection point to another: from an output to an input, or between two in-out
// points. Both ends are named by the COMP_ID of their component and the index of the point in its
// set, so the wire survives saving, copying and undo; once connected it also keeps pointers to the
// two components. It carries its drawing (start, end, up to six route points) and can be shown as
// a named tag. The source point owns it; the destination point only refers to it. Concrete link
// classes write the element name around ZsaveXML. Message thread.
class ZLink : public ZComponent
{
public:
    static constexpr int maximumRoutePoints = 6;

    ZLink() = default;
    // Does not detach: the owner detaches first.
    ~ZLink() override = default;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                   int& handles) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;
    bool ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                               juce::String& message) override;
    bool ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text) override;
    bool ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value) override;
    // The source point's answer: the container of the source component.
    ZComponent* ZgetDefaultDelegate() override;
    // Detaches the link from both ends; the link object stays, its owner decides.
    void ZreleaseLinks() override;

    // Stores both ends, clears the route type and connects the link; false (logged) when it could
    // not be connected.
    virtual bool ZinitializeNewLink(bool inOut, juce::uint16 sourceCompID, int sourceIndex,
                                    juce::uint16 destinationCompID, int destinationIndex);

    // Finds both components by their ids in the delegate container and attaches the link at its
    // destination point.
    bool ZreConnectLinks();
    // Finds the source component again, makes the source point the link's parent and returns it.
    ZIO* ZreObtainSourceDestintaionIOObject();

    ZIO* ZgetSourceIO() const;
    ZIO* ZgetDestinationIO() const;
    // The destination point that holds this link, or null when it is attached nowhere. Kept by the
    // points as they take and let go of the link.
    ZIO* zgetAttachedDestination() const { return attachedDestination; }
    void zsetAttachedDestination(ZIO* point) { attachedDestination = point; }

    void ZsetSourceIndex(int newIndex);
    void ZsetDestinationIndex(int newIndex);
    void ZsetRouteType(int type);
    void ZcopyPositionWithOffset(ZLink* target, int dx, int dy) const;
    void ZsetLinkTag(bool isTagged, const juce::String& name);
    bool ZhasSourceLinkTag(juce::String& name);
    bool ZapplySourceLinkTagName(const juce::String& name);
    bool ZcheckLinkTagNameInDocument(const juce::String& name);

    bool ZisSameLink(const ZLink* other) const;
    bool ZisSameConnection(juce::uint16 otherSourceCompID, int otherSourceIndex, juce::uint16 otherDestinationCompID,
                           int otherDestinationIndex) const;
    // The destination component's answer; true without one.
    bool ZisLoopFree(ZConnectivityComponent* component, int value1, int value2);
    // The direction of the source or destination point; 99 when the point is missing.
    int ZgetSourceDirection() const;
    int ZgetDestinationDirection() const;
    bool ZisOutputToInput() const;

    void ZgetEnds(juce::uint16& outSourceCompID, int& outSourceIndex, juce::uint16& outDestinationCompID,
                  int& outDestinationIndex) const;
    void ZgetGeometry(int& outInOut, int& outRouteType, int& outStartX, int& outStartY, int& outEndX,
                      int& outEndY) const;
    juce::uint16 ZgetSourceCompID() const { return sourceCompID; }
    juce::uint16 ZgetDestinationCompID() const { return destinationCompID; }
    int ZgetSourceIndex() const { return sourceIndex; }
    int ZgetDestinationIndex() const { return destinationIndex; }
    int ZgetStartX() const { return startX; }
    int ZgetStartY() const { return startY; }
    bool ZisInOut() const { return inOut != 0; }
    void ZsetInOut(bool isInOut) { inOut = isInOut ? 1 : 0; }
    bool ZisTagged() const { return tagged; }
    const juce::String& ZgetTagName() const { return tagName; }
    bool ZhasRoutePoints() const { return hasRoutePoints; }
    void ZsetHasRoutePoints(bool has) { hasRoutePoints = has; }
    int ZgetRoutePointCount() const { return routePointCount; }
    int ZgetRouteType() const { return routeType; }
    const int* ZgetRouteX() const { return routeX; }
    const int* ZgetRouteY() const { return routeY; }
    void ZsetStartPoint(int x, int y);
    void ZsetEndPoint(int x, int y);
    void ZsetRoutePoint(int i, int x, int y);
    ZConnectivityComponent* ZgetSourceComponent() const { return sourceComponent; }
    ZConnectivityComponent* ZgetDestinationComponent() const { return destinationComponent; }

    // Forgets both component pointers; used when the link is taken off its ends by hand.
    void zforgetComponents();

private:
    ZConnectivityComponent* zfindComponent(juce::uint16 compID) const;

    juce::uint16 sourceCompID = 0;
    juce::uint16 destinationCompID = 0;
    int sourceIndex = 0;
    int destinationIndex = 0;
    ZConnectivityComponent* sourceComponent = nullptr;
    ZConnectivityComponent* destinationComponent = nullptr;
    ZIO* attachedDestination = nullptr;
    int inOut = 0;
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    int routeX[maximumRoutePoints] = {};
    int routeY[maximumRoutePoints] = {};
    int routeType = 0;
    int routePointCount = 0;
    bool hasRoutePoints = false;
    bool tagged = false;
    juce::String tagName;
};
