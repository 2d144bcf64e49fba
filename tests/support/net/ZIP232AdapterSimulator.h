#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Simulated IP-to-RS-232 adapters for tests inside the private network namespace only: one socket
// bound to the limited broadcast address on the adapters' port hears probes and configuration
// messages; each adapter answers every probe with its answer record, broadcast on the port, unless
// it is silent. Configuration messages are recorded for the test to decode.
class ZIP232AdapterSimulator
{
public:
    explicit ZIP232AdapterSimulator(int port = 1500);
    ~ZIP232AdapterSimulator();

    bool zisReady() const { return receiver >= 0 && sender >= 0; }
    // Adds an adapter answering with these bytes (35 or more); returns its index.
    int zaddAdapter(const std::vector<std::uint8_t>& answer);
    void zsetAnswer(int index, const std::vector<std::uint8_t>& answer);
    void zsetSilent(int index, bool silent);
    int zgetProbeCount() const;
    std::vector<std::vector<std::uint8_t>> zgetConfigMessages() const;

private:
    void run();

    struct Adapter
    {
        std::vector<std::uint8_t> answer;
        bool silent = false;
    };

    const int port;
    int receiver = -1;
    int sender = -1;
    mutable std::mutex mutex;
    std::vector<Adapter> adapters;
    int probes = 0;
    std::vector<std::vector<std::uint8_t>> configs;
    std::atomic<bool> stopping{false};
    std::thread thread;
};
