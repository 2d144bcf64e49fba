/*
 * Tests the ZUtility writers that append "path:value" segments to a char buffer, and
 * zgetNextMessageSegment, which reads them back. Segments are separated by ";", a message ends in
 * "\r", and a string value keeps a NUL after its text. Each writer takes the buffer, a capacity
 * and a position by reference, moves the position past what it wrote, and refuses without touching
 * anything when the segment does not fit. The final test turns on the system log in a temp folder
 * and checks for one warning line per write whose value kind does not match its target's prefix.
 */
#include "foundation/network/MessageSegments.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The string is built from an explicit length, so embedded NULs are kept.
std::string bytesOf(const std::vector<char>& buffer, int length)
{
    return std::string(buffer.data(), size_t(length));
}
} // namespace

TEST(MessageSegments, NumericSegmentsAreJoinedBySemicolons)
{
    std::vector<char> buffer(64, 'x');
    int position = 0;
    // Path 8 + ":" 1 + value 2 + "\r" 1 = 12 bytes.
    ASSERT_TRUE(ZUtility::ZaddNextNumericSegmentToBuffer(buffer.data(), 64, position, "/DSP/5/1", 8, "-3", 2));
    EXPECT_EQ(position, 12);
    EXPECT_EQ(bytesOf(buffer, position), std::string("/DSP/5/1:-3\r"));

    // Appending replaces the previous final "\r" with ";". This writer takes an integer value and
    // no capacity.
    ASSERT_TRUE(ZUtility::ZaddNumericSegmentToMessage(buffer.data(), position, "/DSP/5/2", 17));
    EXPECT_EQ(bytesOf(buffer, position), std::string("/DSP/5/1:-3;/DSP/5/2:17\r"));
}

TEST(MessageSegments, StringSegmentKeepsItsNulBeforeTheSeparator)
{
    std::vector<char> buffer(64, 'x');
    int position = 0;
    ASSERT_TRUE(ZUtility::ZaddNextStringSegmentToBuffer(buffer.data(), 64, position, "/CTL/x", 6, "abc", 3));
    ASSERT_TRUE(ZUtility::ZaddNextNumericSegmentToBuffer(buffer.data(), 64, position, "/DSP/1", 6, "7", 1));
    // 6 + 1 + 3 + 1 = 11 bytes for the string segment, then ";" where its "\r" stood, then the
    // 9-byte numeric segment: 21 in all.
    EXPECT_EQ(bytesOf(buffer, position), std::string("/CTL/x:abc\0;/DSP/1:7\r", 21));
}

TEST(MessageSegments, MessageValuesAreWrittenAsPlainDecimalText)
{
    struct Case
    {
        std::int32_t value;
        const char* expected;
    };
    // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
    // int.
    const Case cases[] = {
        {0, "/P:0\r"}, {-3, "/P:-3\r"}, {2147483647, "/P:2147483647\r"}, {-2147483647 - 1, "/P:-2147483648\r"}};
    for (const auto& c : cases)
    {
        // This writer takes no capacity, so the buffer is given the full messageCapacity.
        std::vector<char> buffer(ZUtility::messageCapacity);
        int position = 0;
        ASSERT_TRUE(ZUtility::ZaddNumericSegmentToMessage(buffer.data(), position, "/P", c.value));
        EXPECT_EQ(bytesOf(buffer, position), std::string(c.expected)) << c.value;
    }
}

// A writer that refuses leaves buffer and position as they were.
TEST(MessageSegments, WritersRefuseWhatDoesNotFit)
{
    enum Kind
    {
        stringSegment,
        numericSegment
    };
    struct Case
    {
        Kind kind;
        std::uint32_t capacity;
        int position;
        int valueLength;
        bool accepted;
    };
    // Path "/CTL/a" (6 bytes), value "hello" (up to 5 bytes); a string needs 3 more bytes, a number 2.
    const Case cases[] = {
        {stringSegment, 6 + 5 + 3, 0, 5, true},     {stringSegment, 6 + 5 + 3 - 1, 0, 5, false},
        {stringSegment, 4 + 6 + 5 + 3, 4, 5, true}, {stringSegment, 4 + 6 + 5 + 3 - 1, 4, 5, false},
        {numericSegment, 6 + 5 + 2, 0, 5, true},    {numericSegment, 6 + 5 + 2 - 1, 0, 5, false},
        {stringSegment, 1000, 0, -1, false}, // a negative count never fits
        {numericSegment, 1000, -1, 5, false},
    };
    for (const auto& c : cases)
    {
        std::vector<char> buffer(64, 'x');
        int position = c.position;
        const bool written = c.kind == stringSegment
                                 ? ZUtility::ZaddNextStringSegmentToBuffer(buffer.data(), c.capacity, position,
                                                                           "/CTL/a", 6, "hello", c.valueLength)
                                 : ZUtility::ZaddNextNumericSegmentToBuffer(buffer.data(), c.capacity, position,
                                                                            "/CTL/a", 6, "hello", c.valueLength);
        EXPECT_EQ(written, c.accepted) << c.kind << " capacity " << c.capacity;
        if (!c.accepted)
        {
            EXPECT_EQ(position, c.position);
            EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(64, 'x'));
        }
        else
        {
            // Each accepted case fills its capacity exactly, so the position ends on the capacity.
            EXPECT_EQ(std::uint32_t(position), c.capacity);
        }
    }
    int position = 0;
    // A null buffer is refused, and the position stays at 0.
    EXPECT_FALSE(ZUtility::ZaddNextStringSegmentToBuffer(nullptr, 100, position, "/CTL/a", 6, "v", 1));
    EXPECT_FALSE(ZUtility::ZaddNextNumericSegmentToBuffer(nullptr, 100, position, "/DSP/a", 6, "1", 1));
    EXPECT_EQ(position, 0);
}

TEST(MessageSegments, ReaderFindsPathValueAndNextPosition)
{
    struct Case
    {
        std::string buffer;
        int start;
        bool ok;
        std::string path;
        // An empty value is reported as length 0 with a null value pointer.
        std::string value; // empty: length 0 and null start
        int next;
    };
    const std::string twoSegments("/CTL/x:abc\0;/DSP/1:7\r", 21);
    const Case cases[] = {
        {twoSegments, 0, true, "/CTL/x", "abc", 12},
        {twoSegments, 12, true, "/DSP/1", "7", 20},
        {twoSegments, 20, false, "", "", 20}, // on the last carriage return: no more segments
        {std::string("/CTL/e:\0\r", 9), 0, true, "/CTL/e", "", 8},
        {"/DSP/1:5;/DSP/2:6\r", 0, true, "/DSP/1", "5", 9},
        {"/DSP/1:\r", 0, true, "/DSP/1", "", 7},
        {";/DSP/1:5\r", 0, false, "", "", 0},
        {"\r/DSP/1:5\r", 0, false, "", "", 0},
        {"/DSP/1", 0, false, "", "", 0},      // no ":" before the end
        {"/DSP;1:5\r", 0, false, "", "", 0},  // ";" before the ":"
        {"/DSP\r1:5\r", 0, false, "", "", 0}, // carriage return before the ":"
        {"/DSP/1:5", 0, false, "", "", 0},    // a number needs its terminator
        {"/DSP/1:5\r", 9, false, "", "", 9},  // position at the end
        // Numeric text under a /CTL path reads as a string: up to the buffer's last byte.
        {"/CTL/n:12\r", 0, true, "/CTL/n", "12", 10},
        {std::string("/CTLX/n:ab\0\r", 12), 0, true, "/CTLX/n", "ab", 11},
        {std::string("/D_B/1:v\0\r", 10), 0, true, "/D_B/1", "v", 9},
    };
    for (const auto& c : cases)
    {
        int position = c.start;
        // The outputs start as a non-null pointer and -1 lengths, so the checks can see that a
        // failed read resets them to null and 0.
        const char* path = reinterpret_cast<const char*>(1);
        const char* value = reinterpret_cast<const char*>(1);
        int pathLength = -1;
        int valueLength = -1;
        const bool ok = zgetNextMessageSegment(c.buffer.data(), int(c.buffer.size()), position, path, pathLength, value,
                                               valueLength);
        SCOPED_TRACE(c.buffer.substr(size_t(c.start)));
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(position, c.next);
        if (!c.ok)
        {
            EXPECT_EQ(path, nullptr);
            EXPECT_EQ(value, nullptr);
            EXPECT_EQ(pathLength, 0);
            EXPECT_EQ(valueLength, 0);
            continue;
        }
        EXPECT_EQ(std::string(path, size_t(pathLength)), c.path);
        EXPECT_EQ(valueLength, int(c.value.size()));
        if (c.value.empty())
            EXPECT_EQ(value, nullptr);
        else
            EXPECT_EQ(std::string(value, size_t(valueLength)), c.value);
    }
    int position = 0;
    const char* path = nullptr;
    const char* value = nullptr;
    int pathLength = 0;
    int valueLength = 0;
    // A null buffer is refused.
    EXPECT_FALSE(zgetNextMessageSegment(nullptr, 10, position, path, pathLength, value, valueLength));
}

TEST(MessageSegments, WrittenSegmentsReadBack)
{
    std::vector<char> buffer(256);
    int position = 0;
    ASSERT_TRUE(ZUtility::ZaddNextStringSegmentToBuffer(buffer.data(), 256, position, "/CTL/name", 9, "Room 1", 6));
    ASSERT_TRUE(ZUtility::ZaddNumericSegmentToMessage(buffer.data(), position, "/DSP/3/4", -120));
    // An empty string value reads back with a null pointer, which the loop turns into "".
    ASSERT_TRUE(ZUtility::ZaddNextStringSegmentToBuffer(buffer.data(), 256, position, "/D_B/9", 6, "", 0));
    ASSERT_TRUE(ZUtility::ZaddNumericSegmentToMessage(buffer.data(), position, "/DSP/3/5", 1));
    const int end = position;

    std::vector<std::pair<std::string, std::string>> read;
    int at = 0;
    const char* path = nullptr;
    const char* value = nullptr;
    int pathLength = 0;
    int valueLength = 0;
    while (zgetNextMessageSegment(buffer.data(), end, at, path, pathLength, value, valueLength))
        read.emplace_back(std::string(path, size_t(pathLength)), value ? std::string(value, size_t(valueLength)) : "");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/CTL/name", "Room 1"}, {"/DSP/3/4", "-120"}, {"/D_B/9", ""}, {"/DSP/3/5", "1"}};
    EXPECT_EQ(read, expected);
    // Reading stops on the final "\r", one byte before the end.
    EXPECT_EQ(at, end - 1);
}

// A value written to a target of the other kind still goes out, with one warning line in the log.
TEST(MessageSegments, MismatchedTargetKindIsWrittenWithAWarning)
{
    // The warnings go to the system log. The log file is forgotten before and after, so this test
    // writes a fresh file and leaves nothing cached for later tests.
    ZTempFolder temp;
    auto& settings = zgetSystemSettings();
    settings.dataFolder = temp.zgetFolder().getFullPathName();
    settings.logToFile = true;
    zforgetSystemLogFile();

    std::vector<char> buffer(64);
    int position = 0;
    // A string value for a /DSP path is logged with the writer's name. A number for /CTL is logged
    // without it. A string for /D_B matches its kind, so it adds no line.
    ASSERT_TRUE(ZUtility::ZaddNextStringSegmentToBuffer(buffer.data(), 64, position, "/DSP/1", 6, "x", 1));
    ASSERT_TRUE(ZUtility::ZaddNextNumericSegmentToBuffer(buffer.data(), 64, position, "/CTL/1", 6, "5", 1));
    ASSERT_TRUE(ZUtility::ZaddNextStringSegmentToBuffer(buffer.data(), 64, position, "/D_B/1", 6, "y", 1));

    // The log is read before logging is turned off and the file is forgotten.
    const juce::String log = temp.zgetChild("QuentaSystem.log").loadFileAsString();
    settings.logToFile = false;
    settings.dataFolder = {};
    zforgetSystemLogFile();

    EXPECT_TRUE(log.contains("* ZUtility::ZaddNextStringSegmentToBuffer: Detected writing non CTL and D_B target as "
                             "string. Warning this can cause error !!!!\r\n"));
    EXPECT_TRUE(log.contains("* Detected writing numeric data to CTL and D_B target. Warning this can cause error !!!!"));
    // Exactly two lines are expected: one for each mismatched write.
    EXPECT_EQ(juce::StringArray::fromLines(log.trimEnd()).size(), 2);
}
