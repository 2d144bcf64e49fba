#include "net/serial/ZSerialPort.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/serial/SerialLineSettings.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A device name as the port list writes it inside parentheses, or the text of a path.
bool isPlainDeviceName(const juce::String& name)
{
    return name.isNotEmpty() && !name.contains("..") && !name.startsWithChar('/') &&
           name.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./");
}

// Only a terminal's character device under /dev may be opened, so no port text can open another
// file, nor a device whose opening alone does something (a watchdog).
bool isTerminalDevicePath(const juce::String& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.toRawUTF8(), resolved) == nullptr)
        return false;
    const juce::String device(resolved);
    if (!device.startsWith("/dev/tty") && !device.startsWith("/dev/pts/") && !device.startsWith("/dev/rfcomm"))
        return false;
    struct stat status;
    return stat(resolved, &status) == 0 && S_ISCHR(status.st_mode);
}

juce::File resolvedFile(const juce::File& file)
{
    char resolved[PATH_MAX];
    return realpath(file.getFullPathName().toRawUTF8(), resolved) != nullptr ? juce::File(resolved) : file;
}

juce::String readFirstLine(const juce::File& file)
{
    return file.existsAsFile() ? file.loadFileAsString().upToFirstOccurrenceOf("\n", false, false).trim()
                               : juce::String();
}
} // namespace

ZSerialPort::ZSerialPort(const juce::String& portText, const ZSerialPortConfig& config)
{
    if (ZopenPort(zresolvePortPath(portText)))
        ZsetConfig(config);
}

ZSerialPort::~ZSerialPort()
{
    ZclosePort();
}

juce::String ZSerialPort::zresolvePortPath(const juce::String& portText)
{
    const juce::String text = portText.trim();
    if (text.startsWith("/dev/"))
        return text.contains("/../") || text.endsWith("/..") ? juce::String() : text;
    if (text.endsWithChar(')') && text.containsChar('('))
    {
        const juce::String name = text.fromLastOccurrenceOf("(", false, false).dropLastCharacters(1);
        if (isPlainDeviceName(name))
            return "/dev/" + name;
    }
    return {};
}

bool ZSerialPort::ZopenPort(const juce::String& portPath)
{
    std::unique_lock<std::shared_mutex> hold(descriptorLock);
    if (descriptor >= 0)
    {
        ::close(descriptor);
        descriptor = -1;
    }
    path = portPath;
    if (path.isEmpty() || !isTerminalDevicePath(path))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSerialPort::ZopenPort: no serial device at \"" + path + "\"");
        return false;
    }
    const int opened = ::open(path.toRawUTF8(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZSerialPort::ZopenPort: cannot open " + path + ": " + juce::String(std::strerror(errno)));
        return false;
    }
    if (!isatty(opened) || ioctl(opened, TIOCEXCL) != 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSerialPort::ZopenPort: " + path + " is not a terminal for exclusive use");
        ::close(opened);
        return false;
    }
    descriptor = opened;
    return true;
}

bool ZSerialPort::ZsetConfig(const ZSerialPortConfig& config)
{
    std::shared_lock<std::shared_mutex> hold(descriptorLock);
    if (descriptor < 0)
        return false;
    termios settings{};
    if (tcgetattr(descriptor, &settings) != 0 || !zmakeLineSettings(config, settings))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSerialPort::ZsetConfig: refused " + juce::String(config.baudRate) + " baud, " +
                                        juce::String(config.dataBits) + " data bits on " + path);
        return false;
    }
    if (tcsetattr(descriptor, TCSANOW, &settings) != 0 ||
        (zstandardRateCode(config.baudRate) == B0 && !zsetArbitraryRate(descriptor, config.baudRate)))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSerialPort::ZsetConfig: " + path + " refused the settings (" +
                                        juce::String(config.baudRate) + " baud)");
        return false;
    }
    // DTR and RTS on; hardware flow control then drives RTS itself. A pseudo-terminal has no modem
    // lines, so a refusal here changes nothing.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(descriptor, TIOCMBIS, &lines);
    return true;
}

void ZSerialPort::ZclosePort()
{
    std::unique_lock<std::shared_mutex> hold(descriptorLock);
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

bool ZSerialPort::ZisOpen() const
{
    std::shared_lock<std::shared_mutex> hold(descriptorLock);
    return descriptor >= 0;
}

int ZSerialPort::zreadAvailable(std::uint8_t* destination, int maximum, int timeoutMilliseconds)
{
    std::shared_lock<std::shared_mutex> hold(descriptorLock);
    if (descriptor < 0)
        return -1;
    pollfd waiting{descriptor, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMilliseconds) <= 0)
        return 0;
    if ((waiting.revents & POLLIN) == 0)
    {
        // A hung-up line answers every poll at once; wait out the step instead of spinning.
        hold.unlock();
        juce::Thread::sleep(timeoutMilliseconds);
        return 0;
    }
    const ssize_t count = ::read(descriptor, destination, static_cast<size_t>(maximum));
    return count > 0 ? static_cast<int>(count) : 0;
}

int ZSerialPort::zwriteSome(const std::uint8_t* data, int count, int timeoutMilliseconds)
{
    std::shared_lock<std::shared_mutex> hold(descriptorLock);
    if (descriptor < 0)
        return -1;
    pollfd waiting{descriptor, POLLOUT, 0};
    if (poll(&waiting, 1, timeoutMilliseconds) <= 0 || (waiting.revents & POLLOUT) == 0)
        return 0;
    const ssize_t written = ::write(descriptor, data, static_cast<size_t>(count));
    return written > 0 ? static_cast<int>(written) : 0;
}

juce::StringPairArray ZSerialPort::ZscanPorts()
{
    return ZscanPorts(juce::File("/"));
}

juce::StringPairArray ZSerialPort::ZscanPorts(const juce::File& root)
{
    juce::StringPairArray ports(true);

    // Friendly names of the by-id links, by the device they point at.
    std::map<juce::String, juce::String> byIdNames;
    for (const auto& link : root.getChildFile("dev/serial/by-id").findChildFiles(juce::File::findFiles, false))
        byIdNames[link.getLinkedTarget().getFileName()] = link.getFileName();

    auto classDevices = root.getChildFile("sys/class/tty").findChildFiles(juce::File::findDirectories, false);
    classDevices.sort();
    for (const auto& entry : classDevices)
    {
        const juce::File device = entry.getChildFile("device");
        if (!device.exists())
            continue; // a virtual terminal, not a port
        // The legacy platform ports are listed whether or not there is hardware behind them.
        if (resolvedFile(device.getChildFile("driver")).getFileName() == "serial8250")
            continue;
        const juce::String name = entry.getFileName();
        // A USB adapter's product string sits with the USB device, a level or two above the
        // interface or port the terminal belongs to.
        juce::String friendly;
        juce::File level = resolvedFile(device);
        for (int up = 0; up < 3 && friendly.isEmpty(); ++up, level = level.getParentDirectory())
            friendly = readFirstLine(level.getChildFile("product"));
        if (friendly.isEmpty() && byIdNames.count(name) != 0)
            friendly = byIdNames[name];
        const juce::String path = "/dev/" + name;
        ports.set(friendly.isEmpty() ? path : friendly + " (" + name + ")", path);
    }
    return ports;
}
