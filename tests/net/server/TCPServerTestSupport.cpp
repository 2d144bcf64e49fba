/*
 * Test helpers for the TCP server. One listener records connections, requests and keys under a
 * mutex and answers through an optional replier function. A second listener records the Lua-side
 * events as text lines. A loopback client offers timed reads and close detection, and a fixture
 * starts a server and stops it when destroyed. Server threads call the handlers while test threads
 * read copies through the const accessors, so the recorded fields are only touched under the
 * mutex.
 */
#include "TCPServerTestSupport.h"

#include "NetTestSupport.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"

// Called once for each new connection; with assignKeys set, keys follow creation order, so the
// second connection gets key 2.
void ZRecordingServerListener::ZtcpConnectionCreatedHandler(ZTCPProcessor* processor, int)
{
    std::lock_guard<std::mutex> guard(mutex);
    ++created;
    lastProcessor = processor;
    if (assignKeys)
        processor->ZsetConnectionKey(nextKey++);
}

void ZRecordingServerListener::ZtcpConnectionRemovedHandler(ZTCPProcessor*, int)
{
    std::lock_guard<std::mutex> guard(mutex);
    ++removed;
}

// Copies the first length bytes of the data into a string and records it together with its key.
// The replier runs after the lock is released.
void ZRecordingServerListener::ZtcpMessageHandler(int key, juce::MemoryBlock& data, int length,
                                                  juce::MemoryBlock& reply, int* replyLength, juce::uint8*)
{
    const std::string request(static_cast<const char*>(data.getData()), static_cast<size_t>(length));
    {
        std::lock_guard<std::mutex> guard(mutex);
        requests.push_back(request);
        keys.push_back(key);
    }
    // The replier receives the entry value of *replyLength, and its return value replaces that
    // value; without a replier the length becomes 0, meaning no reply.
    if (replier)
        *replyLength = replier(request, reply, *replyLength);
    else
        *replyLength = 0;
}

// Returns a copy, so callers can inspect it while handlers keep appending.
std::vector<std::string> ZRecordingServerListener::zrequests() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return requests;
}

std::vector<int> ZRecordingServerListener::zkeys() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return keys;
}

int ZRecordingServerListener::zcreated() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return created;
}

int ZRecordingServerListener::zremoved() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return removed;
}

ZTCPProcessor* ZRecordingServerListener::zlastProcessor() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return lastProcessor;
}

// Events are stored as text such as "created 7 1", so tests can compare whole sequences.
void ZRecordingLuaListener::ZtcpServerConnectionCreated(int serverId, int connectionId)
{
    std::lock_guard<std::mutex> guard(mutex);
    events.push_back("created " + std::to_string(serverId) + " " + std::to_string(connectionId));
}

void ZRecordingLuaListener::ZtcpServerConnectionClosed(int serverId, int connectionId)
{
    std::lock_guard<std::mutex> guard(mutex);
    events.push_back("closed " + std::to_string(serverId) + " " + std::to_string(connectionId));
}

void ZRecordingLuaListener::ZtcpServerMessageReceived(int serverId, int connectionId, const juce::MemoryBlock& data,
                                                      int size)
{
    std::lock_guard<std::mutex> guard(mutex);
    events.push_back("message " + std::to_string(serverId) + " " + std::to_string(connectionId) + " " +
                     std::string(static_cast<const char*>(data.getData()), static_cast<size_t>(size)));
}

std::vector<std::string> ZRecordingLuaListener::zevents() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return events;
}

// Connects with a 3000 ms time-out; a failed connect leaves the socket unconnected, which
// zconnected reports.
ZTestClient::ZTestClient(int port)
{
    socket.connect("127.0.0.1", port, 3000);
}

bool ZTestClient::zsend(const std::string& bytes)
{
    // True only when a single write call took every byte.
    return socket.write(bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

std::string ZTestClient::zreceive(int count, int timeoutMs)
{
    std::string received;
    const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (static_cast<int>(received.size()) < count && juce::Time::getMillisecondCounter() < deadline)
    {
        // Waits at most 50 ms per pass so the deadline is checked often; a negative result is an
        // error and ends the read, while 0 means nothing has arrived yet.
        const int ready = socket.waitUntilReady(true, 50);
        if (ready < 0)
            break;
        if (ready == 0)
            continue;
        char chunk[4096];
        // Asks for no more than the bytes still missing, so any bytes beyond count stay in the
        // socket.
        const int n = socket.read(
            chunk, juce::jmin(static_cast<int>(sizeof(chunk)), count - static_cast<int>(received.size())), false);
        // A read of 0 or less means the peer closed or an error occurred.
        if (n <= 0)
            break;
        received.append(chunk, static_cast<size_t>(n));
    }
    return received;
}

// Treats a failed wait or a read of 0 or fewer bytes as a close; data that still arrives is read
// and thrown away.
bool ZTestClient::zseesClose(int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (juce::Time::getMillisecondCounter() < deadline)
    {
        const int ready = socket.waitUntilReady(true, 50);
        if (ready < 0)
            return true;
        if (ready == 0)
            continue;
        char chunk[256];
        if (socket.read(chunk, sizeof(chunk), false) <= 0)
            return true;
    }
    return false;
}

// When made is given, that server is used and the port is taken from it; otherwise a server of the
// given kind is built on a free port.
ZRunningServer::ZRunningServer(int kind, std::unique_ptr<ZTCPServer> made)
{
    bool ok = false;
    if (made != nullptr)
    {
        server = std::move(made);
        port = server->ZgetPort();
    }
    else
    {
        port = zfindClosedPort();
        server = std::make_unique<ZTCPServer>(port, kind, ok);
    }
    // The listener is added before startThread.
    server->ZaddServerListener(&listener);
    server->startThread();
}

// The explicit reset destroys the server before the listener member, which is declared after it
// and would otherwise be destroyed first while the server still points to it.
ZRunningServer::~ZRunningServer()
{
    server->ZstopServer();
    ZNetworkThreadCleanupManager::zstopThread(*server, 10000);
    server.reset();
}
