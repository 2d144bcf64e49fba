/*
 * Writes the three logs. Each log keeps a file object behind its own lock. Each entry is built
 * whole as text and then appended with its own open, write and close. The system log file is
 * created on the first write, once the settings name a data folder. The trace and heartbeat files
 * exist only between their start and stop calls. An atomic flag lets writers return early, without
 * the lock, while a log is off.
 */
#include "foundation/logs/ZSystemLog.h"

#include "foundation/settings/ZSystemSettings.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace
{
// Indexed by the level after clamping to 0..5.
const char* const levelNames[] = {"NONE   ", "ERROR  ", "WARNING", "INFO   ", "DEBUG  ", "TUNING "};

// Starts at 1, so only levels 0 and 1 are written until zsetLogThreshold changes it.
std::atomic<int> logThreshold{ZLOG_ERROR};
std::mutex systemLogFileLock; // guards the creation of the file object, nothing else
std::unique_ptr<juce::File> systemLogFile;

std::atomic<bool> traceEnabled{false};
juce::CriticalSection traceLock;
std::unique_ptr<juce::File> traceFile;
// Numbers trace entries from 1 after each start; it is changed only under traceLock.
int traceCounter = 0;

std::atomic<bool> heartbeatEnabled{false};
juce::CriticalSection heartbeatLock;
std::unique_ptr<juce::File> heartbeatFile;

constexpr int traceBytesPerRow = 40;
constexpr int traceIndent = 77;

std::string withCarriageReturns(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32 + 2);
    for (char c : text)
    {
        // Each line feed gains a carriage return in front, so text that already holds "\r\n" comes
        // out as "\r\r\n".
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Appends one entry with a single write to a file opened for appending, so entries written at the
// same moment from several threads never overwrite one another. A file that cannot be opened loses
// the entry.
void appendEntry(const juce::File& file, const std::string& entry)
{
    const std::string bytes = withCarriageReturns(entry);
    // The file is opened by path for every entry, so a file deleted in the meantime is created
    // again. O_APPEND puts each write at the end of the file.
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const char* data = bytes.data();
    size_t remaining = bytes.size();
    while (remaining > 0)
    {
        const ssize_t written = ::write(fd, data, remaining);
        // A write interrupted by a signal is retried, and a partial write carries on from where it
        // stopped. Zero or any other error drops the rest of the entry.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        data += written;
        remaining -= static_cast<size_t>(written);
    }
    ::close(fd);
}

void startAfresh(const juce::File& file)
{
    if (file.exists())
        file.deleteFile();
    file.create();
}

std::string utf8(const juce::String& text)
{
    return std::string(text.toRawUTF8(), text.getNumBytesAsUTF8());
}
} // namespace

juce::String zgetTimeStampString()
{
    const juce::Time now = juce::Time::getCurrentTime();
    char text[64];
    // juce months count from 0, hence the +1.
    std::snprintf(text, sizeof(text), "%4d-%02d-%02d %02d:%02d:%02d.%03d", now.getYear(), now.getMonth() + 1,
                  now.getDayOfMonth(), now.getHours(), now.getMinutes(), now.getSeconds(), now.getMilliseconds());
    return text;
}

int zgetLogThreshold()
{
    return logThreshold.load();
}

void zsetLogThreshold(int threshold)
{
    logThreshold.store(threshold);
}

void zopenSystemLogFile()
{
    // Settings first, outside the lock: their first use may run code that logs.
    const ZSystemSettings& settings = zgetSystemSettings();
    const std::lock_guard<std::mutex> guard(systemLogFileLock);
    // An open file object returns early, so the previous run's file is deleted only once, until
    // zforgetSystemLogFile clears it.
    if (systemLogFile != nullptr || !settings.logToFile)
        return;
    // Without the data folder the path would fall to the root of the file system; wait for it.
    if (settings.dataFolder.isEmpty())
        return;
    systemLogFile = std::make_unique<juce::File>(settings.dataFolder + "/" + "QuentaSystem.log");
    startAfresh(*systemLogFile);
}

void zforgetSystemLogFile()
{
    const std::lock_guard<std::mutex> guard(systemLogFileLock);
    systemLogFile.reset();
}

void zwriteSystemLog(int level, const juce::String& text)
{
    level = std::clamp(level, static_cast<int>(ZLOG_NONE), static_cast<int>(ZLOG_TUNING));
    const int threshold = logThreshold.load();
    // A threshold of 2 writes levels 0, 1 and 2. A threshold of 5 writes nothing, not even level
    // 0.
    if (threshold == ZLOG_TUNING || level > threshold)
        return;
    if (!zgetSystemSettings().logToFile)
        return;
    zopenSystemLogFile();

    juce::File file;
    {
        const std::lock_guard<std::mutex> guard(systemLogFileLock);
        if (systemLogFile == nullptr)
            return;
        // The path is copied under the lock and written outside it, so a slow write holds no lock;
        // an entry racing zforgetSystemLogFile still goes to the copied path.
        file = *systemLogFile;
    }
    appendEntry(file, utf8(zgetTimeStampString()) + " *" + levelNames[level] + "* " + utf8(text) + "\n");
}

void zwriteSystemLog(int level, const char* text)
{
    // A null text logs an entry with empty text.
    zwriteSystemLog(level, text != nullptr ? juce::String(text) : juce::String());
}

void zstartMessageTrace(const juce::String& path)
{
    const juce::ScopedLock lock(traceLock);
    traceEnabled = true;
    traceFile = std::make_unique<juce::File>(path);
    startAfresh(*traceFile);
    traceCounter = 0;
}

void zstopMessageTrace()
{
    const juce::ScopedLock lock(traceLock);
    traceEnabled = false;
    traceFile.reset();
    traceCounter = 0;
}

bool zisMessageTraceEnabled()
{
    return traceEnabled.load();
}

void zwriteMessageTrace(const juce::String& address, int port, int kind, const void* bytes, juce::uint32 length)
{
    // The flag is read without the lock for a quick exit. The file is checked again under the lock
    // because a stop may have run in between.
    if (!traceEnabled.load())
        return;
    const juce::ScopedLock lock(traceLock);
    if (traceFile == nullptr)
        return;
    ++traceCounter;

    static const char* const headers[] = {"->[%8d]Send %15s:%6d [%10u] ", "->[%8d]Re-S %15s:%6d [%10u] ",
                                          "->[%8d]Recv %15s:%6d: [%10u] ", "->[%8d]Igno %15s:%6d [%10u] "};
    std::string entry = utf8(zgetTimeStampString());
    // A kind outside 0..3 gets no header, and the hex bytes follow the time stamp directly.
    if (kind >= 0 && kind < 4)
    {
        // Sized first: a peer given by name may be longer than any fixed buffer.
        const int size = std::snprintf(nullptr, 0, headers[kind], traceCounter, address.toRawUTF8(), port, length);
        // One extra byte holds the NUL that snprintf writes; pop_back removes it again.
        std::string header(static_cast<size_t>(std::max(size, 0)) + 1, '\0');
        std::snprintf(header.data(), header.size(), headers[kind], traceCounter, address.toRawUTF8(), port, length);
        header.pop_back();
        entry += header;
    }

    const auto* data = static_cast<const juce::uint8*>(bytes);
    // Null bytes are traced as an empty message whatever the length.
    const size_t count = data != nullptr ? length : 0;
    const std::string indent(traceIndent, ' ');
    char hex[4];
    size_t position = 0;
    // A full row prints 40 bytes separated by spaces. For 95 bytes, bytes 0-39 follow the header,
    // bytes 40-79 follow a 77-space indent, and the last 15 go on a third row, each byte followed
    // by a space.
    for (; count - position >= traceBytesPerRow; position += traceBytesPerRow)
    {
        if (position > 0)
            entry += indent;
        for (int i = 0; i < traceBytesPerRow; ++i)
        {
            std::snprintf(hex, sizeof(hex), i == 0 ? "%02x" : " %02x", data[position + static_cast<size_t>(i)]);
            entry += hex;
        }
        entry += '\n';
    }
    if (position < count)
    {
        if (position > 0)
            entry += indent;
        for (; position < count; ++position)
        {
            std::snprintf(hex, sizeof(hex), "%02x ", data[position]);
            entry += hex;
        }
        entry += '\n';
    }
    // An empty message still ends its line, so the next entry starts on a line of its own.
    if (count == 0)
        entry += '\n';

    // Appended while traceLock is still held, so entries reach the file in counter order.
    appendEntry(*traceFile, entry);
}

void zstartHeartbeatMonitorLog(const juce::String& path)
{
    const juce::ScopedLock lock(heartbeatLock);
    heartbeatEnabled = true;
    heartbeatFile = std::make_unique<juce::File>(path);
    startAfresh(*heartbeatFile);
    appendEntry(*heartbeatFile, utf8(zgetTimeStampString()) + " Starting heartbeat monitor\n\n");
}

void zstopHeartbeatMonitor()
{
    const juce::ScopedLock lock(heartbeatLock);
    heartbeatEnabled = false;
    // A stop without a start only clears the flag.
    if (heartbeatFile == nullptr)
        return;
    appendEntry(*heartbeatFile, utf8(zgetTimeStampString()) + " Stopping heartbeat monitor\n\n");
    heartbeatFile.reset();
}

void zwriteDeviceStatusLog(int kind, const juce::String& deviceName, const juce::String& macAddress,
                           const juce::String& ipAddress)
{
    if (!heartbeatEnabled.load())
        return;
    const juce::ScopedLock lock(heartbeatLock);
    if (heartbeatFile == nullptr)
        return;

    static const char* const words[] = {" ONLINE  ", " OFFLINE ", " MISSED  "};
    std::string entry;
    // A kind outside 0..2 writes neither the time stamp nor a status word, only the device line.
    if (kind >= 0 && kind < 3)
        entry = utf8(zgetTimeStampString()) + words[kind];
    entry += utf8(deviceName) + " - " + utf8(macAddress) + " " + utf8(ipAddress) + "\n";
    appendEntry(*heartbeatFile, entry);
}
