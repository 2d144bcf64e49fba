/*
 * Tests the base UDP server through ZUDPControllerServer: delivery, bind failure, two servers on
 * one port, the pool of processors that deliver datagrams, and the send size limit. GatedListener
 * can hold each delivery at a closed gate, which keeps processors busy so the tests can watch the
 * server add processors, queue messages and drop them. RunningUDPServer binds a free port and
 * starts the thread. On destruction it opens the gate before stopping, so no delivery is left
 * waiting.
 */
#include "NetTestSupport.h"
#include "net/listeners/ZServerListener.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "net/timer/ZNetworkTimerManager.h"
#include "net/udp/ZUDPControllerServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Records datagrams; while closed, every delivery waits at the gate (bounded).
class GatedListener : public ZServerListener
{
public:
    void ZtcpConnectionCreatedHandler(ZTCPProcessor*, int) override {}
    void ZtcpConnectionRemovedHandler(ZTCPProcessor*, int) override {}
    void ZtcpMessageHandler(int, juce::MemoryBlock&, int, juce::MemoryBlock&, int*, juce::uint8*) override {}
    void ZudpMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool*) override
    {
        // Each delivery counts itself as waiting, wakes the test, then waits up to ten seconds for
        // the gate. The message is recorded after the wait even if it timed out.
        std::unique_lock<std::mutex> lock(mutex);
        ++waiting;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
        --waiting;
        messages.emplace_back(static_cast<const char*>(data.getData()), length);
        changed.notify_all();
    }
    void zopen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
    int zwaiting()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return waiting;
    }
    std::vector<std::string> zmessages()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    // The gate starts open, so deliveries pass straight through until zclose.
    bool open = true;
    int waiting = 0;
    std::vector<std::string> messages;

public:
    void zclose()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // No notify is needed here, because deliveries only wait while the gate is closed.
        open = false;
    }
};

struct RunningUDPServer
{
    // Members are initialised in declaration order, so the port is chosen before the constructor
    // body uses it.
    int port = zfindClosedPort();
    bool ok = false;
    GatedListener listener;
    std::unique_ptr<ZUDPControllerServer> server;

    RunningUDPServer()
    {
        server = std::make_unique<ZUDPControllerServer>(port, ok);
        server->ZaddServerListener(&listener);
        server->startThread();
    }
    ~RunningUDPServer()
    {
        // Opening the gate first releases any held delivery, so the server thread can end within
        // the 10000 ms stop.
        listener.zopen();
        server->ZstopServer();
        ZNetworkThreadCleanupManager::zstopThread(*server, 10000);
        server.reset();
    }
};

bool sendDatagram(int port, const std::string& bytes)
{
    juce::DatagramSocket sender(false);
    // Success means the whole datagram was written.
    return sender.write("127.0.0.1", port, bytes.data(), static_cast<int>(bytes.size())) ==
           static_cast<int>(bytes.size());
}
} // namespace

TEST(ZUDPServer, DeliversADatagramToItsListeners)
{
    RunningUDPServer running;
    ASSERT_TRUE(running.ok);
    ASSERT_TRUE(sendDatagram(running.port, "hello"));
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zmessages().size() == 1; }));
    EXPECT_EQ(running.listener.zmessages()[0], "hello");
}

TEST(ZUDPServer, BindFailureRefusesToRunAndToStop)
{
    // A socket bound without address reuse keeps the port to itself.
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Port 0 in the zero-filled address let the system choose; getsockname reads back which port
    // it chose.
    socklen_t size = sizeof(address);
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);

    ZLogCapture log;
    bool ok = true;
    // ok starts true, so the test shows that the constructor sets it to false.
    ZUDPControllerServer server(port, ok);
    EXPECT_FALSE(ok);
    const juce::String portText(port);
    EXPECT_EQ(
        zcountLogLines(log, "ZUDPServer->ZUDPServer: Cannot create datagram and bind to port " + portText + ". Abort!"),
        1);
    // A failed bind leaves the bound port at 0. The thread still starts, then exits at once with a
    // log line, and a stop finds no socket.
    EXPECT_EQ(server.ZgetBoundPort(), 0);
    server.startThread();
    EXPECT_TRUE(server.waitForThreadToExit(5000));
    EXPECT_EQ(zcountLogLines(log, "ZUDPControllerServer->run: Not able to run UDP Server Thread on port " + portText),
              1);
    server.ZstopServer();
    EXPECT_EQ(zcountLogLines(log, "ZUDPServer->ZstopServer: No socket to stop on port " + portText), 1);
    ::close(holder);
}

// Unlike the raw socket in the test above, a second server can bind the same port, and both
// constructors report success.
TEST(ZUDPServer, TwoServersBindOnePort)
{
    const int port = zfindClosedPort();
    bool firstOk = false, secondOk = false;
    ZUDPControllerServer first(port, firstOk);
    ZUDPControllerServer second(port, secondOk);
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    EXPECT_EQ(second.ZgetBoundPort(), port);
}

// With the gate closed, the first processor stays busy with "one", so "two" makes a second
// processor. Once both are free, ten ticks keep them and the eleventh retires both; "three" then
// starts one new processor.
TEST(ZUDPServer, BusyProcessorMakesASecondAndAFreeOneRetires)
{
    RunningUDPServer running;
    running.listener.zclose();
    ASSERT_TRUE(sendDatagram(running.port, "one"));
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zwaiting() == 1; }));
    // The test drives the ticks itself (the loop registered before it read).
    ZNetworkTimerManager::ZgetInstance()->ZremoveListener(running.server.get());
    ASSERT_TRUE(sendDatagram(running.port, "two"));
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zwaiting() == 2; }));
    EXPECT_EQ(running.server->ZgetProcessorCount(), 2);
    running.listener.zopen();
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zmessages().size() == 2; }));
    // Free processors retire on the eleventh tick that finds them free.
    ASSERT_TRUE(zwaitFor([&] { return running.server->ZgetFreeProcessorCount() == 2; }));
    for (int tick = 0; tick < 10; ++tick)
        running.server->timerCallback();
    EXPECT_EQ(running.server->ZgetProcessorCount(), 2);
    running.server->timerCallback();
    EXPECT_EQ(running.server->ZgetProcessorCount(), 0);
    ASSERT_TRUE(sendDatagram(running.port, "three"));
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zmessages().size() == 3; }));
    EXPECT_EQ(running.server->ZgetProcessorCount(), 1);
}

TEST(ZUDPServer, SendSizeLimit)
{
    RunningUDPServer running;
    juce::DatagramSocket receiver(false);
    ASSERT_TRUE(receiver.bindToPort(0, "127.0.0.1"));
    ZLogCapture log;
    const std::string over(2049, 'x'), exact(2048, 'y');
    EXPECT_FALSE(running.server->ZsendMessage("127.0.0.1", receiver.getBoundPort(), over.data(), 2049));
    EXPECT_EQ(zcountLogLines(log, "ZUDPControllerServer->ZsendMessage: Message size \"2049\" exceed system maximum of "
                                  "\"2048\""),
              1);
    EXPECT_TRUE(running.server->ZsendMessage("127.0.0.1", receiver.getBoundPort(), exact.data(), 2048));
    ASSERT_EQ(receiver.waitUntilReady(true, 3000), 1);
    char buffer[4096];
    int senderPort = 0;
    juce::String senderAddress;
    EXPECT_EQ(receiver.read(buffer, sizeof(buffer), false, senderAddress, senderPort), 2048);
    // The reply leaves from the server's own bound port.
    EXPECT_EQ(senderPort, running.port); // sent from the server's own port
}

TEST(ZUDPServer, BurstBeyondTheProcessorsIsQueuedAndBeyondTheQueueDropped)
{
    RunningUDPServer running;
    ZLogCapture log(2);
    running.listener.zclose();
    // This is every processor busy, plus a full queue, plus five more that the server must drop.
    const int total = ZUDPServer::maxProcessors + ZUDPServer::maxQueued + 5;
    for (int i = 0; i < ZUDPServer::maxProcessors; ++i)
        running.server->ZprocessMessage("m", 1);
    // Waiting until every processor holds a message sends the rest to the queue instead of to new
    // processors.
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zwaiting() == ZUDPServer::maxProcessors; }));
    for (int i = ZUDPServer::maxProcessors; i < total; ++i)
        running.server->ZprocessMessage("m", 1);
    EXPECT_EQ(running.server->ZgetProcessorCount(), ZUDPServer::maxProcessors);
    EXPECT_EQ(running.server->ZgetDroppedCount(), 5);
    // The whole burst writes only one "All processors busy" line.
    EXPECT_EQ(zcountLogLines(log, "ZUDPServer->ZprocessMessage: All processors busy"), 1);
    running.listener.zopen();
    // Once the gate opens, every processed and queued message arrives, which is total minus the
    // five dropped; the queue gets up to 20000 ms to drain.
    EXPECT_TRUE(zwaitFor([&] { return static_cast<int>(running.listener.zmessages().size()) == total - 5; }, 20000));
}
