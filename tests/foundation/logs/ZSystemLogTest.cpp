/*
 * Exercises three file writers that all rest on global state: the system log, the message trace
 * capture and the heartbeat monitor log. The fixture points the data folder at a fresh temp
 * folder, turns file logging on, sets the threshold to ERROR and forgets any cached log file, so
 * each test begins a new file. TearDown undoes all of this and stops the trace and the heartbeat
 * monitor, so no test carries state into the next. Each check reads the raw bytes, splits them at
 * CR LF, and usually compares the text after the 23-character time stamp.
 */
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

namespace
{
// Date, time and milliseconds: 10 + 1 + 12 = 23 characters. Several tests cut that many characters
// off the front of a line before comparing the rest.
const std::string stampPattern = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3})";

// The file is read as raw bytes, so the CR LF pairs reach linesOf exactly as written.
std::string readBytes(const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData(data);
    return data.toString().toStdString();
}

// The entries of a log split at CR LF; a final empty piece after the last line end is dropped.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // For example, "a\r\nb\r\n" gives {"a", "b"}, "a\r\nb" gives the same, and an empty text gives
    // no lines.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

class ZSystemLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& settings = zgetSystemSettings();
        settings.dataFolder = temp.zgetFolder().getFullPathName();
        settings.logToFile = true;
        zsetLogThreshold(ZLOG_ERROR);
        // Forgetting the cached file makes the next write behave like the first write of a run,
        // which replaces any older content.
        zforgetSystemLogFile();
    }

    void TearDown() override
    {
        auto& settings = zgetSystemSettings();
        settings.logToFile = false;
        settings.dataFolder = {};
        zsetLogThreshold(ZLOG_ERROR);
        zforgetSystemLogFile();
        // Tests start the trace and the heartbeat monitor, and both stay global, so they are
        // stopped here whether the test passed or failed.
        zstopMessageTrace();
        zstopHeartbeatMonitor();
    }

    juce::File logFile() const { return temp.zgetChild("QuentaSystem.log"); }

    ZTempFolder temp;
};
} // namespace

TEST_F(ZSystemLogTest, TimeStampHasItsFixedShape)
{
    const std::string stamp = zgetTimeStampString().toStdString();
    // The stamp always has 23 characters, because the zero-padded fields and the three millisecond
    // digits fix its width.
    EXPECT_EQ(stamp.size(), 23u);
    EXPECT_TRUE(std::regex_match(stamp, std::regex(stampPattern))) << stamp;
}

TEST_F(ZSystemLogTest, WritesTheLineFormatWithCarriageReturns)
{
    zwriteSystemLog(ZLOG_ERROR, "ZThing::zdo: failed. Abort!");
    // A newline inside the text comes out as CR LF, and the continuation line carries no stamp or
    // level.
    zwriteSystemLog(ZLOG_ERROR, juce::String("ZThing::zdo: two\nlines"));
    const std::string text = readBytes(logFile());
    // The level name is padded to seven characters between " *" and "* ".
    EXPECT_TRUE(std::regex_match(text, std::regex(stampPattern + R"( \*ERROR  \* ZThing::zdo: failed\. Abort!\r\n)" +
                                                  stampPattern + R"( \*ERROR  \* ZThing::zdo: two\r\nlines\r\n)")))
        << text;
}

TEST_F(ZSystemLogTest, WritesALineOnlyAtOrBelowTheThreshold)
{
    struct Case
    {
        int threshold;
        int level;
        const char* name; // written with this level name, or null when not written
    };
    // Level names run 0 NONE, 1 ERROR, 2 WARNING, 3 INFO, 4 DEBUG. A line is written when its
    // level is at or below the threshold: threshold 3 with level 2 writes WARNING, while threshold
    // 1 with level 2 writes nothing. The cases also show that thresholds 5 and -1 let no line
    // through, not even level 0.
    const Case cases[] =
        {
            {1, 1, "ERROR  "}, {1, 2, nullptr},   {0, 1, nullptr},    {0, 0, "NONE   "},
            {4, 4, "DEBUG  "}, {4, 3, "INFO   "}, {3, 2, "WARNING"},  {5, 0, nullptr},
            {5, 1, nullptr},   {-1, 0, nullptr},  {2, -7, "NONE   "}, // a level below 0 is taken as 0
            {4, 9, nullptr}, // a level above 5 is taken as 5, which no threshold below 5 passes
        };
    for (const auto& c : cases)
    {
        // Each case deletes and forgets the file, so what is read back is this case's line alone.
        zforgetSystemLogFile();
        logFile().deleteFile();
        zsetLogThreshold(c.threshold);
        zwriteSystemLog(c.level, "ZTest::zcase: text");
        const std::string text = readBytes(logFile());
        if (c.name == nullptr)
        {
            EXPECT_TRUE(text.empty()) << c.threshold << "/" << c.level << ": " << text;
            continue;
        }
        EXPECT_NE(text.find(std::string(" *") + c.name + "* ZTest::zcase: text\r\n"), std::string::npos)
            << c.threshold << "/" << c.level << ": " << text;
    }
}

TEST_F(ZSystemLogTest, WritesNothingWhileLoggingToFileIsOff)
{
    // With logToFile off, no file is created at all, even with the threshold raised to DEBUG.
    zgetSystemSettings().logToFile = false;
    zsetLogThreshold(ZLOG_DEBUG);
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zoff: not written");
    EXPECT_FALSE(logFile().exists());
}

TEST_F(ZSystemLogTest, TheFirstLineOfARunStartsTheFileAfresh)
{
    // A file left by an earlier run is kept while nothing is written. The first real line replaces
    // it, so only the two new lines remain.
    logFile().replaceWithText("previous run\r\n");
    zgetSystemSettings().logToFile = false;
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zrun: not written");
    EXPECT_EQ(readBytes(logFile()), "previous run\r\n"); // a run that writes nothing keeps it

    zgetSystemSettings().logToFile = true;
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zrun: first");
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zrun: second");
    const auto lines = linesOf(readBytes(logFile()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("first"), std::string::npos);

    // Switching logging off and on again keeps appending to the same file.
    zgetSystemSettings().logToFile = false;
    // Switching logToFile off and on does not count as a new run, so the third line is appended.
    zgetSystemSettings().logToFile = true;
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zrun: third");
    EXPECT_EQ(linesOf(readBytes(logFile())).size(), 3u);
}

TEST_F(ZSystemLogTest, WaitsForTheDataFolderBeforeMakingTheFile)
{
    // Without a data folder the line is dropped, not held back, so only the line written after the
    // folder is set appears.
    zgetSystemSettings().dataFolder = {};
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zearly: lost");
    zgetSystemSettings().dataFolder = temp.zgetFolder().getFullPathName();
    zwriteSystemLog(ZLOG_ERROR, "ZTest::zlater: kept");
    const auto lines = linesOf(readBytes(logFile()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kept"), std::string::npos);
}

TEST_F(ZSystemLogTest, LinesFromManyThreadsAreAllKeptWhole)
{
    // 8 × 200 = 1600 lines. Every line must match the full pattern, and the set must end up with
    // 1600 distinct t/i pairs, so no line may be lost, split or mixed with another.
    constexpr int threadCount = 8, linesPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < linesPerThread; ++i)
                    zwriteSystemLog(ZLOG_ERROR, "ZTest::zthread: " + juce::String(t) + "/" + juce::String(i));
            });
    for (auto& thread : threads)
        thread.join();

    const auto lines = linesOf(readBytes(logFile()));
    ASSERT_EQ(lines.size(), static_cast<size_t>(threadCount * linesPerThread));
    std::set<std::string> seen;
    const std::regex line(stampPattern + R"( \*ERROR  \* ZTest::zthread: (\d+/\d+))");
    for (const auto& text : lines)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        seen.insert(match[1]);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(threadCount * linesPerThread));
}

namespace
{
// Builds the expected hex for one trace row. A full row joins its bytes with single spaces and has
// no trailing space. A partial row puts a space after every byte, so bytes 0xfa and 0x01 give "fa
// 01 ".
std::string hexRow(const std::vector<juce::uint8>& bytes, size_t from, size_t count, bool trailingSpaces)
{
    std::string row;
    // Two hex digits and the terminating NUL fit in four bytes.
    char hex[4];
    for (size_t i = 0; i < count; ++i)
    {
        std::snprintf(hex, sizeof(hex), "%02x", bytes[from + i]);
        if (!trailingSpaces && i > 0)
            row += ' ';
        row += hex;
        if (trailingSpaces)
            row += ' ';
    }
    return row;
}

std::vector<juce::uint8> message(size_t length)
{
    std::vector<juce::uint8> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<juce::uint8>(i * 7 + 250);
    return bytes;
}
} // namespace

TEST_F(ZSystemLogTest, CaptureWritesRowsOfFortyBytes)
{
    const juce::File file = temp.zgetChild("capture/trace.txt");
    const std::string indent(77, ' ');
    struct Case
    {
        size_t length;
        int rows;
    };
    // Rows are 40 bytes each. 100 bytes give 40 + 40 + 20, so 3 rows. 80 gives 2, 41 gives 2 (40 +
    // 1), 40 gives 1 and 3 gives 1.
    for (const Case c : {Case{100, 3}, Case{80, 2}, Case{41, 2}, Case{40, 1}, Case{3, 1}})
    {
        // Starting the trace creates the file at once. Because the file and the counter restart
        // with each start, every case expects entry number 1.
        zstartMessageTrace(file.getFullPathName());
        EXPECT_TRUE(file.existsAsFile());
        const auto bytes = message(c.length);
        zwriteMessageTrace("192.168.1.5", 19150, 0, bytes.data(), static_cast<juce::uint32>(bytes.size()));
        const auto lines = linesOf(readBytes(file));
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.rows)) << c.length;

        const std::string header = "->[       1]Send     192.168.1.5: 19150 [" +
                                   juce::String(c.length).paddedLeft(' ', 10).toStdString() + "] ";
        EXPECT_TRUE(std::regex_match(lines[0].substr(0, 23), std::regex(stampPattern)));
        const size_t fullRows = c.length / 40;
        for (int row = 0; row < c.rows; ++row)
        {
            const size_t from = static_cast<size_t>(row) * 40;
            // For 80 bytes both rows are full and end without a space. For 41 bytes the second row
            // holds one byte followed by a space.
            const bool full = static_cast<size_t>(row) < fullRows;
            const std::string hex = hexRow(bytes, from, full ? 40 : c.length - from, !full);
            const std::string expected = row == 0 ? header + hex : indent + hex;
            // Only the first line of an entry carries a stamp, so it is compared from character 23
            // on. Later rows are compared whole, indent included.
            EXPECT_EQ(row == 0 ? lines[0].substr(23) : lines[static_cast<size_t>(row)], expected)
                << c.length << " row " << row;
        }
        zstopMessageTrace();
    }
}

TEST_F(ZSystemLogTest, CaptureHeadersByKindWithARunningCounter)
{
    const juce::File file = temp.zgetChild("trace.txt");
    zstartMessageTrace(file.getFullPathName());
    const juce::uint8 byte = 0xab;
    // Kind 0 writes Send, 1 Re-S, 2 Recv (with an extra ":" after the port) and 3 Igno. Kind 7
    // writes only its bytes, yet it still uses up number 5, so the next header shows 6.
    zwriteMessageTrace("10.0.0.1", 1500, 0, &byte, 1);
    zwriteMessageTrace("10.0.0.1", 1500, 1, &byte, 1);
    zwriteMessageTrace("10.0.0.1", 1500, 2, &byte, 1);
    zwriteMessageTrace("10.0.0.1", 1500, 3, &byte, 1);
    zwriteMessageTrace("10.0.0.1", 1500, 7, &byte, 1);
    // A message with no bytes still gets a header showing length 0 and ends its line.
    zwriteMessageTrace("10.0.0.1", 1500, 0, nullptr, 0);
    zwriteMessageTrace("10.0.0.1", 1500, 0, &byte, 1);
    const auto lines = linesOf(readBytes(file));
    ASSERT_EQ(lines.size(), 7u);
    const char* expected[] = {
        "->[       1]Send        10.0.0.1:  1500 [         1] ab ",
        "->[       2]Re-S        10.0.0.1:  1500 [         1] ab ",
        "->[       3]Recv        10.0.0.1:  1500: [         1] ab ",
        "->[       4]Igno        10.0.0.1:  1500 [         1] ab ",
        "ab ",                                                   // unknown kind: no header
        "->[       6]Send        10.0.0.1:  1500 [         0] ", // an empty message still ends its line
        "->[       7]Send        10.0.0.1:  1500 [         1] ab ",
    };
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(lines[i].substr(23), expected[i]) << i;

    // A peer given by a long name is written whole.
    const juce::String longName = juce::String::repeatedString("device-name.", 20);
    // The name has 12 × 20 = 240 characters, well past the 16-character field that short addresses
    // are padded to, and it is written without being cut.
    zwriteMessageTrace(longName, 80, 2, &byte, 1);
    EXPECT_EQ(linesOf(readBytes(file)).back().substr(23),
              "->[       8]Recv " + longName.toStdString() + ":    80: [         1] ab ");

    // Stopping and starting again restarts the numbering on a fresh file.
    zstopMessageTrace();
    // Writes made after a stop are ignored, so the file still has 8 lines. Starting again on the
    // same path replaces the file and begins counting at 1.
    zwriteMessageTrace("10.0.0.1", 1500, 0, &byte, 1);
    EXPECT_EQ(linesOf(readBytes(file)).size(), 8u);
    zstartMessageTrace(file.getFullPathName());
    zwriteMessageTrace("10.0.0.1", 1500, 0, &byte, 1);
    const auto restarted = linesOf(readBytes(file));
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_EQ(restarted[0].substr(23, 12), "->[       1]");
}

TEST_F(ZSystemLogTest, CaptureEntriesFromManyThreadsStayWholeAndNumbered)
{
    const juce::File file = temp.zgetChild("trace.txt");
    zstartMessageTrace(file.getFullPathName());
    constexpr int threadCount = 8, messagesPerThread = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < messagesPerThread; ++i)
                {
                    // Lengths range from 1 to 120, so an entry takes 1 to 3 rows, and t % 4 makes
                    // the threads cover all four header kinds.
                    const auto bytes = message(static_cast<size_t>(1 + (t * 37 + i * 11) % 120));
                    zwriteMessageTrace("10.0.0." + juce::String(t), 19150 + t, t % 4, bytes.data(),
                                       static_cast<juce::uint32>(bytes.size()));
                }
            });
    for (auto& thread : threads)
        thread.join();
    zstopMessageTrace();

    // Every entry: a header line with its number and length, then one line per further row of 40.
    const std::regex header(stampPattern +
                            R"(->\[ *(\d+)\](Send|Re-S|Recv|Igno) +10\.0\.0\.\d: +\d+:? \[ *(\d+)\] .*)");
    const auto lines = linesOf(readBytes(file));
    std::set<int> numbers;
    for (size_t i = 0; i < lines.size();)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, header)) << lines[i];
        numbers.insert(std::stoi(match[1]));
        const int length = std::stoi(match[3]);
        // Rows are the length rounded up to multiples of 40: 1 gives 1, 40 gives 1, 41 gives 2 and
        // 120 gives 3. Stepping i by rows fails if another entry's line lands between a header and
        // its continuation rows.
        const size_t rows = static_cast<size_t>((length + 39) / 40);
        for (size_t row = 1; row < rows; ++row)
            ASSERT_EQ(lines[i + row].substr(0, 77), std::string(77, ' ')) << "entry " << match[1];
        i += rows;
    }
    // 800 distinct numbers from 1 to 800 mean each write got its own counter value, with no
    // repeats and no gaps.
    EXPECT_EQ(numbers.size(), static_cast<size_t>(threadCount * messagesPerThread));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), threadCount * messagesPerThread);
}

TEST_F(ZSystemLogTest, HeartbeatMonitorWritesStatusLines)
{
    const juce::File first = temp.zgetChild("heartbeat1.txt");
    const juce::File second = temp.zgetChild("heartbeat2.txt");
    // Before any start, status writes are ignored and no file is touched.
    zwriteDeviceStatusLog(0, "Idle", "00-11-22-33-44-55", "10.0.0.9"); // not running: nothing
    zstartHeartbeatMonitorLog(first.getFullPathName());
    // Status 0 writes ONLINE, 1 OFFLINE and 2 MISSED, padded to seven characters. Code 5 writes
    // the device text with no stamp and no status.
    zwriteDeviceStatusLog(0, "Lobby DSP", "00-11-22-33-44-55", "10.0.0.9");
    zwriteDeviceStatusLog(1, "Lobby DSP", "00-11-22-33-44-55", "10.0.0.9");
    zwriteDeviceStatusLog(2, "Lobby DSP", "00-11-22-33-44-55", "10.0.0.9");
    zwriteDeviceStatusLog(5, "Odd", "00-11-22-33-44-55", "10.0.0.9");
    // Starting again switches files without a stop line in the first.
    zstartHeartbeatMonitorLog(second.getFullPathName());
    zstopHeartbeatMonitor();
    zwriteDeviceStatusLog(0, "Late", "00-11-22-33-44-55", "10.0.0.9");

    const auto lines = linesOf(readBytes(first));
    // The first file holds the start line, an empty line, three status lines and the bare line for
    // code 5. Switching files writes no stop line into it.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(23), " Starting heartbeat monitor");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].substr(23), " ONLINE  Lobby DSP - 00-11-22-33-44-55 10.0.0.9");
    EXPECT_EQ(lines[3].substr(23), " OFFLINE Lobby DSP - 00-11-22-33-44-55 10.0.0.9");
    EXPECT_EQ(lines[4].substr(23), " MISSED  Lobby DSP - 00-11-22-33-44-55 10.0.0.9");
    EXPECT_EQ(lines[5], "Odd - 00-11-22-33-44-55 10.0.0.9");
    EXPECT_TRUE(std::regex_match(lines[2].substr(0, 23), std::regex(stampPattern)));

    const auto secondLines = linesOf(readBytes(second));
    // The second file holds start, empty, stop, empty. The status write after the stop does not
    // reach it.
    ASSERT_EQ(secondLines.size(), 4u);
    EXPECT_EQ(secondLines[0].substr(23), " Starting heartbeat monitor");
    EXPECT_EQ(secondLines[2].substr(23), " Stopping heartbeat monitor");
    EXPECT_EQ(secondLines[3], "");
}

TEST_F(ZSystemLogTest, HeartbeatEntriesFromManyThreadsWhileTheFileIsSwitched)
{
    const juce::File first = temp.zgetChild("beat1.txt");
    const juce::File second = temp.zgetChild("beat2.txt");
    zstartHeartbeatMonitorLog(first.getFullPathName());
    std::atomic<bool> running{true};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back(
            [t, &running]
            {
                // Each thread keeps writing while the files are switched, and writes at least 50
                // entries even if switching ends first.
                for (int i = 0; running.load() || i < 50; ++i)
                    zwriteDeviceStatusLog(i % 3, "Device " + juce::String(t), "00-00-00-00-00-0" + juce::String(t),
                                          "10.0.0." + juce::String(i % 250));
            });
    // Start and stop replace the file object while entries are being written.
    for (int round = 0; round < 20; ++round)
    {
        zstartHeartbeatMonitorLog((round % 2 == 0 ? second : first).getFullPathName());
        zstopHeartbeatMonitor();
        zstartHeartbeatMonitorLog(first.getFullPathName());
    }
    running = false;
    for (auto& thread : threads)
        thread.join();
    zstopHeartbeatMonitor();

    // Every line of both files is checked against the whole-entry shapes, so a line torn by a
    // concurrent write or a file switch fails the test.
    const std::regex entry(
        stampPattern +
        R"(( (ONLINE |OFFLINE|MISSED ) Device \d - 00-00-00-00-00-0\d 10\.0\.0\.\d+| Starting heartbeat monitor| Stopping heartbeat monitor)|)");
    for (const auto& file : {first, second})
        for (const auto& line : linesOf(readBytes(file)))
            ASSERT_TRUE(std::regex_match(line, entry)) << line;
}
