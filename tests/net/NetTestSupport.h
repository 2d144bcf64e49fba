#pragma once

#include "net/framing/ZProtocolFraming.h"
#include "support/ZLogCapture.h"
#include "support/net/ZTCPTestPeer.h"

#include <vector>

// How many log lines since the capture began contain the text.
int zcountLogLines(const ZLogCapture& log, const juce::String& text);
// The log lines that contain the text.
juce::StringArray zfindLogLines(const ZLogCapture& log, const juce::String& text);
// A loopback port on which nothing listens.
int zfindClosedPort();
// Waits (bounded) until the condition holds.
bool zwaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// A connection's reader thread holds it while it polls (about 10 ms of every 60 ms); ticks that are
// to find it unused wait for that first.
template <typename Connection> bool zwaitUntilUnused(Connection* connection)
{
    return connection == nullptr || zwaitFor([connection] { return connection->zgetUsers() == 0; }, 2000);
}

// A protocol description of a test's own.
class ZTestFraming : public ZProtocolFraming
{
public:
    ZTestFraming(int frameType, std::vector<juce::uint8> start, std::vector<juce::uint8> stop, bool keep = false)
        : type(frameType), startBytes(start.data(), start.size()), stopBytes(stop.data(), stop.size()), keepLink(keep)
    {
    }
    int ZgetTransport() const override { return transportTCP; }
    bool ZgetKeepConnection() const override { return keepLink; }
    int ZgetFrameType() const override { return type; }
    const juce::MemoryBlock& ZgetStartBytes() const override { return startBytes; }
    const juce::MemoryBlock& ZgetStopBytes() const override { return stopBytes; }
    int ZgetUDPServerPort() const override { return 0; }

private:
    int type;
    juce::MemoryBlock startBytes, stopBytes;
    bool keepLink;
};

using Bytes = ZTCPTestPeer::Bytes;
inline Bytes zbytes(const char* text)
{
    return ZTCPTestPeer::zbytes(text);
}
