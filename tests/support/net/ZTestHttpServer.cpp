#include "support/net/ZTestHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>

namespace
{
// Every poll in the server waits at most this long, which bounds how late a stop is noticed.
constexpr int pollStep = 50;

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    // Used for header names and for the few header values the server checks, so their letter case
    // does not matter.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Statuses not listed here get the generic phrase "Status".
const char* reasonFor(int status)
{
    switch (status)
    {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Chunk sizes are written in lowercase hex without leading zeros; for example, 26 bytes become 1a.
std::string hex(size_t value)
{
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}
} // namespace

// The first match wins when a header repeats; an absent header gives an empty string, which
// callers treat as not sent.
std::string ZTestHttpRequest::zheader(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (equalsIgnoringCase(key, name))
            return value;
    return {};
}

// One accepted connection, plain or TLS, read and written in 50 ms steps so that a stop is seen.
class ZTestHttpServer::Channel
{
public:
    Channel(int socketHandle, SSL_CTX* context, const std::atomic<bool>& stopFlag)
        : socket(socketHandle), stopping(stopFlag)
    {
        // Non-blocking, so each call returns at once and the channel polls in pollStep waits,
        // checking stopping between tries.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        if (context != nullptr)
        {
            // With a context, every read and write goes through this SSL object bound to the
            // socket; without one, the channel stays plain.
            ssl = SSL_new(context);
            SSL_set_fd(ssl, socket);
        }
    }
    ~Channel()
    {
        if (ssl != nullptr)
            SSL_free(ssl);
    }

    bool zhandshake()
    {
        if (ssl == nullptr)
            return true;
        while (!stopping)
        {
            // On a non-blocking socket, SSL_accept returns wanting a read or a write until the
            // handshake is done; any other error ends the connection.
            const int result = SSL_accept(ssl);
            if (result == 1)
                return true;
            if (!zwaitFor(SSL_get_error(ssl, result)))
                return false;
        }
        return false;
    }

    // Bytes read (>0), or 0 when the peer closed, the connection failed or the server stops.
    int zread(char* buffer, int maximum)
    {
        while (!stopping)
        {
            if (ssl != nullptr)
            {
                const int result = SSL_read(ssl, buffer, maximum);
                if (result > 0)
                    return result;
                // SSL_read may want a write as well as a read; zwaitFor polls in whichever
                // direction it asks for.
                if (!zwaitFor(SSL_get_error(ssl, result)))
                    return 0;
                continue;
            }
            const ssize_t count = ::recv(socket, buffer, static_cast<size_t>(maximum), 0);
            if (count > 0)
                return static_cast<int>(count);
            // EAGAIN means no data yet, so the loop waits one poll step and tries again; anything
            // else ends the read.
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                return 0;
            zpoll(POLLIN);
        }
        return 0;
    }

    bool zwrite(const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size() && !stopping)
        {
            const size_t left = bytes.size() - sent;
            if (ssl != nullptr)
            {
                // A partial write advances sent, and the loop retries with the rest.
                const int result = SSL_write(ssl, bytes.data() + sent, static_cast<int>(left));
                if (result > 0)
                    sent += static_cast<size_t>(result);
                else if (!zwaitFor(SSL_get_error(ssl, result)))
                    return false;
                continue;
            }
            const ssize_t count = ::send(socket, bytes.data() + sent, left, MSG_NOSIGNAL);
            if (count > 0)
                sent += static_cast<size_t>(count);
            else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                zpoll(POLLOUT);
            else
                return false;
        }
        // False when the stop flag cut the write short.
        return sent == bytes.size();
    }

private:
    bool zwaitFor(int sslError)
    {
        if (sslError == SSL_ERROR_WANT_READ)
            return zpoll(POLLIN), true;
        if (sslError == SSL_ERROR_WANT_WRITE)
            return zpoll(POLLOUT), true;
        return false;
    }
    void zpoll(short events)
    {
        pollfd waiting{socket, events, 0};
        // The poll result is ignored; the caller retries after at most pollStep in any case.
        poll(&waiting, 1, pollStep);
    }

    int socket;
    SSL* ssl = nullptr;
    const std::atomic<bool>& stopping;
};

ZTestHttpServer::ZTestHttpServer() = default;

ZTestHttpServer::~ZTestHttpServer()
{
    zstop();
    // The TLS context is freed only after zstop has joined every connection thread that used it.
    if (tlsContext != nullptr)
        SSL_CTX_free(static_cast<SSL_CTX*>(tlsContext));
}

bool ZTestHttpServer::zstart()
{
    return zlisten();
}

bool ZTestHttpServer::zstartTls(const std::string& certificateFile, const std::string& keyFile)
{
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    // The chain file may carry intermediate certificates after the server's own certificate.
    // SSL_CTX_free accepts null, so one cleanup covers all three failures.
    if (context == nullptr || SSL_CTX_use_certificate_chain_file(context, certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
    {
        SSL_CTX_free(context);
        return false;
    }
    tlsContext = context;
    tls = true;
    return zlisten();
}

bool ZTestHttpServer::zlisten()
{
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname reads back the port that zurl uses.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(listener);
        listener = -1;
        return false;
    }
    port = ntohs(address.sin_port);
    fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
    // Cleared before the thread starts, so a server stopped earlier can listen again.
    stopping = false;
    acceptThread = std::thread([this] { zacceptLoop(); });
    return true;
}

void ZTestHttpServer::zstop()
{
    stopping = true;
    // Wakes any zwaitUnlessStopped at once instead of after its step.
    changed.notify_all();
    if (acceptThread.joinable())
        acceptThread.join();
    // The accept thread is already joined, so no threads are added now; they are moved out under
    // the lock and joined without it, because they take the lock to record requests.
    std::vector<std::thread> threads;
    {
        const std::lock_guard<std::mutex> hold(lock);
        threads.swap(connectionThreads);
    }
    for (auto& thread : threads)
        thread.join();
    if (listener >= 0)
        ::close(listener);
    listener = -1;
}

std::string ZTestHttpServer::zurl(const std::string& path) const
{
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + path;
}

void ZTestHttpServer::zsetReply(const std::string& path, const ZTestHttpReply& reply)
{
    const std::lock_guard<std::mutex> hold(lock);
    replies[path] = reply;
}

std::vector<ZTestHttpRequest> ZTestHttpServer::zgetRequests() const
{
    const std::lock_guard<std::mutex> hold(lock);
    return requests;
}

bool ZTestHttpServer::zwaitForRequests(size_t count, int timeoutMilliseconds) const
{
    std::unique_lock<std::mutex> hold(lock);
    // Returns false on timeout; zserve notifies after each recorded request.
    return changed.wait_for(hold, std::chrono::milliseconds(timeoutMilliseconds),
                            [&] { return requests.size() >= count; });
}

bool ZTestHttpServer::zwaitUnlessStopped(int milliseconds)
{
    std::unique_lock<std::mutex> hold(lock);
    // True when the full time passed and false as soon as stop is set; callers loop on it to stall
    // until the server stops.
    return !changed.wait_for(hold, std::chrono::milliseconds(milliseconds), [&] { return stopping.load(); });
}

void ZTestHttpServer::zacceptLoop()
{
    while (!stopping)
    {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, pollStep) <= 0)
            continue;
        const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0)
            continue;
        ++connections;
        const std::lock_guard<std::mutex> hold(lock);
        // Each thread closes its own socket after zserve returns, for whatever reason it returned.
        connectionThreads.emplace_back(
            [this, accepted]
            {
                zserve(accepted);
                ::close(accepted);
            });
    }
}

void ZTestHttpServer::zserve(int socket)
{
    // A null context gives a plain channel.
    Channel channel(socket, static_cast<SSL_CTX*>(tlsContext), stopping);
    if (!channel.zhandshake())
        return;
    std::string received;
    char buffer[16384];
    while (!stopping)
    {
        // The head: request line and headers
        size_t headEnd;
        // Bytes of a pipelined next request may already be in received from the previous pass.
        while ((headEnd = received.find("\r\n\r\n")) == std::string::npos)
        {
            const int count = channel.zread(buffer, sizeof(buffer));
            if (count <= 0)
                return;
            received.append(buffer, static_cast<size_t>(count));
        }
        ZTestHttpRequest request;
        std::istringstream head(received.substr(0, headEnd));
        std::string line;
        std::getline(head, line);
        std::istringstream requestLine(line);
        // Only the method and target are read from the request line; the version is ignored.
        requestLine >> request.method >> request.target;
        while (std::getline(head, line))
        {
            // getline splits at LF, so the CR of each CRLF is stripped here; lines without a colon
            // are skipped.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::string value = line.substr(colon + 1);
            // Only leading spaces are removed from the value; trailing spaces stay.
            value.erase(0, value.find_first_not_of(' '));
            request.headers.emplace_back(line.substr(0, colon), value);
        }
        // Drops the head and its blank line, keeping any body bytes already read.
        received.erase(0, headEnd + 4);
        // The interim 100 Continue goes out before the body is read, so a client that waits for it
        // then sends the body.
        if (equalsIgnoringCase(request.zheader("Expect"), "100-continue") &&
            !channel.zwrite("HTTP/1.1 100 Continue\r\n\r\n"))
            return;
        // Without Content-Length the body is empty, and std::stoul throws on a non-numeric length.
        // For example, Content-Length: 5 with 3 body bytes already received reads until 5 are
        // there.
        const size_t bodyLength = request.zheader("Content-Length").empty()
                                      ? 0
                                      : static_cast<size_t>(std::stoul(request.zheader("Content-Length")));
        while (received.size() < bodyLength)
        {
            const int count = channel.zread(buffer, sizeof(buffer));
            if (count <= 0)
                return;
            received.append(buffer, static_cast<size_t>(count));
        }
        request.body = received.substr(0, bodyLength);
        received.erase(0, bodyLength);

        // The target is matched exactly, query string included; unknown paths get this 404.
        ZTestHttpReply reply;
        reply.status = 404;
        reply.body = "<html>not found</html>";
        {
            const std::lock_guard<std::mutex> hold(lock);
            const auto found = replies.find(request.target);
            if (found != replies.end())
                reply = found->second;
            // Recorded under the same lock as the lookup, and waiters are woken right after.
            requests.push_back(request);
        }
        changed.notify_all();
        // zsendReply may also set closeAfter, for replies whose body ends at close.
        bool closeAfter = equalsIgnoringCase(request.zheader("Connection"), "close");
        if (!zsendReply(channel, reply, closeAfter) || closeAfter)
            return;
    }
}

bool ZTestHttpServer::zsendReply(Channel& channel, const ZTestHttpReply& reply, bool& closeAfter)
{
    // A stalling reply sends nothing and holds the connection until the server stops.
    if (reply.stall)
    {
        while (zwaitUnlessStopped(pollStep))
        {
        }
        return false;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonFor(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // The length counts the body plus all pieces; for example, a body of 10 with pieces of 4 and 6
    // gives Content-Length: 20.
    if (reply.framing == ZTestHttpReply::fixedLength)
    {
        size_t length = reply.body.size();
        for (const auto& piece : reply.pieces)
            length += piece.size();
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    else if (reply.framing == ZTestHttpReply::chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
    {
        // With neither framing, the body ends when the connection closes, so the serve loop must
        // end after this reply.
        head += "Connection: close\r\n";
        closeAfter = true;
    }
    head += "\r\n";
    const auto frame = [&](const std::string& bytes)
    {
        // Chunked data is framed as hex size, CRLF, data, CRLF; for example, hello becomes 5,
        // CRLF, hello, CRLF. Empty data is sent as nothing, since a zero-size chunk would end the
        // body.
        if (reply.framing != ZTestHttpReply::chunked || bytes.empty())
            return bytes;
        return hex(bytes.size()) + "\r\n" + bytes + "\r\n";
    };
    if (!channel.zwrite(head + frame(reply.body)))
        return false;
    for (const auto& piece : reply.pieces)
    {
        // The interval is waited before each piece, the first included, and a stop during the wait
        // abandons the reply.
        if (reply.pieceIntervalMilliseconds > 0 && !zwaitUnlessStopped(reply.pieceIntervalMilliseconds))
            return false;
        if (!channel.zwrite(frame(piece)))
            return false;
    }
    // Returning here skips the terminating zero chunk, so a chunked body ends without it when the
    // connection closes.
    if (reply.closeAfterPieces)
    {
        closeAfter = true;
        return true;
    }
    // keepOpen leaves the body unfinished and holds the connection until the server stops.
    if (reply.keepOpen)
    {
        while (zwaitUnlessStopped(pollStep))
        {
        }
        return false;
    }
    // The zero-size chunk ends a chunked body.
    if (reply.framing == ZTestHttpReply::chunked && !channel.zwrite("0\r\n\r\n"))
        return false;
    return true;
}
