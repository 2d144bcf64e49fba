#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for the HTTP client tests, plain or over TLS. It records
// every request it receives and answers from a script of replies by path. Each test starts it on
// a free port and stops it (the destructor does too); every connection thread sees the stop
// within 50 ms.
struct ZTestHttpRequest
{
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (without regard to case); empty when absent.
    std::string zheader(const std::string& name) const;
};

struct ZTestHttpReply
{
    enum Framing
    {
        fixedLength, // Content-Length
        chunked,     // Transfer-Encoding: chunked
        untilClose   // neither: the body ends when the server closes
    };

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Framing framing = fixedLength;
    // A stream: after the body, each piece is sent on its own after the interval (as a chunk when
    // chunked). Then the server ends the reply, or closes mid-stream, or keeps it open until stop.
    std::vector<std::string> pieces;
    int pieceIntervalMilliseconds = 0;
    bool closeAfterPieces = false; // a close mid-stream: no end chunk
    bool keepOpen = false;
    bool stall = false; // answers nothing at all until stopped
};

class ZTestHttpServer
{
public:
    ZTestHttpServer();
    ~ZTestHttpServer();

    // Starts on a free loopback port; the TLS form serves the certificate and key (PEM files).
    bool zstart();
    bool zstartTls(const std::string& certificateFile, const std::string& keyFile);
    void zstop();

    int zgetPort() const { return port; }
    // "http://127.0.0.1:<port><path>" (https for the TLS form)
    std::string zurl(const std::string& path) const;

    // The reply for requests whose target is the path (query included); others get 404.
    void zsetReply(const std::string& path, const ZTestHttpReply& reply);
    std::vector<ZTestHttpRequest> zgetRequests() const;
    // Waits until at least that many requests have come, at most the time; whether they did.
    bool zwaitForRequests(size_t count, int timeoutMilliseconds) const;
    // Connections accepted so far, TLS handshakes that failed included.
    int zgetConnectionCount() const { return connections.load(); }

private:
    class Channel;
    bool zlisten();
    void zacceptLoop();
    void zserve(int socket);
    bool zsendReply(Channel& channel, const ZTestHttpReply& reply, bool& closeAfter);
    bool zwaitUnlessStopped(int milliseconds);

    int listener = -1;
    int port = 0;
    bool tls = false;
    void* tlsContext = nullptr; // SSL_CTX
    std::atomic<bool> stopping{false};
    std::atomic<int> connections{0};
    std::thread acceptThread;
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::map<std::string, ZTestHttpReply> replies;
    std::vector<ZTestHttpRequest> requests;
    std::vector<std::thread> connectionThreads;
    std::vector<int> openSockets;
};
