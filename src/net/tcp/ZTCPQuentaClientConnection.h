#pragma once

#include "net/framing/ZQuentaFrameBuffer.h"
#include "net/listeners/ZQuentaProtocolListener.h"
#include "net/tcp/ZListenerList.h"
#include "net/tcp/ZTCPLink.h"

#include <vector>

// One TCP connection to one main-family device, with a thread of its own: ESC..CR framing, a
// keep-alive every 5000 ms, and in listen mode a continuous read of what the device sends of its
// own accord. Messages outside a request reach the protocol listeners.
class ZTCPQuentaClientConnection : public juce::Thread, private juce::Thread::Listener
{
public:
    static constexpr int keepAlivePeriodMs = 5000;
    static constexpr int listenSilenceMs = 20;
    static constexpr int keepAliveReplyTimeoutMs = 3000;

    // Connects at once; the thread is started by the pool. The keep-alive bytes belong to the
    // pool's owner and outlive the connection.
    ZTCPQuentaClientConnection(juce::int64 deviceId, const juce::String& ip, int port, bool listenMode,
                               const juce::uint8* keepAliveData, juce::uint32 keepAliveLength);
    ~ZTCPQuentaClientConnection() override;

    void run() override;

    bool ZsendMessage(const void* data, juce::uint32 length);
    // The reply length, or -1. Refused in listen mode.
    int ZsendMessageAndGetReply(const void* data, juce::uint32 length, juce::MemoryBlock& reply, int* replyLength,
                                int timeoutMs);
    // The next ESC..CR message within the silence time-out, or -1 (everything buffered dropped).
    // Called with the send lock held.
    int zreadNextStartStopFramingMessage(juce::MemoryBlock& out, int* outLength, int timeoutMs);
    void Zdisconnect();
    bool ZcheckIdle(int limit);

    bool ZisActive() const { return link.active; }
    void ZsetAutoClose(bool flag) { link.autoClose = flag; }
    void ZsetInactive() { link.active = false; }
    void ZaddUser() { link.zaddUser(); }
    void ZreleaseUser() { link.zreleaseUser(); }
    int zgetUsers() const { return link.zgetUsers(); }
    void ZaddListener(ZQuentaProtocolListener* listener) { listeners.zadd(listener); }
    void ZremoveListener(ZQuentaProtocolListener* listener) { listeners.zremove(listener); }
    void zwake() { link.zshutdown(); }

    juce::int64 zgetDeviceId() const { return deviceId; }
    const ZQuentaFrameBuffer& zgetFrameBuffer() const { return frames; }

private:
    void exitSignalSent() override { link.zshutdown(); }
    void deliver(const juce::MemoryBlock& message, int length);
    // Complete messages waiting before a request: they are not its reply.
    std::vector<juce::MemoryBlock> takeWaitingMessages();

    const juce::int64 deviceId;
    ZTCPLink link;
    ZQuentaFrameBuffer frames;
    const bool listenMode;
    const juce::uint8* const keepAliveData;
    const juce::uint32 keepAliveLength;
    ZListenerList<ZQuentaProtocolListener> listeners;
};
