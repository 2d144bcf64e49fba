#pragma once

#include <juce_core/juce_core.h>

// Told of the HTTP client connections' results: finished background requests of the URL client
// and text arriving on the event stream of the curl connection. Both calls come on the
// connection's own thread, without its lock; listeners guard their own state.
class ZURLConnectionListener
{
public:
    virtual ~ZURLConnectionListener() = default;

    // One background request has ended (ownerKey is always 0 from the URL client).
    virtual void ZURLCompleted(juce::int32 clientId, juce::int64 ownerKey, const juce::String& url, bool isGetRequest,
                               juce::int32 statusCode, bool& jsonOk, const juce::String& responseText) = 0;
    // A piece of the event stream: part of an event, one, or several, as they arrived.
    virtual void ZHTTPAsyncMessageHandler(juce::int32 clientId, juce::int64 ownerKey, const juce::String& data) = 0;
};
