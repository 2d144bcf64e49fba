/*
 * Tests the UDP server variants with loopback datagrams. Each test binds a server on a free port
 * and attaches a RecordingListener through Running, which starts the server thread and stops it
 * through the cleanup manager at the end of the scope. It then sends datagrams with sendDatagrams
 * and polls what was recorded. The variants differ in how they cut and check frames: Quenta takes
 * ESC-to-CR frames, Ostrel checks a start byte, an expected size and a message filter, IP232 takes
 * only 35-byte datagrams, the Lua server reports its id, and the generic server uses a supplied
 * framing. A last test uses the fixed ports inside a prepared network namespace.
 */
#include "NetTestSupport.h"
#include "foundation/logs/ZSystemLog.h"
#include "net/listeners/ZLuaNetworkListener.h"
#include "net/listeners/ZMessageFilterListener.h"
#include "net/listeners/ZServerListener.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "net/udp/ZUDPGenericServer.h"
#include "net/udp/ZUDPIP232Server.h"
#include "net/udp/ZUDPLuaServer.h"
#include "net/udp/ZUDPOstrelServer.h"
#include "net/udp/ZUDPQuentaServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

namespace
{
// One recorder implements all three listener interfaces, so it can be attached as a server, Lua or
// filter listener. Only the UDP handlers record anything, and the mutex is needed because servers
// call them from their own threads.
class RecordingListener : public ZServerListener, public ZLuaNetworkListener, public ZMessageFilterListener
{
public:
    void ZtcpConnectionCreatedHandler(ZTCPProcessor*, int) override {}
    void ZtcpConnectionRemovedHandler(ZTCPProcessor*, int) override {}
    void ZtcpMessageHandler(int, juce::MemoryBlock&, int, juce::MemoryBlock&, int*, juce::uint8*) override {}
    void ZudpMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool*) override
    {
        // The given length is used rather than the block size, so bytes past the message are not
        // recorded.
        record(std::string(static_cast<const char*>(data.getData()), length));
    }
    void ZtcpServerConnectionCreated(int, int) override {}
    void ZtcpServerConnectionClosed(int, int) override {}
    void ZtcpServerMessageReceived(int, int, const juce::MemoryBlock&, int) override {}
    void ZtcpClientMessageReceived(int, const juce::uint8*, int) override {}
    void ZudpServerMessageReceived(int serverId, const juce::MemoryBlock& data, int size) override
    {
        record(std::to_string(serverId) + ":" + std::string(static_cast<const char*>(data.getData()), size));
    }
    // In the Ostrel test's frames, index 3 holds 0x11 or 0x66, so only the frame with 0x66 is
    // dropped.
    void ZfilterMessageHandler(int, const juce::uint8* data, int size, bool* ignore) override
    {
        // Drops frames whose payload starts with 0x66.
        if (size > 3 && data[3] == 0x66)
            *ignore = true;
    }
    void record(const std::string& message)
    {
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back(message);
    }
    std::vector<std::string> zmessages()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }

private:
    std::mutex mutex;
    std::vector<std::string> messages;
};

// Building strings from ints lets bytes above 0x7F, such as 0xFF, be written without escapes.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

void sendDatagrams(int port, const std::vector<std::string>& datagrams)
{
    // A fresh socket is made for each call and write results are not checked; the tests detect
    // lost datagrams through the listener instead.
    juce::DatagramSocket sender(false);
    for (const auto& d : datagrams)
        sender.write("127.0.0.1", port, d.data(), static_cast<int>(d.size()));
}

// Runs the server with the listener until the end of the scope.
struct Running
{
    ZUDPServer& server;
    // The listener is added before the thread starts, so no datagram can arrive before it is
    // registered.
    Running(ZUDPServer& s, RecordingListener& listener) : server(s)
    {
        server.ZaddServerListener(&listener);
        server.startThread();
    }
    ~Running()
    {
        // The server is stopped before the thread wait of up to 10000 ms, so the thread has a
        // reason to end.
        server.ZstopServer();
        ZNetworkThreadCleanupManager::zstopThread(server, 10000);
    }
};

// Datagrams are delivered by processors, not necessarily in order: compare sorted.
std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

// The first datagram holds the stray bytes "ab" and then two frames. The unfinished NOCR frame is
// not joined to the next datagram. That gives three frames: DISC, HB and LAST.
TEST(ZUDPQuentaServer, TwoFramesInOneDatagramStrayBytesAndAFrameWithoutCR)
{
    bool ok = false;
    const int port = zfindClosedPort();
    ZUDPQuentaServer server(ok, port);
    ASSERT_TRUE(ok);
    RecordingListener listener;
    Running running(server, listener);
    sendDatagrams(port, {"ab\x1b"
                         "DISC\r\x1bHB\r",
                         "\x1bNOCR", "\x1bLAST\r"});
    // Waiting for exactly three and comparing sorted copies tolerates processors delivering out of
    // order.
    ASSERT_TRUE(zwaitFor([&] { return listener.zmessages().size() == 3; }));
    EXPECT_EQ(sorted(listener.zmessages()), sorted({"\x1b"
                                                    "DISC\r",
                                                    "\x1bHB\r", "\x1bLAST\r"}));
}

// The main family's framing writes no log line of its own, not even at the DEBUG threshold: stray
// bytes and broken frames go silently; what it takes shows in the message trace, secrets masked.
TEST(ZUDPQuentaServer, DropsSilentlyAtTheDebugThresholdAndTracesWhatItTakes)
{
    bool ok = false;
    const int port = zfindClosedPort();
    ZUDPQuentaServer server(ok, port);
    ASSERT_TRUE(ok);
    RecordingListener listener;
    juce::TemporaryFile trace(".txt");
    // Capture runs at DEBUG, so any framing log line would be seen; the marker line proves that
    // DEBUG lines do get through.
    ZLogCapture log(ZLOG_DEBUG);
    zwriteSystemLog(ZLOG_DEBUG, "Test: log open at DEBUG");
    {
        // Stopped after the server, also when an assertion leaves early.
        struct TraceOn
        {
            explicit TraceOn(const juce::File& file) { zstartMessageTrace(file.getFullPathName()); }
            ~TraceOn() { zstopMessageTrace(); }
        } traceOn(trace.getFile());
        // This is declared after traceOn, so it is destroyed first and the server stops before
        // tracing does.
        Running running(server, listener);
        // Only DISC and the password frame are complete. The readSize datagram fills the read
        // buffer with no CR and is dropped like the other broken frames.
        sendDatagrams(port, {"ab\x1b"
                             "DISC\r",                                                  // bytes before the ESC
                             "\x1bNOCR",                                                // no CR
                             "\x1b" + std::string(ZUDPQuentaServer::readSize - 1, 'x'), // a full buffer, no CR
                             "no start at all\r",                                       // no ESC
                             "\x1bSet /Sys/Password:secret\r"});
        // One server thread reads the datagrams in order: once the last frame is delivered, every
        // earlier datagram has been cut.
        ASSERT_TRUE(zwaitFor([&] { return listener.zmessages().size() == 2; }));
    }

    EXPECT_EQ(sorted(listener.zmessages()), sorted({"\x1b"
                                                    "DISC\r",
                                                    "\x1bSet /Sys/Password:secret\r"}));
    EXPECT_EQ(zcountLogLines(log, "Test: log open at DEBUG"), 1); // the threshold does let DEBUG lines through
    // None of the three server classes may have written any line, even at DEBUG.
    for (const char* source : {"ZUDPQuentaServer", "ZUDPServer", "ZUDPProcessor"})
        EXPECT_EQ(zcountLogLines(log, source), 0) << source;

    juce::StringArray entries;
    entries.addLines(trace.getFile().loadFileAsString());
    entries.removeEmptyStrings();
    // Only the two delivered frames are traced, one entry each.
    ASSERT_EQ(entries.size(), 2);
    // The trace names the server with its port padded on the left to six characters; for example,
    // port 5000 gives "Quenta_UDP:  5000".
    const juce::String quentaName = "Quenta_UDP:" + juce::String(port).paddedLeft(' ', 6);
    for (const auto& entry : entries)
    {
        EXPECT_TRUE(entry.contains("]Recv ")) << entry;
        EXPECT_TRUE(entry.contains(quentaName)) << entry;
    }
    const juce::String traced = entries.joinIntoString("\n");
    EXPECT_TRUE(traced.contains("1b 44 49 53 43 0d"));       // ESC D I S C CR
    // The listener received the password unmasked, while the trace shows it masked.
    EXPECT_TRUE(traced.contains("3a 2a 2a 2a 2a 2a 2a 0d")); // ":******" CR
    EXPECT_FALSE(traced.contains("73 65 63 72 65 74"));      // "secret"
}

// Four datagrams are sent: a frame one byte short, a bad start byte, a frame the filter drops, and
// a good frame followed by trailing text. Only the good frame is delivered, without the trailing
// bytes.
TEST(ZUDPOstrelServer, FramesChecksAndTheMessageFilter)
{
    bool ok = false;
    const int port = zfindClosedPort();
    ZUDPOstrelServer server(port, ok);
    ASSERT_TRUE(ok);
    RecordingListener listener;
    server.ZaddMessageFilterListener(&listener);
    server.ZenableMessageFilter();
    ZLogCapture log(4);
    Running running(server, listener);
    const std::string good = bytesOf({0x04, 0x00, 0x04, 0x11, 0x22, 0x05});
    sendDatagrams(port, {bytesOf({0x04, 0x00, 0x04, 0x11, 0x22}), bytesOf({0xFF, 0x00}),
                         bytesOf({0x04, 0x00, 0x04, 0x66, 0x22, 0x05}), good + "trailing"});
    ASSERT_TRUE(zwaitFor([&] { return listener.zmessages().size() == 1; }));
    EXPECT_EQ(listener.zmessages()[0], good);
    EXPECT_EQ(zcountLogLines(log, "ZUDPOstrelServer->run: Message buffer \"5\" shorter than expected message size "
                                  "\"6\". Ignore message."),
              1);
    // The 0xFF start byte shows as -1, the value of that byte as a signed char.
    EXPECT_EQ(zcountLogLines(log, "ZUDPOstrelServer->run: Invalid Start Byte Read \"-1\". Ignore message."), 1);
}

TEST(ZUDPIP232Server, OnlyDatagramsOf35Bytes)
{
    bool ok = false;
    const int port = zfindClosedPort();
    ZUDPIP232Server server(ok, port);
    ASSERT_TRUE(ok);
    RecordingListener listener;
    Running running(server, listener);
    // The 34-byte and 36-byte datagrams are rejected; only the 35-byte one is delivered.
    sendDatagrams(port, {std::string(34, 'a'), std::string(36, 'b'), std::string(35, 'c')});
    ASSERT_TRUE(zwaitFor([&] { return listener.zmessages().size() == 1; }));
    EXPECT_EQ(listener.zmessages()[0], std::string(35, 'c'));
}

TEST(ZUDPLuaServer, PassesItsIdToTheLuaListeners)
{
    bool ok = false;
    const int port = zfindClosedPort();
    ZUDPLuaServer server(port, ok);
    ASSERT_TRUE(ok);
    // The id set here prefixes each Lua delivery, as in "42:ping".
    server.ZsetServerID(42);
    RecordingListener lua, plain;
    server.ZaddLuaNetworkListener(&lua);
    Running running(server, plain);
    sendDatagrams(port, {"ping"});
    ASSERT_TRUE(zwaitFor([&] { return lua.zmessages().size() == 1; }));
    EXPECT_EQ(lua.zmessages()[0], "42:ping");
    // The plain server listener receives nothing from this server.
    EXPECT_TRUE(plain.zmessages().empty());
}

namespace
{
// onServerThread starts true and stays true only while every delivery runs on serverThread.
class GenericRecorder : public ZGenericProtocolListener
{
public:
    juce::Thread* serverThread = nullptr;
    void ZincomingGenericMessageHandler(int transport, const juce::String& name, int, const juce::uint8* data,
                                        int size) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        onServerThread = onServerThread && juce::Thread::getCurrentThread() == serverThread;
        messages.push_back(std::to_string(transport) + " " + name.toStdString() + " " +
                           std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(size)));
    }
    std::vector<std::string> zmessages()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }
    bool onServerThread = true;

private:
    std::mutex mutex;
    std::vector<std::string> messages;
};
} // namespace

TEST(ZUDPGenericServer, DeliversInOrderOnItsOwnThread)
{
    ZTestFraming framing(2, {}, {'\r'});
    bool ok = false;
    const int port = zfindClosedPort();
    ZUDPGenericServer server("Gen", port, &framing, ok);
    ASSERT_TRUE(ok);
    GenericRecorder recorder;
    // The server object is itself the juce::Thread, so its address is compared with the current
    // thread in the handler.
    recorder.serverThread = &server;
    server.ZaddGenericProtocolListener(&recorder);
    RecordingListener unused;
    Running running(server, unused);
    // "A\rB\r" gives two frames. "C" has no CR and is dropped rather than joined to "D\r", so D
    // arrives alone. The order is kept because one thread delivers.
    sendDatagrams(port, {"A\rB\r", "C", "D\r"});
    ASSERT_TRUE(zwaitFor([&] { return recorder.zmessages().size() == 3; }));
    EXPECT_EQ(recorder.zmessages(), (std::vector<std::string>{"1 Gen A\r", "1 Gen B\r", "1 Gen D\r"}));
    EXPECT_TRUE(recorder.onServerThread);
}

// On the design's fixed ports, only inside the private namespace the wrapper script makes.
TEST(UDPFixedPortNamespace, MainFamilyAndAdapterServersOnTheirPorts)
{
    // The test is skipped outside the wrapper because it binds the fixed ports rather than a free
    // one.
    if (std::getenv("ZERAZAV_IN_NETNS") == nullptr)
        GTEST_SKIP() << "runs only inside tests/support/net/run-in-netns.sh";
    bool quentaOk = false, adapterOk = false;
    // These constructors take no port, and the check below shows that the Quenta server binds
    // fixedPort.
    ZUDPQuentaServer quenta(quentaOk);
    ZUDPIP232Server adapters(adapterOk);
    ASSERT_TRUE(quentaOk);
    ASSERT_TRUE(adapterOk);
    EXPECT_EQ(quenta.ZgetBoundPort(), ZUDPQuentaServer::fixedPort);
    RecordingListener quentaListener, adapterListener;
    Running runningQuenta(quenta, quentaListener);
    Running runningAdapters(adapters, adapterListener);
    sendDatagrams(ZUDPQuentaServer::fixedPort, {"\x1bHB\r"});
    sendDatagrams(ZUDPIP232Server::fixedPort, {std::string(35, 'a')});
    EXPECT_TRUE(zwaitFor([&] { return quentaListener.zmessages().size() == 1; }));
    EXPECT_TRUE(zwaitFor([&] { return adapterListener.zmessages().size() == 1; }));
}
