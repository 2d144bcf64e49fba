#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdint>
#include <vector>

class ZSerialPort;

// The received bytes of a serial port: a thread ("SerialInThread") reads every byte into a bounded
// buffer, from which read takes them without blocking. In notify mode 1 a change message follows
// each received notify character, in mode 2 every received byte.
class ZSerialPortInputStream : public juce::InputStream, public juce::ChangeBroadcaster, public juce::Thread
{
public:
    // The port is not owned and must outlive the stream. Starts the thread.
    explicit ZSerialPortInputStream(ZSerialPort* port);
    ~ZSerialPortInputStream() override;

    void zsetNotifyMode(int mode, std::uint8_t character);

    juce::int64 getTotalLength() override; // the buffered count
    bool isExhausted() override;
    int read(void* destination, int maximumCount) override;
    juce::int64 getPosition() override { return -1; }
    bool setPosition(juce::int64) override { return false; }
    juce::String readNextLine() override;

    static constexpr int maximumBuffered = 1 << 20;

private:
    void run() override;
    void zstoreReceived(const std::uint8_t* bytes, int count);

    ZSerialPort* port;
    int bufferedCount = 0;
    std::vector<std::uint8_t> buffer; // oldest first
    juce::CriticalSection lock;
    std::atomic<int> notifyMode{0};
    std::atomic<std::uint8_t> notifyCharacter{0};
    bool overflowReported = false;
};
