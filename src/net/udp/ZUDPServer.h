#pragma once

#include "net/listeners/ZMessageFilterListener.h"
#include "net/listeners/ZNetworkTimerListener.h"
#include "net/listeners/ZServerListener.h"
#include "net/listeners/ZServerProcessListener.h"
#include "net/udp/ZUDPProcessor.h"

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>
#include <memory>

// The base of every UDP server: one socket bound with address reuse, the server thread that a
// concrete server's run() reads it on, and processor threads that call the listeners. Sends go out
// from the server's own port.
class ZUDPServer : public juce::Thread, public ZServerProcessListener, public ZNetworkTimerListener
{
public:
    static constexpr int maxSendSize = 2048;
    static constexpr int maxProcessors = 16;
    // Datagrams held while every processor is busy (a large site's discovery replies arrive whole).
    static constexpr int maxQueued = 4096;

    ZUDPServer(int port, bool& ok);
    ~ZUDPServer() override;

    void ZaddServerListener(ZServerListener* listener);
    void ZremoveServerListener(ZServerListener* listener);
    void ZaddMessageFilterListener(ZMessageFilterListener* listener);
    void ZremoveMessageFilterListener(ZMessageFilterListener* listener);
    void ZenableMessageFilter() { messageFilterOn = true; }
    int ZgetPort() const { return port; }
    void ZsetPort(int newPort) { port = newPort; }
    int ZgetBoundPort() const;
    bool ZprocessMessage(const void* data, int length);
    virtual bool ZsendMessage(const juce::String& address, int port, const void* data, int length);
    void ZstopServer();
    int ZgetProcessorCount() const;
    int ZgetFreeProcessorCount() const;
    juce::int64 ZgetDroppedCount() const;

    void ZincomingUDPMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag) override;
    void ZincomingTCPMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply,
                                    int* replyLength, juce::uint8* status) override;
    void timerCallback() override;

protected:
    // For the concrete loops: the "Not able to run" refusal, then the running state and the tick.
    bool zbeginLoop(const juce::String& className, bool takesTicks = true);
    void zendLoop();
    int zgetHandle() const;
    // One datagram (without waiting) into the destination: the count, or -1.
    int zreadDatagram(void* destination, int maxBytes);
    // For the concrete servers' destructors: the loop is asked to end and waited for (never killed).
    void zfinishLoop();
    bool zkeepReading() const;
    // One datagram per pass (a 20 ms readability wait, then one read of up to readSize bytes) to
    // the handler; logErrors adds the wait and read error lines of the control-logic and Lua servers.
    using DatagramHandler = std::function<void(const juce::uint8* bytes, int count)>;
    void zreadDatagrams(const juce::String& className, int readSize, bool logErrors, const DatagramHandler& handle);
    // The send with the class name in its texts and a suffix on the last failure line.
    bool zsendDatagram(const juce::String& className, const juce::String& failureSuffix, const juce::String& address,
                       int port, const void* data, int length);

    bool messageFilterOn = false;
    juce::Array<ZMessageFilterListener*> messageFilterListeners;
    juce::Array<ZServerListener*> serverListeners;

private:
    bool takeQueued(juce::MemoryBlock& buffer, int& length);
    void retire(ZUDPProcessor* processor);

    int port = 0;
    std::unique_ptr<juce::DatagramSocket> socket;
    std::atomic<bool> stopped{true};
    juce::CriticalSection serverLock;
    juce::Array<ZUDPProcessor*> processors;
    juce::CriticalSection queueLock;
    std::deque<juce::MemoryBlock> queued;
    juce::int64 dropped = 0;
    juce::uint32 lastDropWarning = 0;
    bool warnedOnce = false;
};
