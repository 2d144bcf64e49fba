/*
 * Dispatches 10000 commands round-robin over 100 NoOpProxy objects through ZprocessRemoteCommand,
 * then spins on the global ran counter until all have run. The pool variant passes 0 as the first
 * argument from the benchmark thread and then calls the pool's timerCallback itself. The baseline
 * passes 1 from a fresh std::thread per command and joins them all. The ratio asks the pool to
 * take at most half the thread-per-command time.
 */
#include "proxies/ZBaseProxy.h"
#include "proxies/ZProxyProcessorPool.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int commands = 10000;
constexpr int proxyCount = 100;

// Shared by both benchmarks and reset at the start of each iteration. A relaxed increment suffices
// since only the final count is waited on.
std::atomic<int> ran{0};

// Command 1 does nothing but count.
class NoOpProxy : public ZBaseProxy
{
public:
    using ZBaseProxy::ZperformRemoteCommand;
    // Returns true only for command 1, which every caller here passes.
    bool ZperformRemoteCommand(int command) override
    {
        ran.fetch_add(1, std::memory_order_relaxed);
        return command == 1;
    }
};

// Has no timeout: if fewer than 10000 commands run, it never returns.
void waitForAll()
{
    while (ran.load() < commands)
        std::this_thread::yield();
}

void ProxyCommands_Pool(benchmark::State& state)
{
    std::vector<std::unique_ptr<NoOpProxy>> proxies;
    for (int i = 0; i < proxyCount; ++i)
        proxies.push_back(std::make_unique<NoOpProxy>());
    for (auto _ : state)
    {
        ran = 0;
        // i % 100 gives each proxy exactly 100 of the 10000 commands.
        for (int i = 0; i < commands; ++i)
            proxies[static_cast<size_t>(i % proxyCount)]->ZprocessRemoteCommand(0, 1);
        waitForAll();
        // The network tick would park the finished workers; here it runs once per burst.
        ZProxyProcessorPool::ZgetInstance()->timerCallback();
    }
    // Drops the pool singleton after the last iteration.
    ZProxyProcessorPool::ZdeleteInstance();
}
BENCHMARK(ProxyCommands_Pool)->UseRealTime()->Unit(benchmark::kMillisecond);

void ProxyCommands_ThreadPerCommand(benchmark::State& state)
{
    std::vector<std::unique_ptr<NoOpProxy>> proxies;
    for (int i = 0; i < proxyCount; ++i)
        proxies.push_back(std::make_unique<NoOpProxy>());
    for (auto _ : state)
    {
        ran = 0;
        std::vector<std::thread> threads;
        // Reserved so the vector never reallocates while threads are being added.
        threads.reserve(commands);
        for (int i = 0; i < commands; ++i)
        {
            auto* proxy = proxies[static_cast<size_t>(i % proxyCount)].get();
            threads.emplace_back([proxy] { proxy->ZprocessRemoteCommand(1, 1); });
        }
        for (auto& thread : threads)
            thread.join();
        // Both variants end each iteration on the same counter check.
        waitForAll();
    }
}
BENCHMARK(ProxyCommands_ThreadPerCommand)->UseRealTime()->Unit(benchmark::kMillisecond);

const ZBenchmarkRatio commandRatio{"10,000 no-op remote commands on the worker pool vs a bare thread per command",
                                   "ProxyCommands_Pool", "ProxyCommands_ThreadPerCommand", 0.5};
} // namespace
