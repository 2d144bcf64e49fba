/*
 * A connection point that takes part in a compile. A Kind record given at construction supplies
 * its class name, point type, XML tag prefix, link object id and DXF marker. The point keeps the
 * compile state its module's steps drive: hop count, buffer id, released flag and
 * destinations-finished flag. Saving and loading wrap the base element in prefix-based tags and
 * rebuild the wires of output and in-out points. Output points hand their hop count and buffer id
 * on to each compilable wire, while input points are read and set by their module.
 */
#include "dsp/compile/ZCompilableIO.h"

#include "dsp/compile/ZCompilableComponent.h"
#include "dsp/compile/ZCompilableLink.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZObjectFactory.h"

namespace
{
// An empty tag prefix makes both tag getters answer empty, so this kind saves as the plain base
// element and reads no wires.
const ZCompilableIO::Kind plainKind{"ZCompilableIO", 0, "", ZIO::plainLinkObjectID, ZCompilableIO::Marker::none};

constexpr juce::uint32 connectedMarkerColour = 0xFFB8C4;
constexpr juce::uint32 unconnectedMarkerColour = 0x93777B;

void logError(const juce::String& text)
{
    zwriteSystemLog(ZLOG_ERROR, text);
}
} // namespace

ZCompilableIO::ZCompilableIO() : kind(plainKind) {}

ZCompilableIO::ZCompilableIO(const Kind& pointKindData) : kind(pointKindData) {}

void ZCompilableIO::ZobjectInitialize()
{
    ZIO::ZobjectInitialize();
    hopCount = -1;
    ioBuffer = noBuffer;
    // At rest the point holds no buffer, so it counts as released.
    released = true;
    destinationsCompiled = false;
    // Compared by address, so only a point built with its own Kind record takes that record's
    // point type.
    if (&kind != &plainKind)
        pointKind = kind.pointType;
}

juce::String ZCompilableIO::ZgetElementTag() const
{
    if (kind.tagPrefix[0] == 0)
        return {};
    // Worked example: prefix X gives X_OUT, X_INOUT, or X_IN for an input or any other direction.
    const char* suffix = direction == outputDirection ? "_OUT" : direction == inOutDirection ? "_INOUT" : "_IN";
    return juce::String(kind.tagPrefix) + suffix;
}

juce::String ZCompilableIO::ZgetLinkTag() const
{
    return kind.tagPrefix[0] == 0 ? juce::String() : juce::String(kind.tagPrefix) + "_LNK";
}

// Short-circuit order: a failing opening tag writes nothing more, and a failing body leaves the
// closing tag unwritten.
bool ZCompilableIO::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    const auto tag = ZgetElementTag();
    if (tag.isEmpty())
        return ZIO::ZsaveXML(stream, withDependents, context1, context2);
    // The base body ignores its wires' write results, so a failing wire does not fail the point.
    return zwriteXMLText(stream, "\n<" + tag) && ZIO::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "</" + tag + ">");
}

bool ZCompilableIO::ZloadXML(const juce::XmlElement& element)
{
    if (!ZIO::ZloadXML(element))
        return false;
    // Input points read no wires.
    if (direction == inputDirection)
        return true;

    const auto linkTag = ZgetLinkTag();
    if (linkTag.isEmpty())
        return true;
    for (auto* child : element.getChildWithTagNameIterator(linkTag))
    {
        const int id = ZgetXMLObjectID(*child);
        // Children without an object id are skipped. Any other failure fails the whole load, and
        // the wires already added are kept.
        if (id == zNoObjectID)
            continue;
        auto* object = ZcreateObject(id, this);
        auto* link = dynamic_cast<ZLink*>(object);
        if (link == nullptr || !link->ZloadXML(*child))
        {
            delete object;
            return false;
        }
        // An in-out point holds its wires as in-out source links; other points hold them as output
        // links.
        const bool added = direction == inOutDirection ? ZaddInOutSourceLink(link) : ZaddOutputLink(link);
        if (!added)
        {
            logError(juce::String(kind.className) + "::ZloadXML: Error Adding OLD Link.");
            delete link;
            return false;
        }
    }
    return true;
}

bool ZCompilableIO::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                    const juce::Point<int>& size, int& handles, juce::uint32 colour)
{
    if (!ZIO::ZwriteDXFEntity(stream, origin, size, handles, colour))
        return false;

    const juce::uint32 fill = connected ? connectedMarkerColour : unconnectedMarkerColour;
    const int x = origin.x, y = origin.y;
    const bool isInput = direction == inputDirection, isOutput = direction == outputDirection;
    // Direction code 0 points into the module from the left, code 1 out of it.
    switch (kind.marker)
    {
    case Marker::triangle:
        // Triangles point into the module for inputs and out of it for outputs; in-out points get
        // no marker.
        if (isInput || isOutput)
            return zwriteDXFTriangleHatch(stream, handles, 13, 6, isOutput, fill, x, y);
        return true;
    case Marker::controlShape:
        // An input's 9-wide rounded rectangle comes first, with the 4-wide triangle after it at
        // x+9. An output reverses the order, so both span 13 like the other markers.
        if (isInput)
            return zwriteDXFRoundedRectHatchAt(stream, handles, 9, 6, fill, x, y) &&
                   zwriteDXFTriangleHatch(stream, handles, 4, 6, false, fill, x + 9, y);
        if (isOutput)
            return zwriteDXFTriangleHatch(stream, handles, 4, 6, true, fill, x, y) &&
                   zwriteDXFRoundedRectHatchAt(stream, handles, 9, 6, fill, x + 4, y);
        return true;
    case Marker::roundedRectangle:
        return zwriteDXFRoundedRectHatchAt(stream, handles, 13, 6, fill, x, y);
    case Marker::none:
        break;
    }
    return true;
}

ZCompilableComponent* ZCompilableIO::ZgetCompilableComponent() const
{
    return dynamic_cast<ZCompilableComponent*>(ZgetComponent());
}

ZCompilableLink* ZCompilableIO::ZgetCompilableOutputLink(int position) const
{
    return dynamic_cast<ZCompilableLink*>(outputLinks[position]);
}

// Each output wire must be compilable. The first one that is not is logged and fails the module's
// initialization, with the earlier wires already reset.
bool ZCompilableIO::ZcompileInitialization()
{
    hopCount = -1;
    ioBuffer = noBuffer;
    released = true;
    destinationsCompiled = false;
    for (auto* link : outputLinks)
    {
        auto* wire = dynamic_cast<ZCompilableLink*>(link);
        if (wire == nullptr)
        {
            logError("ZCompilableIO::ZcompileInitialization: Error initialize link object");
            return false;
        }
        wire->ZsetReleased(true);
    }
    return true;
}

int ZCompilableIO::ZgetInputHopCount() const
{
    // Only an input has an input hop count. The -1 answered for other points reads as not ready to
    // the module.
    if (direction != inputDirection)
    {
        logError("ZCompilableIO::ZgetInputHopCount: Invalid IO point behaviour!");
        return -1;
    }
    return hopCount;
}

void ZCompilableIO::ZsetInputHopCount(int count)
{
    if (direction != inputDirection)
    {
        logError("ZCompilableIO::ZsetInputHopCount: Invalid IO point behaviour!");
        return;
    }
    hopCount = count;
}

void ZCompilableIO::ZsetOutputHopCount(int count)
{
    if (direction != outputDirection)
    {
        logError("ZCompilableIO::ZsetOutputHopCount: Invalid IO point behaviour!");
        return;
    }
    // The count is also handed to each compilable wire.
    hopCount = count;
    for (int i = 0; i < outputLinks.size(); ++i)
        if (auto* wire = ZgetCompilableOutputLink(i))
            wire->ZsetDestInputHopCount(count);
}

void ZCompilableIO::ZsetIOBuffer(juce::uint16 id)
{
    ioBuffer = id;
    // A point of any direction takes the id and becomes unreleased; only outputs hand it on to
    // their wires.
    released = false;
    if (direction != outputDirection)
        return;
    for (int i = 0; i < outputLinks.size(); ++i)
        if (auto* wire = ZgetCompilableOutputLink(i))
            wire->ZsetLinkIOBuffer(id);
}

bool ZCompilableIO::ZisAllOutputLinkReleased() const
{
    if (direction != outputDirection)
    {
        logError("ZCompilableIO::ZisAllOutputLinkReleased: Invalid IO point behaviour!");
        return true;
    }
    // Null or non-compilable wires do not hold the buffer back.
    for (int i = 0; i < outputLinks.size(); ++i)
        if (auto* wire = ZgetCompilableOutputLink(i); wire != nullptr && !wire->ZisReleased())
            return false;
    return true;
}

// An input releases its own wire. Any other point asks its module to run the release walk for the
// modules feeding it.
void ZCompilableIO::ZreleaseInputLink()
{
    if (direction == inputDirection)
    {
        if (auto* wire = dynamic_cast<ZCompilableLink*>(inputLink))
            wire->ZreleaseLink();
        return;
    }
    if (auto* module = ZgetCompilableComponent())
        module->ZisAllOutputLinkReleased();
}

bool ZCompilableIO::ZcompileDestinationObjects(std::unordered_set<juce::uint16>& visited)
{
    if (destinationsCompiled)
        return true;
    // Set before the wires are walked, so a revisit through a loop answers true. It is cleared
    // when any destination fails, so a later call walks them again.
    destinationsCompiled = true;
    for (int i = 0; i < outputLinks.size(); ++i)
    {
        auto* wire = ZgetCompilableOutputLink(i);
        // visited comes from the caller, so each destination component is compiled only once.
        if (wire == nullptr || !visited.insert(wire->ZgetDestinationCompID()).second)
            continue;
        if (!wire->ZcompileDestinationObject())
            destinationsCompiled = false;
    }
    return destinationsCompiled;
}

bool ZCompilableIO::ZisConnectedToDifferentCore(int core) const
{
    // Only outputs have destinations; other points are logged and answer false. True as soon as
    // one wire's destination core differs from core.
    if (direction != outputDirection)
    {
        logError("ZCompilableIO::ZisConnectedToDifferentCore: Invalid IO point behaviour!");
        return false;
    }
    for (int i = 0; i < outputLinks.size(); ++i)
        if (auto* wire = ZgetCompilableOutputLink(i); wire != nullptr && wire->ZgetDestinationCore() != core)
            return true;
    return false;
}
