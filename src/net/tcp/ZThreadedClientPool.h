#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "net/tcp/ZConnectionPool.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "net/timer/ZNetworkTimerManager.h"

// The pool of a client whose connections are threads that report to the client as their listener:
// a new connection gets the client as listener, a handed-out one its thread started, and one that
// leaves the pool goes to the thread clean-up manager. The stop bounds every thread stop by the
// given time and never deletes a running thread.
template <typename Connection, typename Listener> class ZThreadedClientPool : public ZConnectionPool<Connection>
{
public:
    using Base = ZConnectionPool<Connection>;
    static constexpr int threadStopTimeoutMs = 120000;

    ZThreadedClientPool(const juce::String& ownerName, Listener* clientListener)
        : Base(ownerName), owner(ownerName), client(clientListener)
    {
    }

    typename Base::Hooks zhooks(std::function<Connection*()> make = {},
                                std::function<bool(Connection&)> accepts = {}) const
    {
        typename Base::Hooks hooks;
        hooks.make = std::move(make);
        hooks.accepts = std::move(accepts);
        Listener* listener = client;
        hooks.adopted = [listener](Connection& connection) { connection.ZaddListener(listener); };
        hooks.dispose = [listener](Connection* connection) { zretire(connection, listener); };
        hooks.handedOut = [](Connection& connection)
        {
            if (!connection.isThreadRunning())
                connection.startThread();
        };
        return hooks;
    }

    void zstart(ZNetworkTimerListener* timerListener)
    {
        if (auto* manager = ZNetworkTimerManager::ZgetInstance())
            manager->ZaddListener(timerListener);
        Base::zsetRunning(true);
    }

    void zstopAll(ZNetworkTimerListener* timerListener)
    {
        if (auto* manager = ZNetworkTimerManager::ZgetInstance())
            manager->ZremoveListener(timerListener);
        Listener* listener = client;
        const juce::String name = owner;
        Base::zstop([](Connection& connection) { connection.zwake(); },
                    [](Connection& connection)
                    { return ZNetworkThreadCleanupManager::zstopThread(connection, threadStopTimeoutMs); },
                    [listener](Connection* connection)
                    {
                        connection->ZremoveListener(listener);
                        delete connection;
                    },
                    [listener, name](Connection* connection)
                    {
                        zwriteSystemLog(ZLOG_ERROR, name + "->ZstopClient: Connection thread " +
                                                        connection->getThreadName() +
                                                        " did not stop, handed to the clean-up manager");
                        zretire(connection, listener);
                    });
    }

    void ztickWith(int idleLimit) { Base::ztick(idleLimit, zhooks()); }
    void zremoveOne(Connection* connection) { Base::zremove(connection, zhooks()); }

    // The connection leaves for good: no more reports to the client, stopped and deleted by the
    // clean-up manager.
    static void zretire(Connection* connection, Listener* listener)
    {
        connection->ZremoveListener(listener);
        ZNetworkThreadCleanupManager::ZgetInstance()->ZaddThread(connection);
    }

private:
    const juce::String owner;
    Listener* const client;
};
