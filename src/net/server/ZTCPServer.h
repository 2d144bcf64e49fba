#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "net/listeners/ZServerListener.h"
#include "net/listeners/ZServerProcessListener.h"
#include "net/server/ZTCPProcessor.h"

#include <juce_core/juce_core.h>

#include <memory>

// Listens on one local TCP port, accepts connections on its own thread and serves each with a
// processor thread of the owner's kind; tells its listeners of connections and requests, sends to
// one or all connections and retires idle ones on the network tick.
class ZTCPServer : public juce::Thread, public ZServerProcessListener, public ZNetworkTimerListener
{
public:
    static constexpr int kindQuenta = 1;
    static constexpr int kindController = 4;
    static constexpr int kindQuenta3rdPartyControl = 5;
    // Connections served at once; one beyond is closed as soon as it is accepted.
    static constexpr int maxConnections = 64;

    ZTCPServer(int port, int kind, bool& ok);
    ~ZTCPServer() override;

    void run() override;
    virtual ZTCPProcessor* ZcreateProcessor(std::unique_ptr<juce::StreamingSocket> socket);
    virtual void zremoveProcessor(ZTCPProcessor* processor);

    void ZaddServerListener(ZServerListener* listener);
    void ZremoveServerListener(ZServerListener* listener);
    void ZsetIdleLimit(int ms);
    bool ZsendMessageToConnection(int key, const void* data, int length);
    bool ZsendMessageToAllConnections(const void* data, int length);
    void ZstopServer();
    int ZgetPort() const { return port; }
    int ZgetProcessorCount() const;

    void ZincomingTCPMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply,
                                    int* replyLength, juce::uint8* status) override;
    void ZincomingUDPMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag) override;
    void timerCallback() override;

protected:
    juce::Array<ZServerListener*> serverListeners;
    juce::CriticalSection serverLock;

private:
    void stopProcessorNow(ZTCPProcessor* processor);

    int port = 0;
    std::unique_ptr<juce::StreamingSocket> listeningSocket;
    int kind = 0;
    juce::Array<ZTCPProcessor*> processors;
    bool stopped = true;
    int idleLimit = 10000;
};
