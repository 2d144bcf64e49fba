/*
 * Table-driven checks of the frame scanners, one per framing kind. Each case gives the received
 * bytes, plus any start and stop bytes. It also gives the status the scanner should return and how
 * many bytes it should consume. For a found message it adds where the message starts and how long
 * it is. The scan helper sends each case to its scanner, and the parameterised test compares the
 * result field by field.
 */
#include "net/framing/FrameScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

// One scan to check: `kind` picks the scanner, and the last four fields are the expected result.
struct Case
{
    const char* name;
    int kind; // 0 main family, 1 stop, 2 start-stop, 3 lines, 4 earlier family
    Bytes input;
    Bytes start;
    Bytes stop;
    ZFrameScan::Status status;
    int messageStart;
    int length;
    int consumed;
};

// Any kind not listed, in practice 2, goes to the start-stop scanner. The limits 8, 8 and 64 are
// what the overlong cases are measured against.
ZFrameScan scan(const Case& c)
{
    const int size = static_cast<int>(c.input.size());
    switch (c.kind)
    {
    case 0:
        return zscanQuentaFrame(c.input.data(), size, 8);
    case 1:
        return zscanStopFrame(c.input.data(), size, c.stop.data(), static_cast<int>(c.stop.size()));
    case 3:
        return zscanLineFrame(c.input.data(), size, 8);
    case 4:
        return zscanOstrelFrame(c.input.data(), size, 64);
    default:
        return zscanStartStopFrame(c.input.data(), size, c.start.data(), static_cast<int>(c.start.size()),
                                   c.stop.data(), static_cast<int>(c.stop.size()));
    }
}

// `consumed` is checked for every status, but `messageStart` and `length` only for `message`, so
// those two numbers are not checked in the `needMore` and `bad` rows. In "quenta overlong resumes
// at next ESC" the first frame runs past 8 bytes, and consuming 9 stops just before the second ESC
// at index 9. In "stop of two bytes ends after its last", consumed 3 covers the two-byte stop at
// indices 1 and 2. In "start-stop no start keeps a cut start", consuming 2 keeps the trailing
// byte, which could be the first of the two start bytes.
const std::vector<Case> cases = {
    // Leading bytes belong to no message; the first ESC..CR is the message.
    {"quenta two in one read",
     0,
     {0x41, 0x42, 0x43, 0x1B, 0x4F, 0x6B, 0x0D, 0x1B, 0x47, 0x65, 0x74, 0x0D},
     {},
     {},
     ZFrameScan::message,
     3,
     4,
     7},
    {"quenta no ESC", 0, {0x41, 0x0D}, {}, {}, ZFrameScan::needMore, 0, 0, 2},
    {"quenta cut short", 0, {0x41, 0x1B, 0x4F}, {}, {}, ZFrameScan::needMore, 0, 0, 1},
    {"quenta overlong resumes at next ESC",
     0,
     {0x1B, 1, 2, 3, 4, 5, 6, 7, 8, 0x1B, 9},
     {},
     {},
     ZFrameScan::bad,
     0,
     11,
     9},
    {"quenta overlong without next ESC", 0, {0x1B, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {}, ZFrameScan::bad, 0, 10, 10},
    {"quenta empty", 0, {}, {}, {}, ZFrameScan::needMore, 0, 0, 0},
    {"stop first of two", 1, {0x41, 0x42, 0x0D, 0x43, 0x44, 0x0D}, {}, {0x0D}, ZFrameScan::message, 0, 3, 3},
    {"stop not yet", 1, {0x41, 0x42}, {}, {0x0D}, ZFrameScan::needMore, 0, 0, 0},
    {"stop of two bytes ends after its last",
     1,
     {0x41, 0x0D, 0x0A, 0x42},
     {},
     {0x0D, 0x0A},
     ZFrameScan::message,
     0,
     3,
     3},
    {"stop none configured", 1, {0x41, 0x42}, {}, {}, ZFrameScan::needMore, 0, 0, 2},
    {"start-stop leading bytes dropped",
     2,
     {0x78, 0x78, 0x7E, 0x61, 0x62, 0x0A},
     {0x7E},
     {0x0A},
     ZFrameScan::message,
     2,
     4,
     6},
    {"start-stop stray stop before start",
     2,
     {0x0A, 0x78, 0x78, 0x7E, 0x61, 0x62, 0x0A},
     {0x7E},
     {0x0A},
     ZFrameScan::message,
     3,
     4,
     7},
    {"start-stop no start keeps a cut start",
     2,
     {0x61, 0x62, 0x7E},
     {0x7E, 0x7F},
     {0x0A},
     ZFrameScan::needMore,
     0,
     0,
     2},
    {"line after leading CRs", 3, {0x0D, 0x0D, 0x41, 0x42, 0x43, 0x44, 0x0D}, {}, {}, ZFrameScan::message, 2, 5, 7},
    {"line only CRs", 3, {0x0D, 0x0D}, {}, {}, ZFrameScan::needMore, 0, 0, 2},
    {"line waits for CR", 3, {0x0D, 0x41}, {}, {}, ZFrameScan::needMore, 0, 0, 1},
    {"line overlong", 3, {0x41, 1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, ZFrameScan::bad, 0, 9, 9},
    {"earlier frame", 4, {0x04, 0x00, 0x04, 0x11, 0x22, 0x05, 0x04}, {}, {}, ZFrameScan::message, 0, 6, 6},
    {"earlier frame cut short", 4, {0x04, 0x00, 0x04, 0x11}, {}, {}, ZFrameScan::needMore, 0, 0, 0},
    {"earlier frame without end byte", 4, {0x04, 0x00, 0x02, 0x11, 0x22, 0x04}, {}, {}, ZFrameScan::bad, 0, 6, 6},
    {"earlier frame after stray bytes", 4, {0x41, 0x42, 0x04, 0x00}, {}, {}, ZFrameScan::bad, 0, 2, 2},
    {"earlier frame longer than allowed", 4, {0x04, 0x01, 0x00, 0x00}, {}, {}, ZFrameScan::bad, 0, 4, 4},
    {"earlier frame extended length",
     4,
     {0x04, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x19, 0, 0x05},
     {},
     {},
     ZFrameScan::message,
     0,
     27,
     27},
    {"start-stop waits for stop", 2, {0x61, 0x7E, 0x62}, {0x7E}, {0x0A}, ZFrameScan::needMore, 0, 0, 1},
};

// Empty fixture, needed only so TEST_P can take a `Case` parameter.
class FrameScanTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(FrameScanTest, AnswersAndConsumes)
{
    const Case& c = GetParam();
    const ZFrameScan result = scan(c);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.consumed, c.consumed);
    // Start and length mean something only when a message was found.
    if (c.status == ZFrameScan::message)
    {
        EXPECT_EQ(result.start, c.messageStart);
        EXPECT_EQ(result.length, c.length);
    }
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// becomes an underscore. Case names must stay distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Framings, FrameScanTest, ::testing::ValuesIn(cases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (auto& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });
} // namespace
