#pragma once

#include "net/listeners/ZServerListener.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

class ZIP232DeviceID;
class ZIP232DeviceServiceListener;
class ZUDPClient;
class ZUDPIP232Server;

// Finds the IP-to-RS-232 adapters: its thread broadcasts the discovery probe on the adapters' port
// at start and then every probe period; each answer becomes an adapter identity for the listeners.
// It also sends the configuration messages of the adapter proxies. The UDP client is shared by the
// probe loop and the configuration sends, which it serialises.
class ZIP232Service : public juce::Thread, public ZServerListener
{
public:
    static ZIP232Service* ZgetInstance();

    // Gives the service its client, opens the adapters' port (still probing when it cannot) and
    // starts the thread. False when already running.
    bool ZstartService();
    // Stops the thread and the server; the client stays until the next start or the destructor.
    void ZstopService();
    // The client used for every send; null takes it away (the sends then refuse).
    void ZsetUDPClient(std::unique_ptr<ZUDPClient> client);
    bool ZhasUDPClient() const;

    void ZaddListener(ZIP232DeviceServiceListener* listener);
    void ZremoveListener(ZIP232DeviceServiceListener* listener);

    bool zsendDiscoveryMessage();
    // Sends the identity's configuration message, then after a short wait a probe so that the
    // adapter's new state comes back at once.
    bool ZsendIP232Config(const ZIP232DeviceID* id);

    void run() override;

    void ZtcpConnectionCreatedHandler(ZTCPProcessor*, int) override {}
    void ZtcpConnectionRemovedHandler(ZTCPProcessor*, int) override {}
    void ZtcpMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply, int* replyLength,
                            juce::uint8* status) override;
    void ZudpMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag) override;

    ZIP232Service();
    ~ZIP232Service() override;

private:
    bool zsend(const void* data, int length);

    std::atomic<bool> stopRequested{false};
    int discoveryCountdown = 0; // thread only
    std::unique_ptr<ZUDPIP232Server> udpServer;
    std::unique_ptr<ZUDPClient> udpClient;
    mutable juce::CriticalSection clientLock; // serialises sends and guards udpClient
    juce::CriticalSection listenerLock;
    juce::Array<ZIP232DeviceServiceListener*> listeners;
};
