#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A simulated device on 127.0.0.1 and an ephemeral port, for the network tests: it accepts
// connections, records every connect and every byte it receives, and answers through a responder,
// a script of byte sequences with gaps, or not at all. It can also accept and never read (with a
// small receive buffer), close or reset each connection as it comes. Every wait is bounded; the
// owner stops it (the destructor does too).
class ZTCPTestPeer
{
public:
    enum Mode
    {
        reading,       // reads and records, answers through the responder
        neverReading,  // accepts and never reads, with a small receive buffer
        closeOnAccept, // accepts and closes at once
        resetOnAccept  // accepts and resets at once
    };

    using Bytes = std::vector<juce::uint8>;
    // Called on the peer's thread with everything a connection sent since its last answer that the
    // responder did not consume; returns the bytes to send back and sets consumed (all by default).
    using Responder = std::function<Bytes(int connection, const Bytes& pending, size_t& consumed)>;

    struct Step
    {
        Bytes bytes;
        int gapAfterMs = 0;
    };

    explicit ZTCPTestPeer(Mode mode = reading);
    ~ZTCPTestPeer();

    // On a free port, or on the given one (address reuse on, so a port just left can be taken again).
    bool zstart(int requestedPort = 0);
    void zstop();
    int zgetPort() const { return port; }
    void zsetMode(Mode newMode) { mode = newMode; }
    void zsetResponder(Responder newResponder);

    // Sends on one accepted connection (counted from 0; -1 the latest); false when it is gone.
    bool zsend(int connection, const Bytes& bytes);
    // Sends the steps in order on a thread of its own, with the gaps between them.
    void zplayScript(int connection, std::vector<Step> steps);
    void zwaitForScript();
    // Closes every open connection (with a reset when asked).
    void zcloseConnections(bool reset = false);

    int zgetConnectCount() const;
    int zgetOpenConnectionCount() const;
    Bytes zgetReceived(int connection = -1) const; // -1: all connections, in order
    // Waits (bounded) until the condition on the recorded state holds.
    bool zwaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) const;
    bool zwaitForConnects(int count, int timeoutMs = 5000) const;
    bool zwaitForReceived(size_t byteCount, int connection = -1, int timeoutMs = 5000) const;

    static Bytes zbytes(const char* text);

private:
    struct Link
    {
        int fd = -1;
        Bytes received;
        Bytes pending;
    };
    void run();
    void acceptOne();
    void readFrom(size_t index);
    int resolve(int connection) const;

    std::atomic<Mode> mode;
    int listener = -1;
    int wakePipe[2] = {-1, -1};
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
    std::thread scriptThread;
    Responder responder;
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<Link> links;
    int connects = 0;
};
