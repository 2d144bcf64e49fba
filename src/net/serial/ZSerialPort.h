#pragma once

#include "net/serial/ZSerialPortConfig.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <shared_mutex>

// One open serial port (a terminal device) with its line settings. The input and output stream
// threads read and write through it at the same time; closing waits for the poll under way (at
// most 100 ms), so no thread ever uses a descriptor that has been closed.
class ZSerialPort
{
public:
    ZSerialPort() = default;
    // Opens the port the text names (see zresolvePortPath) and applies the configuration; a port
    // that cannot be opened stays closed.
    ZSerialPort(const juce::String& portText, const ZSerialPortConfig& config);
    ~ZSerialPort();

    ZSerialPort(const ZSerialPort&) = delete;
    ZSerialPort& operator=(const ZSerialPort&) = delete;

    bool ZopenPort(const juce::String& path);
    bool ZsetConfig(const ZSerialPortConfig& config);
    void ZclosePort();
    bool ZisOpen() const;
    const juce::String& zgetPath() const { return path; }

    // The present serial ports: friendly name (keys compared without regard to case) to device
    // path. The root stands for "/" so tests can point it at a fake tree.
    static juce::StringPairArray ZscanPorts();
    static juce::StringPairArray ZscanPorts(const juce::File& root);

    // The device path a port text names: a path under /dev, or a friendly name of the port list
    // ending in the device name in parentheses ("USB Serial (ttyUSB0)"); empty for any other text.
    static juce::String zresolvePortPath(const juce::String& portText);

    // Waits up to the time for received bytes and reads what is there: the count read (0 when
    // nothing came), -1 when the port is closed.
    int zreadAvailable(std::uint8_t* destination, int maximum, int timeoutMilliseconds);
    // Waits up to the time until the port takes bytes and writes what it takes: the count written
    // (0 when none), -1 when the port is closed.
    int zwriteSome(const std::uint8_t* data, int count, int timeoutMilliseconds);

private:
    juce::String path;
    int descriptor = -1;
    // Shared by the stream threads while they poll, taken alone to open and close.
    mutable std::shared_mutex descriptorLock;
};
