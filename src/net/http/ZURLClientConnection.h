#pragma once

#include "net/http/ZURLConnectionListener.h"

#include <juce_core/juce_core.h>

// An HTTP client for Lua device drivers: synchronous requests on the caller's thread, and
// background requests queued per URL and carried out in queue order by the connection's thread
// ("URL Connection Thread"), each reported to the listeners. The JSON of the last synchronous and
// of the last background response are kept apart and read by the getters. HTTPS peers are
// verified against the system's trust store.
class ZURLClientConnection : public juce::Thread
{
public:
    static constexpr int connectTimeoutMilliseconds = 30000;
    static constexpr size_t maximumBody = 16 * 1024 * 1024;

    ZURLClientConnection();
    ~ZURLClientConnection() override;

    void ZsetClientID(juce::int32 id);
    void ZaddListener(ZURLConnectionListener* listener);
    void ZremoveListener(ZURLConnectionListener* listener);

    // The response text (empty when nothing came); statusCode 0 when no connection was made.
    juce::String ZsendRequest(const juce::String& url, const juce::String& command, const juce::String& headers,
                              const juce::String& body, juce::int32& statusCode, bool& jsonOk);
    juce::String ZsendGetRequest(const juce::String& url, juce::int32& statusCode, bool& jsonOk);
    // False when a request for the same URL text is already waiting.
    bool ZsendBackgroundRequest(const juce::String& url, const juce::String& command, const juce::String& headers,
                                const juce::String& body);
    bool ZsendBackgroundGetRequest(const juce::String& url);

    // The first element of the array under the name in the chosen JSON result, when it has the
    // getter's type; otherwise false with 0 or an empty text.
    bool ZjsonGetDouble(const juce::String& name, bool background, double& value);
    bool ZjsonGetInteger(const juce::String& name, bool background, juce::int32& value);
    bool ZjsonGetString(const juce::String& name, bool background, juce::String& value);

    // The thread ends after the request under way; waiting requests stay queued.
    void ZstopConnection();

    // The first element of the array under the name when the JSON is an object that has one; void
    // otherwise (no paths, no nesting).
    static juce::var zfirstArrayElement(const juce::var& json, const juce::String& name);

private:
    struct QueuedRequest
    {
        juce::String url;
        bool isGet = true;
        juce::String command;
        juce::String headers;
        juce::String body;
    };

    void run() override;
    bool zqueue(const QueuedRequest& request);
    juce::String zperform(const QueuedRequest& request, bool background, juce::int32& statusCode, bool& jsonOk);
    juce::var zfirstElement(const juce::String& name, bool background);

    juce::CriticalSection lock; // the queue and the thread's flags
    juce::HashMap<juce::int64, QueuedRequest> queued;
    juce::Array<juce::int64> queueOrder;
    bool running = false;
    bool endDecided = false; // the thread found nothing to do and is ending
    juce::ListenerList<ZURLConnectionListener, juce::Array<ZURLConnectionListener*, juce::CriticalSection>> listeners;
    juce::CriticalSection jsonLock;
    juce::var foregroundJson;
    juce::var backgroundJson;
    std::atomic<juce::int32> clientId{0};
};
