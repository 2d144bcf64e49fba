#pragma once

#include "net/framing/ZGenericFrameReader.h"
#include "net/framing/ZProtocolFraming.h"
#include "net/listeners/ZGenericProtocolListener.h"
#include "net/tcp/ZListenerList.h"
#include "net/tcp/ZTCPLink.h"

#include <vector>

// One TCP connection of a user-defined protocol, with a reader thread that frames the stream by
// the protocol's frame type and hands each message to its listeners. Requests use the shared send
// with retries and may wait for the next framed message as their reply.
class ZTCPGenericClientConnection : public juce::Thread, private juce::Thread::Listener
{
public:
    static constexpr int readerWindowMs = 10;
    static constexpr int readerRestMs = 50;
    static constexpr int replyWindowMs = 10000;

    // Connects at once; the thread is started by the pool. A null protocol gives an inactive
    // connection.
    ZTCPGenericClientConnection(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol);
    ~ZTCPGenericClientConnection() override;

    void run() override;

    // The message length (1 to 1024) or -1. Called with the send lock held.
    int zreadNextMessage(juce::uint8* buffer, int windowMs);
    bool ZsendMessage(const juce::uint8* data, int size);
    // reply holds 1024 bytes. The reply length, or -1.
    int ZsendMessageAndGetReply(const juce::uint8* data, int size, juce::uint8* reply);
    bool ZcheckIdle(int limit);
    void Zdisconnect();

    bool ZisActive() const { return link.active; }
    void ZsetAutoClose(bool flag) { link.autoClose = flag; }
    void ZsetInactive() { link.active = false; }
    void ZaddUser() { link.zaddUser(); }
    void ZreleaseUser() { link.zreleaseUser(); }
    int zgetUsers() const { return link.zgetUsers(); }
    void ZaddListener(ZGenericProtocolListener* listener) { listeners.zadd(listener); }
    void ZremoveListener(ZGenericProtocolListener* listener) { listeners.zremove(listener); }
    bool ZisSameProtocol(const ZProtocolFraming* other) const { return protocol == other; }
    bool ZisConnected() const;
    void zwake() { link.zshutdown(); }

protected:
    // For connections without a protocol description that read every arrival as one message.
    ZTCPGenericClientConnection(const juce::String& className, const juce::String& threadName,
                                const juce::String& ipAddress, int port);

private:
    void connect();
    void exitSignalSent() override { link.zshutdown(); }
    void deliver(const juce::uint8* data, int length);
    const char* readerName() const;
    // Messages complete before a request: they are not its reply.
    std::vector<juce::MemoryBlock> takeWaitingMessages();

    const juce::String className;
    const ZProtocolFraming* const protocol;
    const bool ipFramingOnly;
    ZTCPLink link;
    ZGenericFrameReader frames;
    ZListenerList<ZGenericProtocolListener> listeners;
};
