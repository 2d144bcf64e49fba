#pragma once

#include "net/tcp/ZTCPLink.h"

// One outgoing TCP connection to one address and port, without a thread: sends with three
// attempts, and a request whose reply the caller sizes by count or terminator. Connects at once.
class ZTCPClientConnection
{
public:
    ZTCPClientConnection(const juce::String& ip, int port);
    ~ZTCPClientConnection();

    bool ZsendMessage(const void* data, juce::uint32 length);
    // The reply count, 0 when already inactive, -1 when the send or the read failed hard.
    int ZsendMessageAndGetReply(const void* data, juce::uint32 length, void* reply, juce::uint32 replySize,
                                bool drainFirst, bool useTerminator, juce::uint8 terminator);
    void Zdisconnect();
    bool ZcheckIdle(int limit);

    bool ZisActive() const { return link.active; }
    void ZsetAutoClose(bool flag) { link.autoClose = flag; }
    void ZsetInactive() { link.active = false; }
    void ZaddUser() { link.zaddUser(); }
    void ZreleaseUser() { link.zreleaseUser(); }
    int zgetUsers() const { return link.zgetUsers(); }
    // Ends a send or reply wait at once (a pool's stop).
    void zwake() { link.zshutdown(); }

    // How long a reply wait lasts at most, in 20 ms passes counted as 20 ms each.
    static constexpr int replyWaitLimitMs = 55000;

private:
    ZTCPLink link;
};
