/*
 * Helpers shared by the network tests: they filter lines from a log capture, find a loopback port
 * that nothing listens on, and poll a condition until a deadline passes.
 */
#include "NetTestSupport.h"

#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

juce::StringArray zfindLogLines(const ZLogCapture& log, const juce::String& text)
{
    juce::StringArray found;
    for (const auto& line : log.zmessages())
        if (line.contains(text))
            found.add(line);
    return found;
}

int zcountLogLines(const ZLogCapture& log, const juce::String& text)
{
    return zfindLogLines(log, text).size();
}

int zfindClosedPort()
{
    // Binding with port zero lets the kernel pick a free loopback port, and getsockname reads that
    // port back. Once the socket is closed, nothing listens on it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

bool zwaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition())
    {
        // Past the deadline the condition gets one final check, so a condition that becomes true
        // during the last sleep still counts.
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
