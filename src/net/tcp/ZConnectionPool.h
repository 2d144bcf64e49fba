#pragma once

#include "foundation/logs/ZSystemLog.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

// The pool every TCP client keeps: connections by the full text of their endpoint key (two keys
// whose texts hash alike never share one), a back-off of 30 ticks after a failed connect, borrowers
// counted on the connection, the idle rule on the tick, and a bounded stop. A new connection
// connects with the pool's lock released; a second caller for the same endpoint waits for that
// connect's outcome instead of opening another. Connection needs ZisActive(), ZaddUser(),
// ZreleaseUser(), zgetUsers(), ZsetAutoClose(bool) and ZcheckIdle(int).
template <typename Connection> class ZConnectionPool
{
public:
    static constexpr int backOffTicks = 30;

    struct Hooks
    {
        // Makes (and connects) a new connection; never null.
        std::function<Connection*()> make;
        // A new active connection joins the pool (e.g. the client becomes its listener).
        std::function<void(Connection&)> adopted;
        // Handed back by the pool for good: a failed connect, an expired or removed connection.
        std::function<void(Connection*)> dispose;
        // An existing connection may refuse a caller (e.g. another protocol); null accepts all.
        std::function<bool(Connection&)> accepts;
        // A connection handed out (e.g. its thread is started).
        std::function<void(Connection&)> handedOut;
    };

    explicit ZConnectionPool(juce::String ownerName) : owner(std::move(ownerName)) {}

    void zsetRunning(bool shouldRun)
    {
        const std::lock_guard<std::recursive_mutex> guard(lock);
        running = shouldRun;
    }
    bool zisRunning() const
    {
        const std::lock_guard<std::recursive_mutex> guard(lock);
        return running;
    }

    // Finds or (with create) opens the connection for the key; adds one user and sets auto-close.
    // created tells whether this call made it.
    Connection* zget(const juce::String& key, bool autoClose, bool create, bool* created, const Hooks& hooks)
    {
        if (created != nullptr)
            *created = false;
        std::unique_lock<std::recursive_mutex> guard(lock);
        if (!running)
        {
            zwriteSystemLog(ZLOG_WARNING, owner + "->zgetConnection: TCP client service NOT running or exiting!");
            return nullptr;
        }
        // Another caller is connecting to this endpoint: wait for its outcome.
        changed.wait_for(guard, std::chrono::milliseconds(connectWaitBoundMs),
                         [&] { return connecting.count(key) == 0 || !running; });
        if (!running)
            return nullptr;
        if (auto found = connections.find(key); found != connections.end())
        {
            Connection& connection = *found->second;
            if (hooks.accepts && !hooks.accepts(connection))
                return nullptr;
            return handOut(connection, autoClose, hooks);
        }
        if (backOff.count(key) != 0 || !create || connecting.count(key) != 0)
            return nullptr;

        connecting.insert(key);
        guard.unlock();
        Connection* fresh = hooks.make();
        guard.lock();
        connecting.erase(key);
        changed.notify_all();
        if (created != nullptr)
            *created = true;
        if (!fresh->ZisActive() || !running)
        {
            if (!fresh->ZisActive() && backOff.count(key) == 0)
                backOff[key] = backOffTicks;
            guard.unlock();
            hooks.dispose(fresh);
            return nullptr;
        }
        connections[key] = fresh;
        if (hooks.adopted)
            hooks.adopted(*fresh);
        return handOut(*fresh, autoClose, hooks);
    }

    void zrelease(Connection* connection)
    {
        if (connection == nullptr)
            return;
        {
            const std::lock_guard<std::recursive_mutex> guard(lock);
            connection->ZreleaseUser();
        }
        changed.notify_all();
    }

    bool zhas(const juce::String& key) const
    {
        const std::lock_guard<std::recursive_mutex> guard(lock);
        return running && connections.count(key) != 0;
    }

    bool zisBarred(const juce::String& key) const
    {
        const std::lock_guard<std::recursive_mutex> guard(lock);
        return backOff.count(key) != 0;
    }

    int zgetConnectionCount() const
    {
        const std::lock_guard<std::recursive_mutex> guard(lock);
        return static_cast<int>(connections.size());
    }

    // Calls f on every pooled connection under the pool's lock.
    template <typename F> void zforEach(F&& f)
    {
        const std::lock_guard<std::recursive_mutex> guard(lock);
        for (auto& entry : connections)
            f(*entry.second);
    }

    // Takes every entry of the connection out and hands it to dispose.
    void zremove(Connection* connection, const Hooks& hooks)
    {
        if (connection == nullptr)
            return;
        bool held = false;
        {
            const std::lock_guard<std::recursive_mutex> guard(lock);
            for (auto it = connections.begin(); it != connections.end();)
                if (it->second == connection)
                {
                    it = connections.erase(it);
                    held = true;
                }
                else
                    ++it;
        }
        if (held)
            hooks.dispose(connection);
    }

    // The tick: the idle rule on every connection, expired ones out of the pool, back-off counted down.
    void ztick(int idleLimit, const Hooks& hooks)
    {
        std::vector<Connection*> expired;
        {
            const std::lock_guard<std::recursive_mutex> guard(lock);
            for (auto it = connections.begin(); it != connections.end();)
                if (it->second->ZcheckIdle(idleLimit))
                {
                    expired.push_back(it->second);
                    it = connections.erase(it);
                }
                else
                    ++it;
            for (auto it = backOff.begin(); it != backOff.end();)
                if (--it->second > 0)
                    ++it;
                else
                    it = backOff.erase(it);
        }
        for (auto* connection : expired)
            hooks.dispose(connection);
    }

    // The stop: refuses new borrowers, wakes the borrowed ones (wake), stops what runs (stop,
    // without the pool's lock; false when it would not end), waits for every borrower to give its
    // connection back (an ERROR line every 10 s), then deletes the connections whose stop succeeded
    // and hands the others to keep.
    void zstop(const std::function<void(Connection&)>& wake, const std::function<bool(Connection&)>& stop,
               const std::function<void(Connection*)>& remove, const std::function<void(Connection*)>& keep)
    {
        std::vector<Connection*> all;
        {
            const std::lock_guard<std::recursive_mutex> guard(lock);
            running = false;
            for (auto& entry : connections)
                if (std::find(all.begin(), all.end(), entry.second) == all.end())
                    all.push_back(entry.second);
            // Out of the map at once, so neither a tick nor a removal hands them elsewhere meanwhile.
            connections.clear();
            for (auto* connection : all)
                if (connection->zgetUsers() > 0)
                    wake(*connection);
        }
        changed.notify_all();
        std::vector<Connection*> ended, stillRunning;
        for (auto* connection : all)
            (stop(*connection) ? ended : stillRunning).push_back(connection);
        std::unique_lock<std::recursive_mutex> guard(lock);
        const auto borrowed = [&]
        {
            for (auto* connection : all)
                if (connection->zgetUsers() > 0)
                    return true;
            return false;
        };
        while (!changed.wait_for(guard, std::chrono::seconds(10), [&] { return !borrowed(); }))
            zwriteSystemLog(ZLOG_ERROR, owner + "->ZstopClient: Waiting for a borrowed connection to be released");
        guard.unlock();
        for (auto* connection : ended)
            remove(connection);
        for (auto* connection : stillRunning)
            keep(connection);
    }

private:
    static constexpr int connectWaitBoundMs = 4000; // above the connect time-out

    Connection* handOut(Connection& connection, bool autoClose, const Hooks& hooks)
    {
        if (!connection.ZisActive())
            return nullptr;
        connection.ZaddUser();
        connection.ZsetAutoClose(autoClose);
        if (hooks.handedOut)
            hooks.handedOut(connection);
        return &connection;
    }

    const juce::String owner;
    mutable std::recursive_mutex lock;
    std::condition_variable_any changed;
    std::map<juce::String, Connection*> connections;
    std::map<juce::String, int> backOff;
    std::set<juce::String> connecting;
    bool running = false;
};
