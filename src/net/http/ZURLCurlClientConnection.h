#pragma once

#include "net/http/ZURLConnectionListener.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <string>

// An HTTP client connection on libcurl for one peer: blocking requests and uploads on the
// caller's thread, or one long-running request (the event stream) driven by its own thread
// ("URL Curl Connection Thread"), which hands every piece of received text to the listeners as
// it arrives; the listeners split it into events.
//
// HTTPS peers are verified: by the trust store, or else by the public key pinned for the peer on
// first use (ZPeerKeyPins). Credentials never reach the log.
class ZURLCurlClientConnection : public juce::Thread
{
public:
    enum
    {
        zstatusDone = 200,  // libcurl completed the exchange, whatever HTTP status came
        zstatusFailed = 400 // libcurl failed, or the stream is running on this connection
    };
    static constexpr size_t maximumBody = 64 * 1024 * 1024;

    ZURLCurlClientConnection();
    ~ZURLCurlClientConnection() override;

    void ZsetClientID(juce::int32 id);
    void ZsetOwnerKey(juce::int64 key);
    void ZaddListener(ZURLConnectionListener* listener);
    void ZremoveListener(ZURLConnectionListener* listener);
    // "user:password"; basic authentication for every later request and stream.
    void ZsetPassword(const juce::String& credentials);
    // A file of trusted authorities (PEM) in place of the system's trust store.
    void zsetTrustStoreFile(const juce::File& authorities);

    juce::String ZsendRequest(const juce::String& url, const juce::String& method, const juce::String& headers,
                              const juce::String& body, juce::int32& status);
    juce::String ZsendBinaryFile(const juce::String& url, const void* data, size_t size, juce::int32& status);
    bool ZstartStream(const juce::String& url, const juce::String& method, const juce::String& headers,
                      const juce::String& body);
    void ZstopConnection();

    // The HTTP response code of the last blocking request (0 when no response came), so that an
    // error page can be told from a page.
    int zgetResponseCode() const { return responseCode.load(); }

private:
    void run() override;
    void zprepareTransfer(const juce::String& url, const juce::String& method, const juce::String& headers,
                          const void* body, size_t bodySize, bool stream);
    juce::String zperformBlocking(const juce::String& url, const juce::String& method, const juce::String& headers,
                                  const void* body, size_t bodySize, juce::int32& status);
    juce::String zpeerName() const;
    friend struct CurlCallbacks; // libcurl's and OpenSSL's callbacks, with their own types

    juce::int32 clientId = 0;
    juce::int64 ownerKey = 0;
    bool running = false;
    bool streamActive = false; // the easy handle is on the multi handle
    int transfersRunning = 0;
    std::string receivedData; // bytes written by libcurl and not yet taken
    bool bodyTooLarge = false;
    juce::String credentials;
    void* easyHandle = nullptr;     // CURL
    void* multiHandle = nullptr;    // CURLM
    void* requestHeaders = nullptr; // curl_slist, alive until its transfer has ended
    juce::MemoryBlock requestBody;  // read by libcurl while its transfer runs
    juce::String peerHost;
    int peerPort = 0;
    juce::File trustStore;
    std::atomic<int> responseCode{0};
    juce::CriticalSection lock; // the handles, the buffer and the fields above
    juce::ListenerList<ZURLConnectionListener, juce::Array<ZURLConnectionListener*, juce::CriticalSection>> listeners;
};
