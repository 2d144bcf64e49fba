/*
 * Gives each system point its behaviour from its kind row. The row sets the point type, the cable
 * id that new connections get, the XML element name for each direction, and the DXF marker with
 * its colours. Loading reads the cables stored under an output or in-out point and attaches them;
 * saving wraps the base's XML in the direction's element; drawing adds the marker after the base.
 * The network-source lookups follow an input's incoming cable back to a point of a designed
 * device. A point without a row behaves as the base point, with a fixed cable id.
 */
#include "devices/system_view/ZSystemIO.h"

#include "devices/ZBaseDevice.h"
#include "devices/system_view/SystemViewDrawing.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZConnectivityComponent.h"
#include "model/ZLink.h"

namespace
{
// A cable element with this DEF_ID is a placeholder of older files and is passed over.
constexpr int skippedLinkObjectID = 9999999;
constexpr int markerWidth = 13;
constexpr int markerHeight = 6;
constexpr int controlBoxWidth = 9;
constexpr int controlTipWidth = 4;
} // namespace

void ZSystemIO::ZobjectInitialize()
{
    ZIO::ZobjectInitialize();
    // Only a kind row overrides the point type; the plain point keeps what the base set.
    if (kind != nullptr)
        pointKind = kind->pointType;
}

int ZSystemIO::ZgetLinkObjectID()
{
    return kind != nullptr ? kind->linkObjectID : plainSystemLinkObjectID;
}

juce::String ZSystemIO::ZgetElementName() const
{
    if (kind == nullptr)
        return {};
    // Any direction other than output or in-out, inputs included, takes the input tag.
    return direction == outputDirection  ? kind->outputTag
           : direction == inOutDirection ? kind->inOutTag
                                         : kind->inputTag;
}

juce::String ZSystemIO::zaddLinkErrorText() const
{
    return juce::String(kind != nullptr ? kind->className : "ZSystemIO") + "::ZloadXML: Error Adding OLD Link.";
}

bool ZSystemIO::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    if (kind == nullptr)
        return ZIO::ZsaveXML(stream, withDependents, context1, context2);
    const auto tag = ZgetElementName();
    return zwriteXMLText(stream, "\n<" + tag) && ZIO::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "</" + tag + ">");
}

bool ZSystemIO::ZloadXML(const juce::XmlElement& element)
{
    if (!ZIO::ZloadXML(element))
        return false;
    // Inputs read no cables: a cable is stored under its source point, so only outputs and in-outs
    // own any.
    if (direction == inputDirection || kind == nullptr)
        return true;

    // Each child with the kind's cable tag becomes one cable. The first failure stops the load and
    // returns false, while cables already added stay attached.
    for (auto* child : element.getChildWithTagNameIterator(kind->linkTag))
    {
        if (!child->hasAttribute(ZModelXml::DEF_ID.name))
            continue;
        const int id = ZgetXMLObjectID(*child);
        if (id == skippedLinkObjectID)
            continue;
        // On every failure below, the new object is deleted here because no point holds it yet.
        auto* object = ZcreateObject(id, this);
        auto* link = dynamic_cast<ZLink*>(object);
        if (link == nullptr)
        {
            delete object;
            zwriteSystemLog(ZLOG_ERROR, juce::String(kind->className) + "::ZloadXML: Cannot create link of DEF_ID " +
                                            juce::String(id));
            return false;
        }
        if (!link->ZloadXML(*child))
        {
            delete link;
            return false;
        }
        // An in-out point keeps the cable as its in-out source link; an output keeps it as an
        // output link.
        const bool added = direction == inOutDirection ? ZaddInOutSourceLink(link) : ZaddOutputLink(link);
        if (!added)
        {
            delete link;
            zwriteSystemLog(ZLOG_ERROR, zaddLinkErrorText());
            return false;
        }
    }
    return true;
}

bool ZSystemIO::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                                int& handles, juce::uint32 colour)
{
    if (!ZIO::ZwriteDXFEntity(stream, origin, size, handles, colour))
        return false;
    // The plain point has no marker, so only the base drawing is written.
    return kind == nullptr || zwriteMarker(stream, handles, origin.x, origin.y);
}

bool ZSystemIO::zwriteMarker(juce::OutputStream& stream, int& handles, int x, int y)
{
    const juce::uint32 fill = connected ? kind->connectedColour : kind->freeColour;
    // Triangles point towards the device body: right on an input, left on an output.
    const bool isInput = direction == inputDirection;
    const bool isOutput = direction == outputDirection;
    switch (kind->marker)
    {
    case ZSystemPointMarker::rectangle:
        return zwriteDXFRoundedRectHatch(stream, handles, x, y, markerWidth, markerHeight, 0, fill);
    case ZSystemPointMarker::triangle:
        // An in-out point draws no triangle.
        if (!isInput && !isOutput)
            return true;
        return zwriteDXFTriangleHatch(stream, handles, markerWidth, markerHeight, isOutput, fill, x, y);
    case ZSystemPointMarker::control:
        // For an input, a 9-wide box at x and then the 4-wide tip at x + 9; for an output, the tip
        // at x and then the box at x + 4. Both span 13, the width of the other markers; in-outs
        // draw nothing.
        if (isInput)
            return zwriteDXFRoundedRectHatch(stream, handles, x, y, controlBoxWidth, markerHeight, 0, fill) &&
                   zwriteDXFTriangleHatch(stream, handles, controlTipWidth, markerHeight, false, fill,
                                          x + controlBoxWidth, y);
        if (isOutput)
            return zwriteDXFTriangleHatch(stream, handles, controlTipWidth, markerHeight, true, fill, x, y) &&
                   zwriteDXFRoundedRectHatch(stream, handles, x + controlTipWidth, y, controlBoxWidth, markerHeight, 0,
                                             fill);
        return true;
    case ZSystemPointMarker::picture:
        // The picture is 13 wide and square, since zwriteSystemViewPicture passes the width for
        // both sides.
        return zwriteSystemViewPicture(stream, handles, kind->picture, x, y, markerWidth);
    case ZSystemPointMarker::none:
        break;
    }
    return true;
}

ZIO* ZSystemIO::zfindNetworkSource(int linkObjectID, const ZSystemPointKind& sourceKind, ZBaseDevice*& device) const
{
    // device is cleared first, so it is non-null exactly when a source is returned.
    device = nullptr;
    // Only an input whose incoming cable has the wanted object id qualifies.
    if (direction != inputDirection || inputLink == nullptr || inputLink->ZgetObjectID() != linkObjectID)
        return nullptr;
    auto* source = dynamic_cast<ZSystemIO*>(inputLink->ZgetSourceIO());
    // The kind is compared by address, so the source must use that very row of the table.
    if (source == nullptr || source->ZgetKind() != &sourceKind)
        return nullptr;
    device = dynamic_cast<ZBaseDevice*>(source->ZgetComponent());
    return device != nullptr ? source : nullptr;
}

void ZSystemIO::ZgetDanteSource(juce::String& deviceName, juce::String& channelLabel) const
{
    // Both names are cleared first, so any failed lookup leaves them empty.
    deviceName.clear();
    channelLabel.clear();
    ZBaseDevice* device = nullptr;
    // The network audio row supplies both the cable id and the source kind.
    auto* source =
        zfindNetworkSource(ZSystemPointKinds::networkAudio.linkObjectID, ZSystemPointKinds::networkAudio, device);
    if (source == nullptr)
        return;
    deviceName = device->ZgetDanteDeviceName();
    channelLabel = source->ZgetDisplayLabel();
}

void ZSystemIO::zgetNetworkSource(const ZSystemPointKind& sourceKind, juce::uint64& sourceDeviceID,
                                  int& sourcePointNumber) const
{
    // Both outputs stay 0 unless a designed-device source is found.
    sourceDeviceID = 0;
    sourcePointNumber = 0;
    ZBaseDevice* device = nullptr;
    if (auto* source = zfindNetworkSource(sourceKind.linkObjectID, sourceKind, device))
    {
        sourceDeviceID = device->ZgetMappedPhysicalID();
        sourcePointNumber = source->ZgetKindIndex();
    }
}

void ZSystemIO::ZgetNetworkLogicSource(juce::uint64& sourceDeviceID, int& sourcePointNumber) const
{
    zgetNetworkSource(ZSystemPointKinds::networkLogic, sourceDeviceID, sourcePointNumber);
}

void ZSystemIO::ZgetNetworkControlSource(juce::uint64& sourceDeviceID, int& sourcePointNumber) const
{
    zgetNetworkSource(ZSystemPointKinds::networkControl, sourceDeviceID, sourcePointNumber);
}
