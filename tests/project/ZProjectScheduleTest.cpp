/*
 * Tests the schedule container and its entries. They compile the scheduler file in two time zones
 * against golden files, write one record in local time, and check empty and failing output. They
 * also check the rule by which a type change resets the end date, change marking, defaults on
 * load, cloning, sorted views, rename and remove, and the editor the container makes.
 * ScopedTimeZone pins TZ for each test, utc builds UTC milliseconds, makeSchedule and addEntry
 * build objects through the factory, and golden keeps the reference texts.
 */
#include "ProjectDeviceTestSupport.h"
#include "ProjectTestSupport.h"

#include "foundation/text/Hashes.h"
#include "project/ZProjectScheduleComponent.h"
#include "project/ZProjectScheduleContainer.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace
{
// Local time of the schedule lines follows TZ; each test sets it and puts the old one back.
class ScopedTimeZone
{
public:
    // Saves the current TZ, if any, and sets the new one; tzset makes the C library reread TZ so
    // local-time conversions use the new zone.
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            saved = old;
        hadOld = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Puts the old value back, or removes TZ if there was none, then calls tzset again so later
    // tests see the original zone.
    ~ScopedTimeZone()
    {
        if (hadOld)
            setenv("TZ", saved.toRawUTF8(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Holds a value only when hadOld is true.
    juce::String saved;
    bool hadOld = false;
};

// Months are 1-based here and 0-based in juce::Time, hence the minus one; false marks the fields
// as UTC, so utc(2026, 7, 15, 22, 45) is 22:45 UTC on 15 July.
juce::int64 utc(int year, int month, int day, int hour, int minute)
{
    return juce::Time(year, month - 1, day, hour, minute, 0, 0, false).toMilliseconds();
}

// Registers the device rows on every call, then makes the container from the factory; the caller
// owns the result.
std::unique_ptr<ZProjectScheduleContainer> makeSchedule()
{
    zregisterProjectDeviceTestRows();
    return std::unique_ptr<ZProjectScheduleContainer>(
        dynamic_cast<ZProjectScheduleContainer*>(ZBaseObject::ZcreateObject(130017, nullptr)));
}

// Makes the entry with the schedule as its parent, sets every field, and only then adds it to the
// schedule; preset is cast to 16 bits.
ZProjectScheduleComponent* addEntry(ZProjectScheduleContainer& schedule, const juce::String& name, int preset,
                                    juce::int64 dateTime, int type, juce::int64 endDate)
{
    auto* entry = dynamic_cast<ZProjectScheduleComponent*>(ZBaseObject::ZcreateObject(78103, &schedule));
    entry->ZsetName(name);
    entry->ZsetPreset(static_cast<juce::uint16>(preset));
    entry->ZsetDateTime(dateTime);
    entry->ZsetType(type);
    entry->ZsetEndDate(endDate);
    schedule.ZaddChild(entry);
    return entry;
}

// One entry of every type; the dates cross the spring and autumn clock changes of central Europe
// and a day boundary there.
void fillEveryType(ZProjectScheduleContainer& schedule)
{
    addEntry(schedule, "Once", 3, utc(2026, 1, 4, 7, 5), 0, utc(2026, 1, 14, 7, 5));
    addEntry(schedule, "Daily", 0, utc(2026, 3, 29, 0, 30), 1, utc(2026, 4, 8, 0, 30));
    addEntry(schedule, "Weekly", 5, utc(2026, 7, 15, 22, 45), 2, utc(2026, 8, 15, 22, 45));
    addEntry(schedule, "Monthly", 199, utc(2026, 10, 25, 1, 30), 3, utc(2027, 10, 25, 1, 30));
    addEntry(schedule, "Yearly", 200, utc(2026, 12, 31, 23, 59), 4, utc(2030, 12, 31, 23, 59));
}

// Returns the golden text. When the file is missing, it writes the actual text and records a
// failure, so a new golden cannot pass unseen even though it matches this run.
juce::String golden(const juce::String& name, const juce::String& actual)
{
    const auto file = juce::File(ZPROJECT_GOLDEN_DIR).getChildFile(name);
    if (!file.existsAsFile())
    {
        file.replaceWithText(actual, false, false, nullptr); // to be checked by hand, then kept
        ADD_FAILURE() << "golden file written: " << name;
    }
    return file.loadFileAsString();
}

class ZProjectScheduleTest : public ZFreshSettingsTest
{
protected:
    juce::File schedulerFile() const { return temp.zgetChild("systemScheduler.conf"); }
};
} // namespace

TEST_F(ZProjectScheduleTest, SchedulerFileIsGoldenInEveryZone)
{
    struct Case
    {
        const char* zone;
        const char* golden;
    };
    // The second zone is a POSIX rule: standard time one hour east of UTC, and summer time from
    // the last Sunday of March until 03:00 on the last Sunday of October.
    const Case cases[] = {{"UTC0", "scheduler_utc.conf"}, {"CET-1CEST,M3.5.0,M10.5.0/3", "scheduler_cet.conf"}};
    for (const auto& testCase : cases)
    {
        ScopedTimeZone zone(testCase.zone);
        // A new schedule for each zone, built while that zone is active.
        auto schedule = makeSchedule();
        fillEveryType(*schedule);
        juce::String digest;
        int severity = 0;
        juce::String message;
        ASSERT_TRUE(schedule->ZcompileScheduler(digest, severity, message)) << testCase.zone;
        const auto written = schedulerFile().loadFileAsString();
        EXPECT_EQ(written, golden(testCase.golden, written)) << testCase.zone;
        // The digest is the MD5 of the written file as 32 hex characters; success also leaves
        // severity 0 and an empty message.
        EXPECT_EQ(digest, zgetFileMD5String(schedulerFile().getFullPathName()));
        EXPECT_EQ(digest.length(), 32);
        EXPECT_EQ(severity, 0);
        EXPECT_TRUE(message.isEmpty());
        // No temporary file is left beside it.
        EXPECT_FALSE(temp.zgetChild("temp_systemScheduler.conf").exists());
    }
}

TEST_F(ZProjectScheduleTest, LineFieldsInLocalTime)
{
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    auto schedule = makeSchedule();
    // 22:45 UTC in July is 00:45 the next day in summer time; that day is a Thursday.
    auto* entry = addEntry(*schedule, "Late", 1, utc(2026, 7, 15, 22, 45), 2, utc(2026, 8, 15, 22, 45));
    juce::MemoryOutputStream stream;
    ASSERT_TRUE(entry->ZwriteScheduleRecord(stream));
    // Every field uses local time: 22:45 UTC at UTC+2 is 00:45 on 16 July, and the end becomes 16
    // August. MONTH 7 and DAY 16 come from the local start, and DAY_OF_WEEK 4 is that Thursday.
    EXPECT_EQ(stream.toString(), "<SCHEDULE TYPE=\"Weekly\" PRESET=\"1\" START_DATE=\"2026-07-16\" "
                                 "END_DATE=\"2026-08-16\" TIME=\"00:45\" MONTH=\"7\" DAY=\"16\" DAY_OF_WEEK=\"4\">"
                                 "</SCHEDULE>\n");
}

TEST_F(ZProjectScheduleTest, EmptyScheduleWritesTheFrameOnly)
{
    auto schedule = makeSchedule();
    juce::String digest;
    int severity = 0;
    juce::String message;
    ASSERT_TRUE(schedule->ZcompileScheduler(digest, severity, message));
    // With no entries the file still holds the declaration, the root and an empty list, and
    // nothing follows the closing root tag.
    EXPECT_EQ(schedulerFile().loadFileAsString(), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n"
                                                  "<SCHEDULE_LIST>\n</SCHEDULE_LIST>\n</KORVEL>");
    // Here the digest matches the MD5 of the file's text.
    EXPECT_EQ(digest, zgetTextMD5String(schedulerFile().loadFileAsString()));
}

TEST_F(ZProjectScheduleTest, FileThatCannotBeMadeIsLoggedAndLeavesNoDigest)
{
    auto schedule = makeSchedule();
    // A directory at the file's path makes the write fail.
    schedulerFile().createDirectory(); // a folder where the file should be
    ZLogCapture log;
    // With a data folder set, the failure logs the "Cannot schedule" line and clears the digest
    // that held "old".
    zgetSystemSettings().dataFolder = temp.zgetFolder().getFullPathName();
    juce::String digest = "old";
    int severity = 0;
    juce::String message;
    EXPECT_FALSE(schedule->ZcompileScheduler(digest, severity, message));
    EXPECT_TRUE(digest.isEmpty());
    EXPECT_TRUE(log.zmessages().contains(
        "ZProjectScheduleContainer::ZcompileScheduler: Cannot schedule config files. Data NOT saved!"));

    // With an empty data folder, the failure logs the "Cannot create" line instead.
    zgetSystemSettings().dataFolder = {};
    EXPECT_FALSE(schedule->ZcompileScheduler(digest, severity, message));
    EXPECT_TRUE(log.zmessages().contains(
        "ZProjectScheduleContainer::ZcompileScheduler: Cannot create config files. Scheduler NOT saved!"));
}

TEST_F(ZProjectScheduleTest, TypeChangeRule)
{
    auto schedule = makeSchedule();
    const auto start = utc(2026, 5, 1, 12, 0);
    // From daily to one-time keeps the end date; from one-time to weekly resets the end to start
    // plus one day; setting the same type again leaves the end alone.
    auto* entry = addEntry(*schedule, "Entry", 1, start, 1, start + 10 * ZProjectScheduleComponent::dayMs);
    EXPECT_EQ(entry->ZgetEndDate(), start + 10 * ZProjectScheduleComponent::dayMs); // daily keeps its end
    ASSERT_TRUE(entry->ZsetType(0));
    EXPECT_EQ(entry->ZgetEndDate(), start + 10 * ZProjectScheduleComponent::dayMs);
    ASSERT_TRUE(entry->ZsetType(2)); // from one-time: a day after the start
    EXPECT_EQ(entry->ZgetEndDate(), start + ZProjectScheduleComponent::dayMs);
    ASSERT_TRUE(entry->ZsetType(0));
    ASSERT_TRUE(entry->ZsetType(0)); // same type: the end stays
    EXPECT_EQ(entry->ZgetEndDate(), start + ZProjectScheduleComponent::dayMs);

    ZLogCapture log;
    // After the flag is cleared, -1, 5 and 99 are refused; the type stays 0 and the entry is not
    // marked changed.
    entry->ZmarkChangedDown(false);
    for (int invalid : {-1, 5, 99})
        EXPECT_FALSE(entry->ZsetType(invalid)) << invalid;
    EXPECT_EQ(entry->ZgetType(), 0);
    EXPECT_FALSE(entry->ZisChanged());
}

TEST_F(ZProjectScheduleTest, SettersMarkTheScheduleChanged)
{
    auto schedule = makeSchedule();
    auto* entry = addEntry(*schedule, "Entry", 1, 0, 0, 0);
    // Setters on an entry mark its parent schedule changed.
    schedule->ZmarkChangedDown(false);
    entry->ZsetDateTime(5);
    EXPECT_TRUE(schedule->ZisChanged());
    schedule->ZmarkChangedDown(false);
    entry->ZsetEndDate(5);
    EXPECT_TRUE(schedule->ZisChanged());
}

TEST_F(ZProjectScheduleTest, EntryWithoutPresetKeepsOnlyItsName)
{
    auto schedule = makeSchedule();
    // The element gives a name, a date-time and type 2, but no PRESET_ID.
    ASSERT_TRUE(schedule->ZloadXML(*juce::parseXML("<SCHEDULER><SCHEDULE_OBJECT DEF_ID=\"78103\" NAME=\"Bare\" "
                                                   "DATETIME=\"5\" TYPE=\"2\"/></SCHEDULER>")));
    ASSERT_EQ(schedule->ZgetNumChildren(), 1);
    int index = 0;
    auto* entry = dynamic_cast<ZProjectScheduleComponent*>(schedule->ZgetNextChild(index));
    ASSERT_NE(entry, nullptr);
    // A missing preset reads as 200. Saving then writes none of the four attributes, yet the
    // record below still shows type 2, so the type is still held in memory.
    EXPECT_EQ(entry->ZgetPreset(), 200);
    juce::MemoryOutputStream stream;
    ASSERT_TRUE(entry->ZsaveXML(stream, true, nullptr, nullptr));
    for (const char* absent : {"PRESET_ID", "DATETIME", "END_DATE", "TYPE"})
        EXPECT_FALSE(stream.toString().contains(absent)) << absent;
    // Written like any other entry in the scheduler file.
    juce::MemoryOutputStream line;
    ASSERT_TRUE(entry->ZwriteScheduleRecord(line));
    EXPECT_TRUE(line.toString().startsWith("<SCHEDULE TYPE=\"Weekly\" PRESET=\"200\""));

    // A new entry starts now, once, with no preset number yet.
    std::unique_ptr<ZBaseObject> fresh(ZBaseObject::ZcreateObject(114001, nullptr));
    auto* made = dynamic_cast<ZProjectScheduleComponent*>(fresh.get());
    ASSERT_NE(made, nullptr);
    // An entry made fresh from the factory has preset 1000 and type 0, with its start taken from
    // the current time and its end equal to the start.
    EXPECT_EQ(made->ZgetPreset(), 1000);
    EXPECT_EQ(made->ZgetType(), 0);
    EXPECT_GT(made->ZgetDateTime(), utc(2026, 1, 1, 0, 0));
    EXPECT_EQ(made->ZgetEndDate(), made->ZgetDateTime());
}

TEST_F(ZProjectScheduleTest, TypeOutsideTheTableReadsAsOneTime)
{
    auto schedule = makeSchedule();
    ZLogCapture log(2);
    ASSERT_TRUE(schedule->ZloadXML(*juce::parseXML("<SCHEDULER><SCHEDULE_OBJECT DEF_ID=\"78103\" NAME=\"Odd\" "
                                                   "PRESET_ID=\"1\" TYPE=\"7\"/><SCHEDULE_OBJECT DEF_ID=\"78103\" "
                                                   "NAME=\"Neg\" PRESET_ID=\"1\" TYPE=\"-2\"/></SCHEDULER>")));
    juce::Array<ZProjectScheduleComponent*> entries;
    // Sorting by name is used here only to collect both entries.
    schedule->ZgetSortedSchedules(entries, true);
    ASSERT_EQ(entries.size(), 2);
    for (auto* entry : entries)
        EXPECT_EQ(entry->ZgetType(), 0) << entry->ZgetName();
    const auto messages = log.zmessages();
    const auto levels = log.zlevels();
    int warnings = 0;
    // Both out-of-range types, 7 and -2, load as type 0, and each logs one warning-level line.
    for (int i = 0; i < messages.size(); ++i)
        if (messages[i].startsWith("ZProjectScheduleComponent::ZloadXMLAttribute: Invalid schedule type"))
        {
            ++warnings;
            EXPECT_TRUE(levels[i].startsWith("WARNING")) << levels[i];
        }
    EXPECT_EQ(warnings, 2) << messages.joinIntoString("\n");
}

TEST_F(ZProjectScheduleTest, CloneCopiesTheScheduleMembers)
{
    auto schedule = makeSchedule();
    auto* entry = addEntry(*schedule, "Source", 7, 1000, 3, 2000);
    std::unique_ptr<ZBaseObject> copy(ZBaseObject::ZcreateObject(78103, nullptr));
    entry->ZobjectClone(copy.get(), 1);
    auto* target = dynamic_cast<ZProjectScheduleComponent*>(copy.get());
    // The clone copies preset, start, type and end from the source.
    EXPECT_EQ(target->ZgetPreset(), 7);
    EXPECT_EQ(target->ZgetDateTime(), 1000);
    EXPECT_EQ(target->ZgetType(), 3);
    EXPECT_EQ(target->ZgetEndDate(), 2000);
    ZLogCapture log;
    auto other = std::unique_ptr<TestChild>(new TestChild());
    // Cloning into an object that is not a schedule entry logs an error.
    entry->ZobjectClone(other.get(), 1);
    EXPECT_TRUE(log.zmessages().contains("ZProjectScheduleComponent::ZobjectClone: Invalid object type!"));
}

TEST_F(ZProjectScheduleTest, SortedViewsRenameAndRemove)
{
    auto schedule = makeSchedule();
    // Entries are added out of both name and time order, and three of them share time 200.
    auto* b = addEntry(*schedule, "Bravo", 1, 300, 0, 300);
    auto* a = addEntry(*schedule, "Alpha", 1, 100, 0, 100);
    auto* c1 = addEntry(*schedule, "Charlie", 1, 200, 0, 200);
    auto* c2 = addEntry(*schedule, "Delta", 1, 200, 0, 200);
    auto* c3 = addEntry(*schedule, "Echo", 1, 200, 0, 200);

    juce::Array<ZProjectScheduleComponent*> byName;
    schedule->ZgetSortedSchedules(byName, true);
    EXPECT_EQ(byName, juce::Array<ZProjectScheduleComponent*>({a, b, c1, c2, c3}));
    juce::Array<ZProjectScheduleComponent*> byTime;
    schedule->ZgetSortedSchedules(byTime, false);
    // Equal times keep their child order.
    EXPECT_EQ(byTime, juce::Array<ZProjectScheduleComponent*>({a, c1, c2, c3, b}));

    juce::String message;
    // Renaming an entry to its own name succeeds with no message. A name held by another entry, or
    // an empty name, is refused and the old name stays.
    EXPECT_TRUE(schedule->ZrenameSchedule(a, "Alpha", message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(schedule->ZrenameSchedule(a, "Bravo", message));
    EXPECT_EQ(message, "Schedule name has already been used. Please select a different name.");
    EXPECT_EQ(a->ZgetName(), "Alpha");
    EXPECT_FALSE(schedule->ZrenameSchedule(a, "", message));
    EXPECT_EQ(message, "Control object name cannot be empty. Please retry.");
    schedule->ZmarkChangedDown(false);
    // A successful rename marks the schedule changed and frees the old name, so
    // ZgetUniqueChildName returns it as it is.
    EXPECT_TRUE(schedule->ZrenameSchedule(a, "Zulu", message));
    EXPECT_EQ(a->ZgetName(), "Zulu");
    EXPECT_TRUE(schedule->ZisChanged());
    EXPECT_EQ(schedule->ZgetUniqueChildName("Alpha"), "Alpha"); // the old name is free again

    // An entry that is not a child of this schedule makes both rename and remove fail with
    // not-found messages.
    std::unique_ptr<ZBaseObject> foreign(ZBaseObject::ZcreateObject(78103, nullptr));
    auto* stranger = dynamic_cast<ZProjectScheduleComponent*>(foreign.get());
    EXPECT_FALSE(schedule->ZrenameSchedule(stranger, "New", message));
    EXPECT_EQ(message, "Cannot rename control object. Object NOT found.");
    EXPECT_FALSE(schedule->ZremoveSchedule(stranger, message));
    EXPECT_EQ(message, "Error deleting schedule object. Object NOT found.");
    // Removing b leaves four children.
    EXPECT_TRUE(schedule->ZremoveSchedule(b, message));
    EXPECT_EQ(schedule->ZgetNumChildren(), 4);

    auto empty = makeSchedule();
    // a belongs to another schedule, so the empty one reports it as not found.
    EXPECT_FALSE(empty->ZrenameSchedule(a, "New", message));
    EXPECT_EQ(message, "Cannot rename control object. Object NOT found.");
}

TEST_F(ZProjectScheduleTest, EditorIsTheSchedulerEditor)
{
    auto schedule = makeSchedule();
    int panelType = -1;
    juce::Array<ZBaseObject*> editors;
    // With a null parent it sets panelType to 3 and returns one editor with id 220015, shown on
    // this schedule; the test deletes that editor itself.
    ASSERT_TRUE(schedule->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_EQ(panelType, 3);
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors[0]->ZgetObjectID(), 220015);
    EXPECT_EQ(dynamic_cast<ZTestEditor*>(editors[0])->shown, schedule.get());
    delete editors[0];
}
