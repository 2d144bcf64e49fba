#pragma once

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

// A pseudo-terminal pair standing in for a serial line: the port under test opens the terminal
// side by its path, the test plays the device on the controlling side.
struct PtyPair
{
    PtyPair()
    {
        char name[256] = {};
        if (openpty(&device, &terminal, name, nullptr, nullptr) == 0)
            path = name;
    }
    ~PtyPair()
    {
        if (device >= 0)
            ::close(device);
        if (terminal >= 0)
            ::close(terminal);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // What the port sends, as far as it arrives within the time.
    std::string zreceive(size_t expected, int timeoutMilliseconds) const
    {
        std::string received;
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
        while (received.size() < expected && juce::Time::getMillisecondCounter() < end)
        {
            pollfd waiting{device, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            char bytes[512];
            const ssize_t count = ::read(device, bytes, sizeof(bytes));
            if (count > 0)
                received.append(bytes, static_cast<size_t>(count));
        }
        return received;
    }
    void zsend(const std::string& bytes) const { (void)!::write(device, bytes.data(), bytes.size()); }

    int device = -1;   // the controlling side
    int terminal = -1; // the test's own handle on the port's side, for tcgetattr
    juce::String path; // /dev/pts/N
};
