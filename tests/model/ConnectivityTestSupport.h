#pragma once

#include "ModelTestSupport.h"

#include "model/ZConnectivityComponent.h"
#include "model/ZDanteChannelPoint.h"
#include "model/ZIO.h"
#include "model/ZLink.h"

#include <map>
#include <vector>

// Stand-ins for the concrete point and link classes of the later libraries, registered under their
// real object ids (280000 + kind, 290000 + n), and small connectivity components, so the model's
// points, wires and components can be built, saved and read in these tests.

namespace ConnectivityTestIDs
{
// Connectivity components whose tag tables are those of system components, DSP modules, logic
// blocks and designed devices.
constexpr int systemComponent = 7100020;
constexpr int dspModule = 7100021;
constexpr int logicBlock = 7100022;
constexpr int designedDevice = 7100023;
// A system component that refuses loops: its ZisLoopFree walks its output links.
constexpr int loopCheckingComponent = 7100024;
} // namespace ConnectivityTestIDs

// The element code of each point kind ("SA" for 4) and the link object id a point of the kind
// creates.
juce::String ztestPointCode(int pointKind);
int ztestLinkObjectID(int pointKind);
// The element name of a link class ("SA_LNK" for 290004).
juce::String ztestLinkTag(int linkObjectID);

void zregisterConnectivityTestRows();

// A concrete point: sets its kind, names its element by direction and reads its link elements.
class TestPoint : public ZIO
{
public:
    explicit TestPoint(int kind) : ownKind(kind) {}
    void ZobjectInitialize() override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    int ZgetLinkObjectID() override { return ztestLinkObjectID(ownKind); }
    juce::String zelementName() const;

private:
    int ownKind;
};

// The Dante network audio point (kind 2), numbered by its component.
class TestDantePoint : public TestPoint, public ZDanteChannelPoint
{
public:
    TestDantePoint() : TestPoint(2) {}
    void ZsetDanteChannelNumber(int channelNumber) override { danteChannel = channelNumber; }
    int ZgetDanteChannelNumber() const override { return danteChannel; }
    int danteChannel = -1;
};

// A concrete link: writes its element around the link attributes.
class TestLink : public ZLink
{
public:
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
};

// A connectivity component whose point layout is a list of (kind, direction) per object id: the
// rebuild keeps points that match by position, kind and direction and replaces the others.
class TestConnectivity : public ZConnectivityComponent
{
public:
    struct PointEntry
    {
        int kind;
        int direction;
    };

    void ZobjectInitialize() override;
    bool ZreConstructIOPointsFromDefinition() override;
    bool ZisLoopFree(ZConnectivityComponent* component, int value1, int value2) override;

    // The layout the rebuild makes for an object id.
    static std::map<int, std::vector<PointEntry>>& zlayouts();

    int rebuildCalls = 0;
};

// Builds a connectivity component of that id with its layout's points, adopted by the container
// under the component id.
TestConnectivity* zaddTestComponent(TestContainer& container, juce::uint16 compID,
                                    int objectID = ConnectivityTestIDs::systemComponent);

// Puts an I/O board entry read through the definition's own reader into the catalogue, replacing an
// earlier one of the same id: <DEFINITION ID=... NAME=...> with the given attributes and IO element.
void zdefineTestBoard(int id, const juce::String& name, const juce::String& attributes,
                      const juce::String& ioAttributes = {});

// Lets a container reconnect every wire after it was read, as the document does.
bool zreconnectAll(TestContainer& container);

// Records what a point tells its listeners.
class RecordingIOListener : public ZIOListener
{
public:
    void ZIONewInputAndOutputSourceLinkCreatedHandler(ZLink* link, juce::uint16, int, juce::uint16, int) override
    {
        events.add("new in-out " + juce::String::toHexString((juce::pointer_sized_int)link));
    }
    void ZIONewOutputSourceLinkCreatedHandler(ZLink* link, juce::uint16 s, int si, juce::uint16 d, int di) override
    {
        events.add("new output " + juce::String(s) + ":" + juce::String(si) + "->" + juce::String(d) + ":" +
                   juce::String(di));
        lastLink = link;
    }
    void ZIOInputAndOutputSourceLinkDeletedHandler(ZLink*) override { events.add("deleted in-out"); }
    void ZIOOutputSourceLinkDeletedHandler(ZLink*) override { events.add("deleted output"); }
    void ZIOConnectionNamesClearedHandler() override {}
    void ZIOConnectionNameAddedHandler(const juce::String&) override {}

    juce::StringArray events;
    ZLink* lastLink = nullptr;
};
