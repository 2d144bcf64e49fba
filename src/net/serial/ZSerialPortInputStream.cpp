/*
 * Makes a serial port's received bytes into a non-blocking input stream. The thread's run loop
 * polls the port in 100 ms steps and hands each batch to zstoreReceived. That method appends the
 * batch to the locked buffer, drops the oldest bytes past maximumBuffered, and then sends change
 * messages according to the notify mode. read and readNextLine take bytes from the front of the
 * same buffer under the same lock.
 */
#include "net/serial/ZSerialPortInputStream.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/serial/ZSerialPort.h"

#include <cstring>

ZSerialPortInputStream::ZSerialPortInputStream(ZSerialPort* serialPort)
    : juce::Thread("SerialInThread"), port(serialPort)
{
    // The thread starts only after port is set, so run never sees it unset.
    startThread();
}

ZSerialPortInputStream::~ZSerialPortInputStream()
{
    // Never killed: the thread sees the request within one 100 ms poll.
    signalThreadShouldExit();
    waitForThreadToExit(-1);
}

void ZSerialPortInputStream::zsetNotifyMode(int mode, std::uint8_t character)
{
    notifyCharacter = character;
    // The character is stored before the mode, so a thread that sees mode 1 also sees that mode's
    // character.
    notifyMode = mode;
}

juce::int64 ZSerialPortInputStream::getTotalLength()
{
    const juce::ScopedLock hold(lock);
    return bufferedCount;
}

bool ZSerialPortInputStream::isExhausted()
{
    return getTotalLength() == 0;
}

int ZSerialPortInputStream::read(void* destination, int maximumCount)
{
    const juce::ScopedLock hold(lock);
    // jlimit turns a negative request into 0 and caps the count at what is buffered: with 10
    // buffered, a request for 64 returns 10.
    const int count = juce::jlimit(0, bufferedCount, maximumCount);
    if (count == 0)
        return 0;
    std::memcpy(destination, buffer.data(), static_cast<size_t>(count));
    buffer.erase(buffer.begin(), buffer.begin() + count);
    bufferedCount -= count;
    if (bufferedCount == 0)
        std::vector<std::uint8_t>().swap(buffer);
    return count;
}

juce::String ZSerialPortInputStream::readNextLine()
{
    juce::String line;
    std::uint8_t byte = 0;
    // The loop stops at a newline, which is dropped, or when the buffer runs dry, so a line still
    // arriving comes back in part. Each byte becomes one character, with no UTF-8 decoding.
    while (read(&byte, 1) == 1 && byte != '\n')
        line += juce::String::charToString(static_cast<juce::juce_wchar>(byte));
    return line.trim();
}

void ZSerialPortInputStream::zstoreReceived(const std::uint8_t* bytes, int count)
{
    {
        const juce::ScopedLock hold(lock);
        // Example: with 1048570 bytes buffered and 20 arriving, overflow is 14, so the 14 oldest
        // bytes go and all 20 new ones are kept.
        const int overflow = bufferedCount + count - maximumBuffered;
        if (overflow > 0)
        {
            // Nobody reads: the oldest bytes go, so the newest are kept.
            const int dropped = juce::jmin(overflow, bufferedCount);
            buffer.erase(buffer.begin(), buffer.begin() + dropped);
            bufferedCount -= dropped;
            bytes += overflow - dropped;
            count -= overflow - dropped;
            // The warning is logged once per filling; the flag clears when bytes land in an empty
            // buffer.
            if (!overflowReported)
                zwriteSystemLog(ZLOG_WARNING,
                                "ZSerialPortInputStream::run: input buffer full, dropping the oldest bytes");
            overflowReported = true;
        }
        else if (bufferedCount == 0)
            overflowReported = false;
        buffer.insert(buffer.end(), bytes, bytes + count);
        bufferedCount += count;
    }
    // Notifications go out after the lock is released. The mode is read once per batch, so a
    // change made during the loop applies from the next batch.
    const int mode = notifyMode;
    for (int i = 0; i < count; ++i)
        if (mode == 2 || (mode == 1 && bytes[i] == notifyCharacter))
            sendChangeMessage();
}

void ZSerialPortInputStream::run()
{
    std::uint8_t received[256];
    while (port != nullptr && !threadShouldExit())
    {
        const int count = port->zreadAvailable(received, static_cast<int>(sizeof(received)), 100);
        // A negative count means the port is closed, which ends this thread.
        if (count < 0)
            break; // the port was closed
        if (count > 0)
            zstoreReceived(received, count);
    }
}
