/*
 * Queues bytes for a serial port and drains them on a thread of its own. write appends to the
 * locked block and signals writeTrigger. run copies up to pieceSize bytes out under the lock,
 * writes them without holding it, then removes only what the port took. An empty queue makes run
 * wait on the trigger for up to 100 ms, so the exit flag and the port's state are rechecked at
 * that pace.
 */
#include "net/serial/ZSerialPortOutputStream.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/serial/ZSerialPort.h"

#include <cstring>

ZSerialPortOutputStream::ZSerialPortOutputStream(ZSerialPort* serialPort)
    : juce::Thread("SerialOutThread"), port(serialPort)
{
    startThread();
}

ZSerialPortOutputStream::~ZSerialPortOutputStream()
{
    // Never killed: the thread sees the request within one 100 ms wait.
    signalThreadShouldExit();
    // Wakes a thread waiting on an empty queue so it sees the exit request at once.
    writeTrigger.signal();
    waitForThreadToExit(-1);
}

bool ZSerialPortOutputStream::write(const void* data, size_t count)
{
    if (port == nullptr || !port->ZisOpen())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSerialPortOutputStream::write: the port is closed");
        return false;
    }
    {
        const juce::ScopedLock hold(lock);
        // The bound is checked as the room left: with 1048000 queued, at most 576 more bytes are
        // taken, and a larger write is refused whole.
        if (count > static_cast<size_t>(maximumBuffered - bufferedCount))
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZSerialPortOutputStream::write: " + juce::String(static_cast<juce::int64>(count)) +
                                " bytes would pass the output bound");
            return false;
        }
        buffer.append(data, count);
        bufferedCount += static_cast<int>(count);
    }
    writeTrigger.signal();
    return true;
}

int ZSerialPortOutputStream::zgetBufferedCount()
{
    const juce::ScopedLock hold(lock);
    return bufferedCount;
}

void ZSerialPortOutputStream::run()
{
    std::uint8_t piece[pieceSize];
    // The loop also ends once the port is closed, leaving queued bytes unsent.
    while (port != nullptr && port->ZisOpen() && !threadShouldExit())
    {
        int count = 0;
        {
            // The trigger is reset under the lock that write appends under, and write signals
            // after appending, so a signal from a later write is never lost.
            const juce::ScopedLock hold(lock);
            count = juce::jmin(bufferedCount, pieceSize);
            if (count > 0)
                std::memcpy(piece, buffer.getData(), static_cast<size_t>(count));
            else
                writeTrigger.reset();
        }
        if (count == 0)
        {
            writeTrigger.wait(100);
            continue;
        }
        const int written = port->zwriteSome(piece, count, 100);
        if (written < 0)
            break; // the port was closed
        if (written == 0)
            continue; // the port takes nothing yet; the bytes stay queued
        ++piecesWritten;
        const juce::ScopedLock hold(lock);
        // After a partial write only the bytes taken are removed; the rest go out first on the
        // next pass.
        buffer.removeSection(0, static_cast<size_t>(written));
        bufferedCount -= written;
        if (bufferedCount == 0)
            buffer.reset();
    }
}
