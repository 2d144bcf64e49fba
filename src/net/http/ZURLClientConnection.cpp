/*
 * Carries out HTTP requests with juce::WebInputStream, either at once on the caller's thread or
 * queued for this object's own thread. Background requests are kept in a map keyed by the 64-bit
 * hash of their URL text, and an array holds the keys in arrival order; both are guarded by lock.
 * zqueue either hands new work to the loop already running or starts the thread again. run takes
 * the oldest request, performs it, tells the listeners and waits before the next. zperform reads
 * the body up to maximumBody and stores the parsed JSON in a foreground or background slot, from
 * which the getters read the first element of a named array.
 */
#include "net/http/ZURLClientConnection.h"

#include "foundation/files/JsonParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/TextUtilities.h"
#include "foundation/text/ByteText.h"

namespace
{
// The run loop waits this long after each background request; the notify() in the destructor cuts
// the wait short.
constexpr int backgroundSpacingMilliseconds = 50;
}

ZURLClientConnection::ZURLClientConnection() : juce::Thread("URL Connection Thread") {}

ZURLClientConnection::~ZURLClientConnection()
{
    // This clears running, so the loop ends at its next check; a request already under way still
    // finishes first, within its connect timeout.
    ZstopConnection();
    notify();
    waitForThreadToExit(-1);
}

void ZURLClientConnection::ZsetClientID(juce::int32 id)
{
    clientId = id;
}

void ZURLClientConnection::ZaddListener(ZURLConnectionListener* listener)
{
    if (listener != nullptr)
        listeners.add(listener);
}

void ZURLClientConnection::ZremoveListener(ZURLConnectionListener* listener)
{
    listeners.remove(listener);
}

juce::String ZURLClientConnection::ZsendRequest(const juce::String& url, const juce::String& command,
                                                const juce::String& headers, const juce::String& body,
                                                juce::int32& statusCode, bool& jsonOk)
{
    return zperform({url, false, command, headers, body}, false, statusCode, jsonOk);
}

juce::String ZURLClientConnection::ZsendGetRequest(const juce::String& url, juce::int32& statusCode, bool& jsonOk)
{
    return zperform({url, true, {}, {}, {}}, false, statusCode, jsonOk);
}

bool ZURLClientConnection::ZsendBackgroundRequest(const juce::String& url, const juce::String& command,
                                                  const juce::String& headers, const juce::String& body)
{
    return zqueue({url, false, command, headers, body});
}

bool ZURLClientConnection::ZsendBackgroundGetRequest(const juce::String& url)
{
    return zqueue({url, true, {}, {}, {}});
}

bool ZURLClientConnection::zqueue(const QueuedRequest& request)
{
    // The key depends on the URL text alone, so while one request waits, a second one for the same
    // URL is refused even if its command or body differ. Once run has taken a request out of the
    // map, the same URL can be queued again.
    const juce::int64 key = request.url.hashCode64();
    const juce::ScopedLock hold(lock);
    if (queued.contains(key))
        return false;
    queued.set(key, request);
    queueOrder.add(key);
    // run sets endDecided in the same locked section from which it returns, so a running thread
    // without that flag will check running again under this lock; setting it here revives a loop
    // that ZstopConnection had told to stop.
    if (isThreadRunning() && !endDecided)
        running = true; // the loop under way takes it (again, after a stop)
    else
    {
        // A thread that has decided to end holds no lock any more: wait for it, then start anew.
        waitForThreadToExit(-1);
        endDecided = false;
        running = true;
        startThread();
    }
    return true;
}

void ZURLClientConnection::ZstopConnection()
{
    const juce::ScopedLock hold(lock);
    running = false;
}

void ZURLClientConnection::run()
{
    while (!threadShouldExit())
    {
        QueuedRequest request;
        {
            const juce::ScopedLock hold(lock);
            // A stop or an empty queue ends the thread; requests left after a stop stay queued
            // until the next zqueue starts the thread.
            if (!running || queueOrder.isEmpty())
            {
                running = false;
                endDecided = true;
                return;
            }
            // The oldest key comes first; the request is copied out under the lock and performed
            // without it, so zqueue can add work during the network wait.
            const juce::int64 key = queueOrder.removeAndReturn(0);
            request = queued[key];
            queued.remove(key);
        }
        juce::int32 statusCode = 0;
        bool jsonOk = false;
        const juce::String text = zperform(request, true, statusCode, jsonOk);
        // The URL client always passes 0 as ownerKey; listeners are called without lock.
        const juce::int32 id = clientId;
        listeners.call([&](ZURLConnectionListener& l)
                       { l.ZURLCompleted(id, 0, request.url, request.isGet, statusCode, jsonOk, text); });
        wait(backgroundSpacingMilliseconds);
    }
}

juce::String ZURLClientConnection::zperform(const QueuedRequest& request, bool background, juce::int32& statusCode,
                                            bool& jsonOk)
{
    // Both outputs are reset first, so every early return reports status 0 and no JSON.
    statusCode = 0;
    jsonOk = false;
    juce::URL url(request.url);
    if (!request.isGet)
        url = url.withPOSTData(request.body);
    juce::WebInputStream stream(url, !request.isGet);
    if (!request.isGet && request.command.isNotEmpty())
        stream.withCustomRequestCommand(request.command);
    if (request.headers.isNotEmpty())
        stream.withExtraHeaders(request.headers);
    stream.withConnectionTimeout(connectTimeoutMilliseconds);
    // A failed connect returns empty text with statusCode still 0.
    if (!stream.connect(nullptr))
        return {};
    statusCode = stream.getStatusCode();

    // Read to the end, whether the length was announced or not (chunked), within the bound.
    juce::MemoryOutputStream body;
    char piece[65536];
    for (;;)
    {
        const int count = stream.read(piece, sizeof(piece));
        if (count <= 0)
            break;
        // For example, with maximumBody at 16,777,216, a body of 16,711,680 bytes plus a full
        // piece of 65,536 reaches the limit exactly and is kept; one byte more drops the whole
        // response, though statusCode stays set.
        if (body.getDataSize() + static_cast<size_t>(count) > maximumBody)
        {
            zwriteSystemLog(ZLOG_WARNING, "ZURLClientConnection::zperform: the response of " + url.getDomain() +
                                              " passes " + juce::String(maximumBody) + " bytes; dropped");
            return {};
        }
        body.write(piece, static_cast<size_t>(count));
    }
    // An empty body, a failed parse, and every early return above leave the stored JSON of an
    // earlier response in place.
    if (body.getDataSize() == 0)
        return {};
    const juce::String text = zbytesToText(body.getData(), body.getDataSize());
    juce::var parsed;
    // The parsed text goes through zunquoteString, but the text returned is the unaltered one.
    if (text.isNotEmpty() && zparseJsonText(zunquoteString(text), parsed, "ZURLClientConnection::zperform").wasOk())
    {
        jsonOk = true;
        // Synchronous and background calls run on different threads, so each has its own slot, and
        // this lock guards the assignment against the getters.
        const juce::ScopedLock hold(jsonLock);
        (background ? backgroundJson : foregroundJson) = parsed;
    }
    return text;
}

juce::var ZURLClientConnection::zfirstElement(const juce::String& name, bool background)
{
    juce::var json;
    {
        const juce::ScopedLock hold(jsonLock);
        // The var is copied under the lock and searched outside it.
        json = background ? backgroundJson : foregroundJson;
    }
    return zfirstArrayElement(json, name);
}

juce::var ZURLClientConnection::zfirstArrayElement(const juce::var& json, const juce::String& name)
{
    if (name.isEmpty() || !json.isObject() || json.getDynamicObject() == nullptr)
        return {};
    const juce::var values = json.getDynamicObject()->getProperty(juce::Identifier(name));
    if (!values.isArray() || values.size() == 0)
        return {};
    // Only index 0 is ever read.
    return values[0];
}

bool ZURLClientConnection::ZjsonGetDouble(const juce::String& name, bool background, double& value)
{
    const juce::var first = zfirstElement(name, background);
    // isDouble is true only for a var of double type, so an integer-typed element gives false and
    // 0.0 here.
    value = first.isDouble() ? static_cast<double>(first) : 0.0;
    return first.isDouble();
}

bool ZURLClientConnection::ZjsonGetInteger(const juce::String& name, bool background, juce::int32& value)
{
    const juce::var first = zfirstElement(name, background);
    value = first.isInt() ? static_cast<int>(first) : 0;
    return first.isInt();
}

bool ZURLClientConnection::ZjsonGetString(const juce::String& name, bool background, juce::String& value)
{
    const juce::var first = zfirstElement(name, background);
    value = first.isString() ? first.toString() : juce::String();
    return first.isString();
}
