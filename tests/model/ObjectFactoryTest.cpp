/*
 * Checks the object factory against the golden table in factory_rows.tsv. First the table itself
 * is checked for ids in two rows and for view ids that name no row. Then the walk classifies
 * sampled ids from each row, and builds every buildable id under a TestContainer to compare class
 * name, view id and marks with the row. Other tests cover the log lines of ids that build nothing,
 * rejected row registrations, initialisation before registry setup, and how model objects get
 * their on-screen twins. Tests that rely on ModelTestIDs rows register them first, either directly
 * or through zmakeTestObject.
 */
#include "ModelTestSupport.h"
#include "support/ZLogCapture.h"

#include "model/ZComponentEditingAttributes.h"
#include "model/ZObjectFactory.h"

#include <cxxabi.h>

namespace
{
// The type name is demangled so it can be compared with the plain class names in the table. A
// status of 0 means success; otherwise the mangled name is returned. The buffer is released with
// std::free through the deleter.
juce::String classNameOf(const ZBaseObject& object)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? juce::String(name.get()) : juce::String(typeid(object).name());
}

// One decoded table row: cell 1 is the class name, cell 2 the view id or "none", and cell 3 the
// marks.
struct GoldenRow
{
    juce::Array<ZObjectIDRange> ranges;
    juce::String className;
    int viewObjectID;
    bool ownNames;
    bool ownIds;
};

std::vector<GoldenRow> readGoldenRows()
{
    std::vector<GoldenRow> rows;
    for (const auto& golden : zreadFactoryGoldenRows())
    {
        const auto& cells = golden.cells;
        // A row with the wrong cell count is reported but still decoded. Missing cells read as
        // empty strings.
        EXPECT_EQ(cells.size(), 4) << golden.line;
        GoldenRow row;
        row.ranges = golden.ranges;
        row.className = cells[1];
        // "none" maps to zNoObjectID. Any other text goes through getIntValue, so text that is not
        // a number gives 0.
        row.viewObjectID = cells[2] == "none" ? zNoObjectID : cells[2].getIntValue();
        // Marks are matched by substring, so a cell holding both words sets both flags.
        row.ownNames = cells[3].contains("own_names");
        row.ownIds = cells[3].contains("own_ids");
        rows.push_back(row);
    }
    return rows;
}

// The ids a walk tries in one range: all of a small one, the ends and the middle of a wide one.
juce::Array<int> sampleIDs(const ZObjectIDRange& range)
{
    juce::Array<int> ids;
    // A range like 100-163 (difference 63) is walked whole, 64 ids. A range like 100-164 gives
    // only 100, 132 and 164.
    if (range.last - range.first < 64)
    {
        for (int id = range.first; id <= range.last; ++id)
            ids.add(id);
    }
    else
    {
        ids.add(range.first);
        ids.add(range.first + (range.last - range.first) / 2);
        ids.add(range.last);
    }
    return ids;
}

bool inGolden(const std::vector<GoldenRow>& rows, int id)
{
    // Both range ends count as inside.
    for (const auto& row : rows)
        for (const auto& range : row.ranges)
            if (id >= range.first && id <= range.last)
                return true;
    return false;
}
} // namespace

// The golden table itself: no id in two rows, and every view object id it names is a row.
TEST(ObjectFactoryTable, GoldenRowsAreConsistent)
{
    const auto rows = readGoldenRows();
    // The ASSERT stops the test when 300 rows or fewer come back, for example when the file is
    // missing.
    ASSERT_GT(rows.size(), 300u);

    std::vector<ZObjectIDRange> all;
    for (const auto& row : rows)
        for (const auto& range : row.ranges)
        {
            EXPECT_LE(range.first, range.last) << row.className;
            all.push_back(range);
        }
    // After sorting by first id, any overlap shows up as a range that starts at or before the
    // previous range's last id. For example, {1,5} followed by {5,9} fails at id 5.
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_GT(all[i].first, all[i - 1].last) << "id " << all[i].first << " is in two rows";

    for (const auto& row : rows)
    {
        if (row.viewObjectID != zNoObjectID)
        {
            // A named view id only has to fall inside some row, even one that is never built.
            EXPECT_TRUE(inGolden(rows, row.viewObjectID)) << row.className << " names view " << row.viewObjectID;
        }
    }
}

// Every row: a registered class builds exactly the row's class with the row's view id and marks; a
// row whose library has not registered yet is listed; the ids never built stay unbuilt.
TEST(ObjectFactoryTable, WalkEveryRow)
{
    zregisterModelTestRows();
    ZLogCapture log;
    TestContainer parent;
    juce::StringArray notRegistered;
    int built = 0;

    for (const auto& row : readGoldenRows())
    {
        // Placeholder class names mark rows without a class. Their ids must classify to the
        // matching kind and must build nothing.
        const bool neverBuilt = row.className == "(not implemented)" || row.className == "(refused)";
        const auto expectedKind = row.className == "(refused)" ? ZObjectIDKind::refused : ZObjectIDKind::notImplemented;

        for (const auto& range : row.ranges)
        {
            for (int id : sampleIDs(range))
            {
                const auto kind = zclassifyObjectID(id);
                if (neverBuilt)
                {
                    EXPECT_EQ(kind, expectedKind) << id;
                    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(id, &parent));
                    EXPECT_EQ(object, nullptr) << id;
                    continue;
                }

                // An unknown kind means the class's library has not registered the row in this
                // binary. The row is listed rather than failed.
                if (kind == ZObjectIDKind::unknown)
                {
                    notRegistered.addIfNotAlreadyThere(row.className);
                    continue;
                }
                // Any other kind stops the test, because the row lookup below needs a buildable
                // id.
                ASSERT_EQ(kind, ZObjectIDKind::buildable) << id << " " << row.className;

                ZObjectFactoryRow registered;
                ASSERT_TRUE(zfindObjectFactoryRow(id, registered));
                // Stand-ins the connectivity tests register for classes of later libraries.
                if (registered.className.startsWith("Test"))
                {
                    notRegistered.addIfNotAlreadyThere(row.className);
                    continue;
                }
                // The registered row must match the golden row field by field before the object is
                // built.
                EXPECT_EQ(registered.className, row.className) << id;
                EXPECT_EQ(registered.viewObjectID, row.viewObjectID) << id;
                EXPECT_EQ(registered.ownNames, row.ownNames) << id;
                EXPECT_EQ(registered.ownIds, row.ownIds) << id;

                // Building under the container lets the test check that the parent is set and that
                // a fresh build is not flagged as an undo copy.
                std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(id, &parent));
                ASSERT_NE(object, nullptr) << id;
                EXPECT_EQ(classNameOf(*object), row.className) << id;
                EXPECT_EQ(object->ZgetObjectID(), id);
                EXPECT_EQ(object->ZgetParent(), &parent);
                EXPECT_EQ(object->ZgetViewObjectID(), row.viewObjectID);
                EXPECT_FALSE(object->ZisUndoCopy());
                ++built;
            }
        }
    }

    // The missing classes are printed, not asserted, so waiting rows stay visible without failing
    // the test. The check that built is above 0 guards against a walk that built nothing.
    notRegistered.sort(false);
    std::cout << "[ factory ] " << built << " ids built; classes not registered yet (" << notRegistered.size()
              << "): " << notRegistered.joinIntoString(" ") << std::endl;
    EXPECT_GT(built, 0);
}

TEST(ObjectFactory, EditingAttributesAreBuiltWithNoTwin)
{
    TestContainer parent;
    // No test rows are registered here: the editing-attributes row is expected to be built without
    // them.
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(231000, &parent));
    ASSERT_NE(dynamic_cast<ZComponentEditingAttributes*>(object.get()), nullptr);
    EXPECT_EQ(object->ZgetObjectID(), 231000);
    EXPECT_EQ(object->ZgetViewObjectID(), zNoObjectID);
    EXPECT_EQ(object->ZgetDisplayOrder(), -1);
    EXPECT_EQ(object->ZgetParent(), &parent);
}

// The log lines of ids that build nothing: the not-implemented line always comes last.
TEST(ObjectFactory, IdsThatBuildNothingLogTheirLines)
{
    zregisterModelTestRows();
    const juce::String unknown = "ZBaseObject->ZcreateObject: Unknown object ID ";
    const juce::String notYet = "ZBaseObject->ZcreateObject: Not Yet Implemented object ID ";
    const juce::String processor = "ZBaseObject->ZcreateObject: Should not instantiate DSP Processor Object object ID ";

    struct Case
    {
        int id;
        juce::StringArray lines;
    };
    // Each id must log its exact lines, all at ERROR level. A line giving the cause comes first
    // when there is one, and the not-implemented line comes last. Ids inside the not-implemented
    // range, such as 0 and 2000000, log only that last line.
    const Case cases[] = {
        {9999999, {unknown + "9999999", notYet + "9999999"}},
        {0, {notYet + "0"}},
        {4095, {unknown + "4095", notYet + "4095"}},
        {8193, {unknown + "8193", notYet + "8193"}},
        {2000000, {notYet + "2000000"}},
        {3999999, {notYet + "3999999"}},
        {6000000, {unknown + "6000000", notYet + "6000000"}},
        {610005, {processor + "610005", notYet + "610005"}},
        {610019, {processor + "610019", notYet + "610019"}},
        {609999, {unknown + "609999", notYet + "609999"}},
        {-1, {unknown + "-1", notYet + "-1"}},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case keeps one id's lines out of the next.
        ZLogCapture log;
        EXPECT_EQ(ZBaseObject::ZcreateObject(c.id, nullptr), nullptr) << c.id;
        EXPECT_EQ(log.zmessages(), c.lines) << c.id;
        for (const auto& level : log.zlevels())
            EXPECT_EQ(level, "ERROR  ");
    }
}

TEST(ObjectFactory, WideRangesMapEveryIdToOneRow)
{
    // These cases probe range edges: 1999999 sits just before the not-implemented range, and
    // 2000000 and 3999999 lie inside it. 240040 is a row's last id and 240041 the first id past
    // it. 610000 is refused, while 610020 lies beyond that row.
    const std::pair<int, ZObjectIDKind> cases[] = {
        {4095, ZObjectIDKind::unknown},           {8193, ZObjectIDKind::unknown},
        {1999999, ZObjectIDKind::unknown},        {2000000, ZObjectIDKind::notImplemented},
        {3999999, ZObjectIDKind::notImplemented}, {240040, ZObjectIDKind::notImplemented},
        {240041, ZObjectIDKind::unknown},         {610000, ZObjectIDKind::refused},
        {610020, ZObjectIDKind::unknown},
    };
    // Rows of later libraries are not registered in this binary; only the factory's own kinds and
    // the gaps between rows can be told here.
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(zclassifyObjectID(id), kind) << id;
}

TEST(ObjectFactory, RowsMayNotOverlapOrLackACreator)
{
    zregisterModelTestRows();
    ZLogCapture log;
    // Overlapping the not-implemented range, a test row, or the editing attributes; empty ranges.
    EXPECT_FALSE(zaddObjectFactoryRow({{3999999, 4000000}}, {"X", zcreateObjectWithoutSource<ZComponent>}));
    EXPECT_FALSE(zaddObjectFactoryRow({{ModelTestIDs::named, ModelTestIDs::named}},
                                      {"X", zcreateObjectWithoutSource<ZComponent>}));
    EXPECT_FALSE(
        zaddObjectFactoryRow({{7200000, 7200001}, {231000, 231000}}, {"X", zcreateObjectWithoutSource<ZComponent>}));
    EXPECT_FALSE(zaddObjectFactoryRow({{7200005, 7200004}}, {"X", zcreateObjectWithoutSource<ZComponent>}));
    EXPECT_FALSE(zaddObjectFactoryRow({{7200010, 7200010}}, {"X", nullptr}));
    EXPECT_EQ(log.zmessages().size(), 5);
    // A refused row leaves no part of itself behind.
    EXPECT_EQ(zclassifyObjectID(7200000), ZObjectIDKind::unknown);
    EXPECT_EQ(zclassifyObjectID(ModelTestIDs::named), ZObjectIDKind::buildable);
}

// The factory's steps: requested id kept, parent set, initialised, then the row's view id, then
// the container's registries from the row's marks.
TEST(ObjectFactory, NewContainersGetTheRegistriesOfTheirRow)
{
    // zmakeTestObject returns null when the factory builds anything other than a TestContainer.
    auto plain = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->enableCalls, 1);
    EXPECT_TRUE(plain->namesEnabled);
    EXPECT_FALSE(plain->ids32Enabled);
    EXPECT_EQ(plain->ZgetName(), "Name"); // initialised before the registries

    auto project = zmakeTestObject<TestContainer>(ModelTestIDs::projectContainer);
    ASSERT_NE(project, nullptr);
    // The project row's second mark turns on the 32-bit id registry as well.
    EXPECT_TRUE(project->namesEnabled);
    EXPECT_TRUE(project->ids32Enabled);
}

TEST(ObjectFactory, ViewIdReplacesTheInitialisedDefault)
{
    auto model = zmakeTestObject<ZComponent>(ModelTestIDs::modelWithTwin);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->ZgetViewObjectID(), ModelTestIDs::viewObject);
    // The row's view id is set after initialisation, so initialising again brings back the
    // default, zNoObjectID.
    model->ZobjectInitialize();
    EXPECT_EQ(model->ZgetViewObjectID(), zNoObjectID);
}

TEST(ObjectFactory, OnScreenTwinIsMadeForTheModelObject)
{
    auto model = zmakeTestObject<ZComponent>(ModelTestIDs::modelWithTwin);
    TestContainer canvas;
    // The twin is built from the model's view id, with the model as its source and the canvas as
    // its parent. The caller owns the result.
    std::unique_ptr<ZBaseObject> twin(model->ZcreateGUIObject(&canvas));
    auto* view = dynamic_cast<TestViewObject*>(twin.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mirrored, model.get());
    EXPECT_EQ(view->ZgetParent(), &canvas);
    EXPECT_EQ(view->ZgetObjectID(), ModelTestIDs::viewObject);
}

TEST(ObjectFactory, NoTwinWithoutViewIdOrWhenTheViewIsNoViewObject)
{
    // No view id: the factory is not even asked (nothing logged).
    auto plain = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    {
        ZLogCapture log;
        EXPECT_EQ(plain->ZcreateGUIObject(nullptr), nullptr);
        EXPECT_TRUE(log.zmessages().isEmpty());
    }
    // A view id whose class is no view object: built, then dropped.
    auto bad = zmakeTestObject<ZComponent>(ModelTestIDs::modelWithBadTwin);
    EXPECT_EQ(bad->ZcreateGUIObject(nullptr), nullptr);
    // A view id the factory does not know.
    plain->ZsetViewObjectID(6000000);
    ZLogCapture log;
    EXPECT_EQ(plain->ZcreateGUIObject(nullptr), nullptr);
    // An unknown id logs the unknown line and the not-implemented line, as in
    // IdsThatBuildNothingLogTheirLines, which gives two messages.
    EXPECT_EQ(log.zmessages().size(), 2);
}

TEST(ObjectFactory, SourceReachesOnlyConstructorsThatTakeIt)
{
    zregisterModelTestRows();
    ZComponent source;
    // The third argument is the source handed to creators. TestViewObject's creator keeps it, so
    // mirrored equals &source, and a null source leaves mirrored null.
    std::unique_ptr<ZBaseObject> view(ZBaseObject::ZcreateObject(ModelTestIDs::viewObject, nullptr, &source));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(static_cast<TestViewObject*>(view.get())->mirrored, &source);
    std::unique_ptr<ZBaseObject> without(ZBaseObject::ZcreateObject(ModelTestIDs::viewObject, nullptr, nullptr));
    EXPECT_EQ(static_cast<TestViewObject*>(without.get())->mirrored, nullptr);
}
