#pragma once

#include "model/ZContainerServices.h"
#include "model/ZNamedComponent.h"
#include "model/ZObjectFactory.h"
#include "model/ZUndoRecordingServices.h"
#include "model/ZViewObject.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// Shared helpers of the design-model tests: test-only object ids in the factory, a small container
// standing in for the real ones, streams that refuse writes, and golden files.

namespace ModelTestIDs
{
// Ids the factory's table leaves unknown; the tests give them rows of their own.
constexpr int component = 7100001;
constexpr int sizable = 7100002;
constexpr int expandable = 7100003;
constexpr int dragable = 7100004;
constexpr int named = 7100005;
constexpr int container = 7100006;
constexpr int projectContainer = 7100007;
constexpr int viewObject = 7100008;
constexpr int modelWithTwin = 7100009;
constexpr int modelWithBadTwin = 7100010;
} // namespace ModelTestIDs

// Registers the test rows once; every test that builds objects calls it first. The chain classes
// and the containers get catalogue entries ("Test <class>"); ModelTestIDs::component has none.
void zregisterModelTestRows();

// Adds a control-element catalogue entry for the id unless one is there.
void zaddTestDefinition(int id, const juce::String& name, const juce::String& description, bool quentaOnly = false);

// A container as the model sees it: children in a list, an optional name registry, a settable
// drawing-page mark, an undo record that keeps link entries as the real one does, and a record of
// what the model asked of it.
class TestContainer : public ZNamedComponent,
                      public ZContainerServices,
                      public ZUndoRecordingServices,
                      public ZComponentDestroyedListener
{
public:
    struct UndoEntry
    {
        ZUndoKind kind;
        ZBaseObject* object;
        bool owned;
    };

    TestContainer() = default;
    explicit TestContainer(bool isProject) : project(isProject) {}
    ~TestContainer() override;

    void zadoptChild(ZBaseObject* child);
    // Drops a child from the list without touching it (it is gone already).
    void zforgetChild(ZBaseObject* child) { children.removeObject(child, false); }
    int znumChildren() const { return children.size(); }
    ZBaseObject* zchild(int index) const { return children[index]; }

    void ZenableUniqueRegistries(bool withNames, bool withIds32) override;
    bool ZreserveChildName(const juce::String& name) override;
    bool ZreleaseChildName(const juce::String& name) override;
    int ZgetContainerWidth() const override { return containerWidth; }
    int ZgetContainerHeight() const override { return containerHeight; }
    bool ZisDrawingPage() const override { return drawingPage; }
    ZBaseObject* ZgetChildByDisplayOrder(int& order) override;
    bool ZwriteContainerSizeXML(juce::OutputStream& stream) override;
    void ZloadContainerSizeXML(const juce::XmlElement& element) override;
    bool ZloadContainerXML(const juce::XmlElement& element) override;
    bool ZwriteChildrenXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return project && (mask & 1u) != 0; }
    void ZsuspendUndoRecording() override { ++suspendCalls, recordingSuspended = true; }
    void ZresumeUndoRecording() override { ++resumeCalls, recordingSuspended = false; }
    ZBaseObject* ZgetChildByCompID(juce::uint16 compID) override;
    bool ZcheckLinkTagNameUnique(const juce::String& name, ZIO* skipPoint) override;
    void ZpushUndoStart() override;
    void ZpushUndoBuffer(ZUndoKind kind, ZBaseObject* object) override;
    void ZcomponentDestroyedCallback(ZComponent* component) override;

    // Undoes the last group of link entries the way the document's undo does: an added link is
    // deleted again, a deleted one is put back at its source point. Recording is off meanwhile.
    bool zundoLastGroup();
    // The entries that are not group starts.
    int znumUndoObjects() const;

    std::vector<UndoEntry> undoEntries;

    int containerWidth = 3000;
    int containerHeight = 2000;
    bool drawingPage = false;
    bool project = false;
    bool hasNameRegistry = false;
    std::set<juce::String> registeredNames;
    int enableCalls = 0;
    bool namesEnabled = false;
    bool ids32Enabled = false;
    int suspendCalls = 0;
    int resumeCalls = 0;
    bool recordingSuspended = false;
    bool suspendedWhileChildrenRead = false;
    bool failChildrenLoad = false;

private:
    juce::OwnedArray<ZBaseObject> children;
};

// An on-screen twin: records the model object it was made for.
class TestViewObject : public ZBaseObject, public ZViewObject
{
public:
    explicit TestViewObject(const ZObjectSource& source) : mirrored(source.object) {}
    ZBaseObject* mirrored = nullptr;
};

// Accepts the first writes and refuses every write from a given one on, counting the attempts.
class RefusingStream : public juce::OutputStream
{
public:
    explicit RefusingStream(int writesAccepted) : accepted(writesAccepted) {}

    bool write(const void* data, size_t size) override
    {
        ++attempts;
        if (attempts > accepted)
            return false;
        written.write(data, size);
        return true;
    }
    void flush() override {}
    juce::int64 getPosition() override { return written.getPosition(); }
    bool setPosition(juce::int64) override { return false; }

    juce::String ztext() const { return written.toUTF8(); }

    int accepted;
    int attempts = 0;
    juce::MemoryOutputStream written;
};

// Builds an object through the factory with an optional parent, owned by the caller.
template <typename ObjectClass>
std::unique_ptr<ObjectClass> zmakeTestObject(int objectID, ZBaseObject* parent = nullptr)
{
    zregisterModelTestRows();
    auto* object = ZBaseObject::ZcreateObject(objectID, parent);
    auto* typed = dynamic_cast<ObjectClass*>(object);
    if (typed == nullptr)
        delete object;
    return std::unique_ptr<ObjectClass>(typed);
}

// The whole element text an object writes: its own tag around ZsaveXML (the caller's part).
juce::String zsaveElement(ZBaseObject& object, const juce::String& tag = "COMPONENT");
// Reads the element text back into a fresh object of the same id.
std::unique_ptr<ZBaseObject> zloadElement(const juce::String& elementText, ZBaseObject* parent = nullptr);

// The content of a golden file of these tests.
juce::String zreadGoldenFile(const juce::String& name);

// One row of the object factory's golden table (factory_rows.tsv): the line, its tab-separated
// cells, and the id ranges ("first-last" or a single id) its first cell lists.
struct FactoryGoldenRow
{
    juce::String line;
    juce::StringArray cells;
    juce::Array<ZObjectIDRange> ranges;
};
// The table's rows, blank lines and # comments left out.
std::vector<FactoryGoldenRow> zreadFactoryGoldenRows();

// Checks that a writer stops at the first refused write: for every write the full output takes,
// a stream refusing that write gets false, a prefix of the output, and no further attempts.
void zexpectStopsAtFirstRefusedWrite(const std::function<bool(juce::OutputStream&)>& writer);
