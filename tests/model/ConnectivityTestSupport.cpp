#include "ConnectivityTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelNameConstants.h"
#include "model/ModelXmlWriting.h"
#include "model/ZObjectFactory.h"

#include <utility>

namespace
{
// Indexed by point kind 0 to 20; the point class of kind k is registered under object id 280000 +
// k, so 280004 is a point written as SA.
const char* const pointCodes[21] = {"LA",   "LL",   "NA", "NL", "SA", "SL", "LC", "NC", "SC", "SE",  "S232",
                                    "S485", "SPOT", "DD", "PA", "PL", "PC", "CL", "CN", "CB", "SUSB"};
// Link object id each point kind creates: kinds 0 to 13 use 290000 + kind, kinds 14, 15 and 16
// reuse the links of kinds 0, 1 and 6, and kinds 17 to 20 take 290014 to 290017.
const int linkIDs[21] = {290000, 290001, 290002, 290003, 290004, 290005, 290006, 290007, 290008, 290009, 290010,
                         290011, 290012, 290013, 290000, 290001, 290006, 290014, 290015, 290016, 290017};
// Indexed by link id minus 290000, so 290014 is CL; every id in linkIDs has a tag here.
const char* const linkCodes[18] = {"LA", "LL",   "NA",   "NL",   "SA", "SL", "LC", "NC", "SC",
                                   "SE", "S232", "S485", "SPOT", "DD", "CL", "CN", "CB", "SUSB"};

// Factory callback for point kind Kind: kind 2 gets the Dante point class, every other kind a
// plain TestPoint of that kind.
template <int Kind> ZBaseObject* createPoint(const ZObjectSource&)
{
    if constexpr (Kind == 2)
        return new TestDantePoint();
    else
        return new TestPoint(Kind);
}

// A binary that registers the real point and wire classes keeps them; the stand-ins fill the rest.
bool isFree(int objectID)
{
    return zclassifyObjectID(objectID) != ZObjectIDKind::buildable;
}

// Expands to one conditional per kind 0 to 20, each adding a row for 280000 + kind, named after
// the kind's code, only when that id is free; the false arm adds nothing.
template <int... Kinds> void registerPoints(std::integer_sequence<int, Kinds...>)
{
    ((isFree(280000 + Kinds) ? zaddObjectFactoryRow({{280000 + Kinds, 280000 + Kinds}},
                                                    {"TestPoint " + juce::String(pointCodes[Kinds]),
                                                     createPoint<Kinds>})
                             : false),
     ...);
}

ZBaseObject* createConnectivity(const ZObjectSource&)
{
    return new TestConnectivity();
}
} // namespace

// Kinds outside 0 to 20 give an empty string.
juce::String ztestPointCode(int pointKind)
{
    return pointKind >= 0 && pointKind < 21 ? pointCodes[pointKind] : "";
}

// Kinds outside the table fall back to ZIO::plainLinkObjectID.
int ztestLinkObjectID(int pointKind)
{
    return pointKind >= 0 && pointKind < 21 ? linkIDs[pointKind] : ZIO::plainLinkObjectID;
}

// Example: 290004 gives n = 4 and SA_LNK; ids below 290000 or above 290017 give plain LNK.
juce::String ztestLinkTag(int linkObjectID)
{
    const int n = linkObjectID - 290000;
    return n >= 0 && n < 18 ? juce::String(linkCodes[n]) + "_LNK" : juce::String("LNK");
}

void zregisterConnectivityTestRows()
{
    // A function-local static, so the lambda runs only on the first call and later calls return at
    // once; rows, definitions and layouts are added once per process.
    static const bool registered = []
    {
        // The base model test rows go in before the connectivity rows.
        zregisterModelTestRows();
        registerPoints(std::make_integer_sequence<int, 21>());
        // Link ids already taken by real classes keep them, as with the points.
        for (int id = 290000; id <= 290017; ++id)
            if (isFree(id))
                zaddObjectFactoryRow({{id, id}}, {"TestLink", zcreateObjectWithoutSource<TestLink>});
        // One row covers the whole range from systemComponent to loopCheckingComponent, so all
        // five test ids build a TestConnectivity.
        zaddObjectFactoryRow({{ConnectivityTestIDs::systemComponent, ConnectivityTestIDs::loopCheckingComponent}},
                             {"TestConnectivity", createConnectivity});

        // Catalogue entries, so that making these objects looks nothing up in vain.
        for (int id = 280000; id <= 280020; ++id)
            zaddTestDefinition(id, "TEST_POINT_" + juce::String(id), "Test point");
        for (int id = 290000; id <= 290017; ++id)
            zaddTestDefinition(id, "TEST_LINK_" + juce::String(id), "Test link");
        zaddTestDefinition(80000, "TEST_IO", "Plain point");
        zaddTestDefinition(90000, "TEST_LNK", "Plain link");
        for (int id = ConnectivityTestIDs::systemComponent; id <= ConnectivityTestIDs::loopCheckingComponent; ++id)
            zaddTestDefinition(id, "TEST_CONNECTIVITY_" + juce::String(id), "Test connectivity");

        using Entry = TestConnectivity::PointEntry;
        // Each layout is a list of (kind, direction) read in order by the rebuild; input-side and
        // output-side entries fill separate position counters.
        auto& layouts = TestConnectivity::zlayouts();
        // Kind 4 is SA and kind 9 is SE: this gives three input-side points, the kind-9 one at
        // index 2, and two output points, which the editing tests rely on.
        const std::vector<Entry> system = {{4, 0}, {4, 0}, {9, 2}, {4, 1}, {4, 1}};
        layouts[ConnectivityTestIDs::systemComponent] = system;
        // Designed devices and loop checkers get the same points; designedDevice still gets its
        // own tag tables in ZobjectInitialize.
        layouts[ConnectivityTestIDs::designedDevice] = system;
        layouts[ConnectivityTestIDs::loopCheckingComponent] = system;
        // Four kind-0 (LA) points, two on each side.
        layouts[ConnectivityTestIDs::dspModule] = {{0, 0}, {0, 0}, {0, 1}, {0, 1}};
        // A CL and a CN point on the input side and one CL output.
        layouts[ConnectivityTestIDs::logicBlock] = {{17, 0}, {18, 0}, {17, 1}};
        return true;
    }();
    juce::ignoreUnused(registered);
}

void TestPoint::ZobjectInitialize()
{
    ZIO::ZobjectInitialize();
    // Set after the base initialization so the kind given at construction replaces whatever the
    // base call leaves there.
    pointKind = ownKind;
}

juce::String TestPoint::zelementName() const
{
    // Example: a kind-4 point in the output direction is named SA_OUT; any direction other than
    // output or in-out gets _IN.
    const char* suffix = direction == outputDirection ? "_OUT" : direction == inOutDirection ? "_INOUT" : "_IN";
    return ztestPointCode(ownKind) + suffix;
}

bool TestPoint::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    const auto name = zelementName();
    // The && chain stops at the first failed write, so false may leave a partly written element on
    // the stream.
    return zwriteXMLText(stream, "\n<" + name) && ZIO::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + name + ">");
}

bool TestPoint::ZloadXML(const juce::XmlElement& element)
{
    if (!ZIO::ZloadXML(element))
        return false;
    // Input points read no link children; only output and in-out points go on.
    if (direction == inputDirection)
        return true;

    // Only children named after this point's link class are read, e.g. SA_LNK for kind 4, and
    // LA_LNK for both kind 0 and kind 14.
    const auto linkTag = ztestLinkTag(ZgetLinkObjectID());
    for (auto* child : element.getChildWithTagNameIterator(linkTag))
    {
        const int id = ZgetXMLObjectID(*child);
        // Children without an object id are skipped rather than failing the load.
        if (id == zNoObjectID)
            continue;
        // The factory builds the link with this point as parent; anything that is not a ZLink, or
        // fails to read its element, is deleted and ends the load with false.
        auto* object = ZcreateObject(id, this);
        auto* link = dynamic_cast<ZLink*>(object);
        if (link == nullptr || !link->ZloadXML(*child))
        {
            delete object;
            return false;
        }
        // In-out points keep the link among their in-out source links, output points among their
        // output links.
        const bool added = direction == inOutDirection ? ZaddInOutSourceLink(link) : ZaddOutputLink(link);
        if (!added)
        {
            zwriteSystemLog(ZLOG_ERROR, "TestPoint::ZloadXML: Error Adding OLD Link.");
            // The point did not take the link, so it is deleted here.
            delete link;
            return false;
        }
    }
    return true;
}

bool TestLink::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The tag comes from the link's own object id, so links 290000 to 290017 write the tags
    // TestPoint::ZloadXML looks for.
    const auto tag = ztestLinkTag(ZgetObjectID());
    return zwriteXMLText(stream, "\n<" + tag) && ZLink::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + tag + ">");
}

std::map<int, std::vector<TestConnectivity::PointEntry>>& TestConnectivity::zlayouts()
{
    // One map for the whole process; entries written by the registration stay for every later
    // test.
    static std::map<int, std::vector<PointEntry>> layouts;
    return layouts;
}

void TestConnectivity::ZobjectInitialize()
{
    ZConnectivityComponent::ZobjectInitialize();
    // Any id but dspModule, logicBlock and designedDevice, including systemComponent and
    // loopCheckingComponent, gets the system component tables.
    switch (objectID)
    {
    case ConnectivityTestIDs::dspModule:
        zsetPointTags(zDSPModulePointCodesIn, zDSPModulePointCodesOut, zDSPModulePointCodesInOut, 9);
        break;
    case ConnectivityTestIDs::logicBlock:
        zsetPointTags(zLogicBlockPointCodesIn, zLogicBlockPointCodesOut, zLogicBlockPointCodesInOut, 3);
        break;
    case ConnectivityTestIDs::designedDevice:
        zsetPointTags(zDesignedDevicePointCodesIn, zDesignedDevicePointCodesOut, zDesignedDevicePointCodesInOut, 11);
        break;
    default:
        zsetPointTags(zSystemComponentPointCodesIn, zSystemComponentPointCodesOut, zSystemComponentPointCodesInOut, 11);
        break;
    }
}

bool TestConnectivity::ZreConstructIOPointsFromDefinition()
{
    // Counts calls so tests can see whether a rebuild took place.
    ++rebuildCalls;
    // operator[] inserts an empty layout for an id that has none, which leaves the component with
    // no points after the trim below.
    const auto& layout = zlayouts()[objectID];
    // Next position on the input side (0) and the output side (1); every entry not in the output
    // direction goes to the input list.
    int positions[2] = {0, 0};
    for (const auto& entry : layout)
    {
        const bool isOutput = entry.direction == ZIO::outputDirection;
        auto& points = isOutput ? outputPoints : inputPoints;
        int& p = positions[isOutput ? 1 : 0];
        // Reading past the end yields nullptr, so a layout longer than the list appends new
        // points.
        auto* old = points[p];
        // A point already at this position with the same kind and direction is kept with its
        // links, so rebuilding with an unchanged layout keeps every point.
        if (old != nullptr && old->ZgetPointKind() == entry.kind && old->ZgetDirection() == entry.direction)
        {
            ++p;
            continue;
        }
        if (old != nullptr)
        {
            // Its links are released and the slot cleared before the delete, so no list holds the
            // freed point.
            old->ZreleaseLinks();
            points.set(p, nullptr);
            delete old;
        }
        // Point classes live at 280000 + kind, e.g. 280004 for SA; the new point gets its
        // direction and its position as index.
        auto* point = dynamic_cast<ZIO*>(ZcreateObject(280000 + entry.kind, this));
        point->ZsetDirection(entry.direction);
        point->ZsetIndex(p);
        if (p < points.size())
            points.set(p, point);
        else
            points.add(point);
        ++p;
    }
    // Points past the counted positions are dropped from the end, releasing their links first;
    // e.g. going from two outputs to one removes output 1.
    for (int set = 0; set < 2; ++set)
    {
        auto& points = set == 1 ? outputPoints : inputPoints;
        while (points.size() > positions[set])
        {
            auto* surplus = points.removeAndReturn(points.size() - 1);
            if (surplus != nullptr)
                surplus->ZreleaseLinks();
            delete surplus;
        }
    }
    // The counts follow the layout: 3 inputs and 2 outputs for the system layout.
    numInputPoints = positions[0];
    numOutputPoints = positions[1];
    channelOffsetsApplied = true;
    return true;
}

bool TestConnectivity::ZisLoopFree(ZConnectivityComponent* component, int value1, int value2)
{
    if (objectID != ConnectivityTestIDs::loopCheckingComponent)
        return true;
    if (value1 > 64)
        return true; // deep enough: the test graphs are small
    // Depth-first over output links: a destination equal to the component asked about is a loop,
    // otherwise that destination is asked with value1 one deeper. Example: with x to y and y to x,
    // x asked about x asks y, whose link leads to x, so false.
    for (int i = 0; i < numOutputPoints; ++i)
        if (auto* point = ZgetOutputPoint(i))
            for (auto* link : point->ZgetOutputLinks())
            {
                auto* next = link->ZgetDestinationComponent();
                if (next == component || (next != nullptr && !next->ZisLoopFree(component, value1 + 1, value2)))
                    return false;
            }
    return true;
}

TestConnectivity* zaddTestComponent(TestContainer& container, juce::uint16 compID, int objectID)
{
    zregisterConnectivityTestRows();
    // The unique pointer is released because the container takes the component in zadoptChild;
    // points are built before adoption.
    auto* component = zmakeTestObject<TestConnectivity>(objectID, &container).release();
    component->ZsetCompID(compID);
    component->ZreConstructIOPointsFromDefinition();
    container.zadoptChild(component);
    return component;
}

bool zreconnectAll(TestContainer& container)
{
    // The call comes before && result so every component is reconnected even after one fails;
    // children that are not connectivity components are skipped.
    bool result = true;
    for (int i = 0; i < container.znumChildren(); ++i)
        if (auto* component = dynamic_cast<ZConnectivityComponent*>(container.zchild(i)))
            result = component->ZreConnectComponentLinks() && result;
    return result;
}

void zdefineTestBoard(int id, const juce::String& name, const juce::String& attributes,
                      const juce::String& ioAttributes)
{
    auto* library =
        ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::ioBoardLibraryKind);
    // Removing the id first lets a test redefine a board.
    library->ZremoveDefinitionByID(id);
    // Example: id 7, name Q and empty attributes give <DEFINITION ID="7" NAME="Q" DESC="Card Q"
    // ><IO /></DEFINITION>.
    const auto text = "<DEFINITION ID=\"" + juce::String(id) + "\" NAME=\"" + name + "\" DESC=\"Card " + name + "\" " +
                      attributes + "><IO " + ioAttributes + "/></DEFINITION>";
    auto element = juce::parseXML(text);
    ASSERT_NE(element, nullptr) << text;
    auto* board = new ZIOBoardDefinition();
    // The reader returns the id it read, which must match the one asked for.
    ASSERT_EQ(board->ZloadXML(element.get()), id);
    library->zaddDefinition(board);
}
