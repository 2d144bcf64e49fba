/*
 * Test helpers for the HTTP connections. A recording listener stores every completion and stream
 * piece under one mutex and wakes its waiters through a condition variable, so tests on the main
 * thread can block until a connection thread has reported. A polling wait and a shared timeout
 * bound cover conditions that have no listener to signal.
 */
#pragma once

#include "net/http/ZURLConnectionListener.h"

#include <condition_variable>
#include <mutex>
#include <vector>

// Records what the HTTP connections tell their listeners, from whichever thread they call.
class RecordingListener : public ZURLConnectionListener
{
public:
    // A snapshot of one ZURLCompleted call, including the value jsonOk had when it was called.
    struct Completion
    {
        juce::int32 clientId;
        juce::String url;
        bool isGet;
        juce::int32 statusCode;
        bool jsonOk;
        juce::String text;
    };

    // The unnamed int64 argument is ignored. The notify runs while the lock is held, so a waiter
    // re-checks only after the push is visible.
    void ZURLCompleted(juce::int32 clientId, juce::int64, const juce::String& url, bool isGet, juce::int32 statusCode,
                       bool& jsonOk, const juce::String& responseText) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        completions.push_back({clientId, url, isGet, statusCode, jsonOk, responseText});
        changed.notify_all();
    }

    // Pieces are kept in arrival order. The last client and owner ids are overwritten on every
    // call.
    void ZHTTPAsyncMessageHandler(juce::int32 clientId, juce::int64 ownerKey, const juce::String& data) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        pieces.push_back(data);
        lastClientId = clientId;
        lastOwnerKey = ownerKey;
        changed.notify_all();
    }

    // Returns the predicate's value when the wait ends. Because it tests `>=`, extra completions
    // also satisfy it.
    bool zwaitForCompletions(size_t count, int timeoutMilliseconds)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::milliseconds(timeoutMilliseconds),
                                [&] { return completions.size() >= count; });
    }

    // Waits until the stream text received so far holds the text.
    bool zwaitForStreamText(const juce::String& text, int timeoutMilliseconds)
    {
        // The pieces are joined again on each wake, so text split across several pieces still
        // matches.
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, std::chrono::milliseconds(timeoutMilliseconds),
                                [&] { return joined().contains(text); });
    }

    // Returns a copy, so the caller can read it without holding the lock.
    std::vector<Completion> zcompletions()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return completions;
    }
    juce::String zstreamText()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return joined();
    }
    size_t zpieceCount()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return pieces.size();
    }

    // Set by the most recent stream call, and 0 until one arrives.
    juce::int32 lastClientId = 0;
    juce::int64 lastOwnerKey = 0;

private:
    // The caller must already hold `lock`.
    juce::String joined() const
    {
        juce::String all;
        for (const auto& piece : pieces)
            all += piece;
        return all;
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Completion> completions;
    std::vector<juce::String> pieces;
};

// Waits for a condition that another thread brings about, in short steps, at most the time.
inline bool zwaitUntil(const std::function<bool()>& condition, int timeoutMilliseconds)
{
    // Unlike zwaitFor, a timeout returns false at once, without checking the condition again.
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        juce::Thread::sleep(5);
    }
    return true;
}

constexpr int testBound = 10000; // generous: nothing here should come near it
