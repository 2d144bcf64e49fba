/*
 * Drives ZSerialPortInputStream and ZSerialPortOutputStream over a pseudo-terminal pair: the port
 * opens the terminal side, and the test plays the device. The input stream's thread fills a buffer
 * that read and readNextLine take from, and getTotalLength reports how much is still buffered. The
 * tests run the message loop until that count reaches the expected value. The output stream sends
 * in pieces of 128 bytes. Closing the port ends both threads.
 */
#include "net/serial/ZSerialPort.h"
#include "net/serial/ZSerialPortInputStream.h"
#include "net/serial/ZSerialPortOutputStream.h"

#include "serial/PtyPair.h"
#include "support/ZLogCapture.h"
#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
constexpr int bound = 5000; // generous: nothing here should come near it

// Counts change callbacks, so the test can check which notify modes send them.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++changes; }
    std::atomic<int> changes{0};
};

class SerialStreams : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(port.ZisOpen()); }

    // Declared before port, and members are built in declaration order, so line.path exists when
    // the port opens it.
    PtyPair line;
    ZSerialPort port{line.path, ZSerialPortConfig{}};
};
} // namespace

TEST_F(SerialStreams, ReadTakesWhatArrivedAndNeverBlocks)
{
    ZSerialPortInputStream input(&port);
    char bytes[16];
    // With nothing sent, read returns 0 at once; position -1 and a failing setPosition show the
    // stream cannot seek.
    EXPECT_EQ(input.read(bytes, sizeof(bytes)), 0);
    EXPECT_TRUE(input.isExhausted());
    EXPECT_EQ(input.getPosition(), -1);
    EXPECT_FALSE(input.setPosition(0));

    // A zero byte and a high byte sit inside the data, and both must come through unchanged.
    line.zsend(std::string("ab\0\xff"
                           "cd",
                           6));
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return input.getTotalLength() == 6; }, bound));
    EXPECT_EQ(input.read(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), std::string("ab\0\xff", 4));
    // After reading 4 of the 6 bytes, 2 are still buffered.
    EXPECT_EQ(input.getTotalLength(), 2);
    EXPECT_EQ(input.read(bytes, sizeof(bytes)), 2);
    EXPECT_EQ(std::string(bytes, 2), "cd");
    EXPECT_TRUE(input.isExhausted());
}

TEST_F(SerialStreams, ReadNextLineTrims)
{
    ZSerialPortInputStream input(&port);
    line.zsend("  boot> ready \r\nsecond\n\tpartial ");
    // The text sent is 32 bytes: 16, then 7, then 9.
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return input.getTotalLength() == 32; }, bound));
    EXPECT_EQ(input.readNextLine(), "boot> ready");
    EXPECT_EQ(input.readNextLine(), "second");
    // Leading and trailing whitespace is removed, including a tab and a carriage return before the
    // newline.
    EXPECT_EQ(input.readNextLine(), "partial"); // ends where nothing more is buffered
    EXPECT_EQ(input.readNextLine(), "");
}

TEST_F(SerialStreams, NotifyModes)
{
    struct Case
    {
        int mode;
        std::string sent;
        int changes;
    };
    // Mode 0 never notifies, mode 1 notifies per terminator (two here, since "rest" has none), and
    // mode 2 notifies per byte (five here).
    const Case cases[] = {{0, "a\nb\n", 0}, {1, "line one\nline two\nrest", 2}, {2, "abcde", 5}};
    for (const auto& c : cases)
    {
        // A new input stream for each case, so earlier data and listeners do not carry over.
        ZSerialPortInputStream input(&port);
        ChangeCounter counter;
        input.addChangeListener(&counter);
        input.zsetNotifyMode(c.mode, '\n');
        line.zsend(c.sent);
        ASSERT_TRUE(
            zrunMessageLoopUntil([&] { return input.getTotalLength() == static_cast<int>(c.sent.size()); }, bound));
        // Change messages coalesce on their way to the message thread: at least one when any is due.
        zrunMessageLoopFor(50);
        if (c.changes == 0)
            EXPECT_EQ(counter.changes, 0) << c.mode;
        else
            EXPECT_GE(counter.changes, 1) << c.mode;
        input.removeChangeListener(&counter);
    }
}

// The 300 bytes leave as 128, 128 and 44, and the device side receives them all in order.
TEST_F(SerialStreams, WritesGoOutInPiecesOf128)
{
    ZSerialPortOutputStream output(&port);
    std::string sent;
    for (int i = 0; i < 300; ++i)
        sent += static_cast<char>(i);
    EXPECT_EQ(output.getPosition(), -1);
    EXPECT_TRUE(output.write(sent.data(), sent.size()));
    EXPECT_EQ(line.zreceive(sent.size(), bound), sent);
    // 128, 128 and 44: a terminal takes each piece whole
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return output.zgetBufferedCount() == 0; }, bound));
    EXPECT_EQ(output.zgetPiecesWritten(), 3);
}

// After ZclosePort both threads end; a later write fails, buffers nothing and logs one message.
TEST_F(SerialStreams, CloseEndsBothThreadsAndRefusesWrites)
{
    ZSerialPortInputStream input(&port);
    ZSerialPortOutputStream output(&port);
    ASSERT_TRUE(input.isThreadRunning());
    ASSERT_TRUE(output.isThreadRunning());
    port.ZclosePort();
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return !input.isThreadRunning() && !output.isThreadRunning(); }, bound));
    const ZLogCapture log;
    EXPECT_FALSE(output.write("x", 1));
    EXPECT_EQ(output.zgetBufferedCount(), 0);
    EXPECT_EQ(log.zmessages().size(), 1);
}

// Over maximumBuffered, the oldest bytes give way to the newest, and only one warning is logged
// however often that happens.
TEST_F(SerialStreams, FullInputDropsTheOldestBytesOnce)
{
    ZSerialPortInputStream input(&port);
    const ZLogCapture log(2);
    const std::string chunk(64 * 1024, 'x');
    int sent = 0;
    // 64 KiB chunks continue until at least 1000 bytes beyond the bound have been sent.
    while (sent < ZSerialPortInputStream::maximumBuffered + 1000)
    {
        line.zsend(chunk);
        sent += static_cast<int>(chunk.size());
        // the terminal's own buffer is small: let the reader drain it
        zrunMessageLoopUntil(
            [&] { return input.getTotalLength() >= juce::jmin(sent, ZSerialPortInputStream::maximumBuffered); }, bound);
    }
    line.zsend("END");
    ASSERT_TRUE(
        zrunMessageLoopUntil([&] { return input.getTotalLength() == ZSerialPortInputStream::maximumBuffered; }, bound));
    zrunMessageLoopFor(50);
    EXPECT_EQ(input.getTotalLength(), ZSerialPortInputStream::maximumBuffered);
    std::vector<char> all(static_cast<size_t>(ZSerialPortInputStream::maximumBuffered));
    EXPECT_EQ(input.read(all.data(), static_cast<int>(all.size())), ZSerialPortInputStream::maximumBuffered);
    // The last bytes sent are the last bytes kept.
    EXPECT_EQ(std::string(all.end() - 3, all.end()), "END"); // the newest bytes are kept
    EXPECT_EQ(log.zlevels().size(), 1);
}
