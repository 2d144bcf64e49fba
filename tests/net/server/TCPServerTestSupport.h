#pragma once

#include "net/listeners/ZLuaNetworkListener.h"
#include "net/listeners/ZServerListener.h"
#include "net/server/ZTCPProcessor.h"
#include "net/server/ZTCPServer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Records what a server tells its listeners; answers each request through the reply function.
class ZRecordingServerListener : public ZServerListener
{
public:
    // Sets the reply block and returns the reply length (the entry value when absent).
    std::function<int(const std::string& request, juce::MemoryBlock& reply, int entryLength)> replier;
    // Keys handed to connections as they come, from 1 (0 leaves the key unset).
    bool assignKeys = false;

    void ZtcpConnectionCreatedHandler(ZTCPProcessor* processor, int) override;
    void ZtcpConnectionRemovedHandler(ZTCPProcessor*, int) override;
    void ZtcpMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply, int* replyLength,
                            juce::uint8*) override;
    void ZudpMessageHandler(juce::MemoryBlock&, juce::uint32, bool*) override {}

    std::vector<std::string> zrequests() const;
    std::vector<int> zkeys() const;
    int zcreated() const;
    int zremoved() const;
    ZTCPProcessor* zlastProcessor() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::vector<int> keys;
    int created = 0, removed = 0, nextKey = 1;
    ZTCPProcessor* lastProcessor = nullptr;
};

class ZRecordingLuaListener : public ZLuaNetworkListener
{
public:
    void ZtcpServerConnectionCreated(int serverId, int connectionId) override;
    void ZtcpServerConnectionClosed(int serverId, int connectionId) override;
    void ZtcpServerMessageReceived(int serverId, int connectionId, const juce::MemoryBlock& data, int size) override;
    void ZtcpClientMessageReceived(int, const juce::uint8*, int) override {}
    void ZudpServerMessageReceived(int, const juce::MemoryBlock&, int) override {}
    std::vector<std::string> zevents() const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> events;
};

// A scripted loopback client of a server under test.
class ZTestClient
{
public:
    explicit ZTestClient(int port);
    bool zconnected() const { return socket.isConnected(); }
    bool zsend(const std::string& bytes);
    // Reads until count bytes came, the peer closed or the time ran out.
    std::string zreceive(int count, int timeoutMs = 3000);
    // True when the server closed the connection within the time.
    bool zseesClose(int timeoutMs = 3000);
    void zclose() { socket.close(); }

private:
    juce::StreamingSocket socket;
};

// Starts a server of the kind on a free loopback port, stops it at the end.
struct ZRunningServer
{
    std::unique_ptr<ZTCPServer> server;
    ZRecordingServerListener listener;
    int port = 0;

    explicit ZRunningServer(int kind, std::unique_ptr<ZTCPServer> made = nullptr);
    ~ZRunningServer();
};
