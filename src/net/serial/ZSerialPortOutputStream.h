#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

class ZSerialPort;

// Bytes for a serial port: write only queues them (bounded), while a thread ("SerialOutThread")
// writes them to the port in pieces of at most 128 bytes.
class ZSerialPortOutputStream : public juce::OutputStream, public juce::Thread
{
public:
    // The port is not owned and must outlive the stream. Starts the thread.
    explicit ZSerialPortOutputStream(ZSerialPort* port);
    ~ZSerialPortOutputStream() override;

    // Queues the bytes; false, queuing nothing, when the port is closed or the queue would pass
    // its bound.
    bool write(const void* data, size_t count) override;
    void flush() override {}
    juce::int64 getPosition() override { return -1; }
    bool setPosition(juce::int64) override { return false; }

    int zgetBufferedCount();
    // How many pieces the thread has written so far.
    int zgetPiecesWritten() const { return piecesWritten.load(); }

    static constexpr int maximumBuffered = 1 << 20;
    static constexpr int pieceSize = 128;

private:
    void run() override;

    ZSerialPort* port;
    int bufferedCount = 0;
    juce::MemoryBlock buffer;
    juce::CriticalSection lock;
    juce::WaitableEvent writeTrigger;
    std::atomic<int> piecesWritten{0};
};
