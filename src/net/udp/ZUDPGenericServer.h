#pragma once

#include "net/framing/ZGenericFrameReader.h"
#include "net/framing/ZProtocolFraming.h"
#include "net/listeners/ZGenericProtocolListener.h"
#include "net/udp/ZUDPServer.h"

// A user-defined protocol's UDP server: messages cut by the protocol's framing (IP, stop or
// start-stop) and delivered in order on the server's own thread, without processors.
class ZUDPGenericServer : public ZUDPServer
{
public:
    // The description outlives the server.
    ZUDPGenericServer(const juce::String& name, int port, const ZProtocolFraming* description, bool& ok);
    ~ZUDPGenericServer() override;
    void ZaddGenericProtocolListener(ZGenericProtocolListener* listener);
    void run() override;

private:
    void deliver(const juce::uint8* bytes, int length);

    juce::String name;
    const ZProtocolFraming* description = nullptr;
    juce::Array<ZGenericProtocolListener*> genericListeners;
};
