#include "net/serial/ZSerialPort.h"

#include "serial/PtyPair.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <termios.h>

TEST(ZSerialPort, ResolvesPortTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
        {"FT232R USB UART (ttyUSB3)", "/dev/ttyUSB3"},
        {"Adapter (pts/7)", "/dev/pts/7"},
        {"COM5", ""},                            // a Windows name names nothing here
        {"USB Serial Port (COM5)", "/dev/COM5"}, // resolved, but no such terminal opens
        {"Adapter (../etc/passwd)", ""},
        {"Adapter (/etc/passwd)", ""},
        {"/dev/../etc/passwd", ""},
        {"/etc/passwd", ""},
        {"", ""},
    };
    for (const auto& [text, path] : cases)
        EXPECT_EQ(ZSerialPort::zresolvePortPath(text), path) << text;
}

TEST(ZSerialPort, OpensOnlyTerminalsByPathOrFriendlyName)
{
    PtyPair line;
    ASSERT_TRUE(line.path.isNotEmpty());
    const ZSerialPortConfig config;
    {
        ZSerialPort byPath(line.path, config);
        EXPECT_TRUE(byPath.ZisOpen());
        EXPECT_EQ(byPath.zgetPath(), line.path);
        byPath.ZclosePort();
        EXPECT_FALSE(byPath.ZisOpen());
    }
    {
        ZSerialPort byName("Test Adapter (" + line.path.fromFirstOccurrenceOf("/dev/", false, false) + ")", config);
        EXPECT_TRUE(byName.ZisOpen());
        EXPECT_EQ(byName.zgetPath(), line.path);
    }
    ZTempFolder temp;
    const juce::File plainFile = temp.zwriteFile("ttyUSB0", "not a device");
    const ZLogCapture log;
    for (const juce::String& text :
         {juce::String("COM3"), juce::String("/dev/null"), juce::String("/dev/zero"), plainFile.getFullPathName(),
          juce::String("/dev/../etc/passwd"), juce::String("/dev/ttyNOSUCHPORT"), juce::String()})
    {
        ZSerialPort port(text, config);
        EXPECT_FALSE(port.ZisOpen()) << text;
    }
    for (const auto& message : log.zmessages())
        EXPECT_TRUE(message.startsWith("ZSerialPort::ZopenPort: ")) << message;
}

// A pseudo-terminal keeps the rate, stop bits, flow control and raw mode it is given; character
// size and parity it forces to 8N, so those are checked on the mapping itself.
TEST(ZSerialPort, AppliesLineSettings)
{
    PtyPair line;
    ZSerialPort port(line.path, {57600, 8, 0, 0, 0});
    ASSERT_TRUE(port.ZisOpen());
    termios settings{};
    ASSERT_EQ(tcgetattr(line.terminal, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B57600));
    EXPECT_EQ(settings.c_cflag & (CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG), 0u);

    ASSERT_TRUE(port.ZsetConfig({115200, 8, 0, 2, 1}));
    ASSERT_EQ(tcgetattr(line.terminal, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B115200));
    EXPECT_NE(settings.c_cflag & CSTOPB, 0u);
    EXPECT_NE(settings.c_cflag & CRTSCTS, 0u);

    ASSERT_TRUE(port.ZsetConfig({19200, 8, 0, 0, 2}));
    ASSERT_EQ(tcgetattr(line.terminal, &settings), 0);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(settings.c_cc[VSTART], 0x11);
    EXPECT_EQ(settings.c_cc[VSTOP], 0x13);

    // A rate outside the table goes through the arbitrary-rate interface.
    ASSERT_TRUE(port.ZsetConfig({250000, 8, 0, 0, 0}));
    ASSERT_EQ(tcgetattr(line.terminal, &settings), 0);
    constexpr tcflag_t otherRate = 0010000; // BOTHER, which the C library does not name
    EXPECT_EQ(settings.c_cflag & CBAUD, otherRate);

    const ZLogCapture log;
    EXPECT_FALSE(port.ZsetConfig({9600, 9, 0, 0, 0}));
    port.ZclosePort();
    EXPECT_FALSE(port.ZsetConfig({9600, 8, 0, 0, 0}));
    EXPECT_EQ(log.zmessages().size(), 1);
}

namespace
{
void addSysfsPort(const ZTempFolder& root, const juce::String& name, const juce::String& product)
{
    // /sys/class/tty/<name>/device -> the USB port of an adapter; the USB device above holds the product
    const juce::File usbDevice = root.zgetChild("sys/devices/usb1/" + name + "-dev");
    const juce::File port = usbDevice.getChildFile("1-1:1.0/" + name);
    port.createDirectory();
    if (product.isNotEmpty())
        usbDevice.getChildFile("product").replaceWithText(product + "\n");
    const juce::File entry = root.zgetChild("sys/class/tty/" + name);
    entry.createDirectory();
    port.createSymbolicLink(entry.getChildFile("device"), true);
}
} // namespace

TEST(ZSerialPort, ListsPortsFromSysfs)
{
    ZTempFolder root;
    addSysfsPort(root, "ttyUSB0", "FT232R USB UART");
    addSysfsPort(root, "ttyACM1", "");                      // named by its by-id link
    addSysfsPort(root, "ttyUSB2", "");                      // no name at all
    root.zgetChild("sys/class/tty/tty0").createDirectory(); // a virtual terminal: no device
    // A legacy platform port without hardware behind it
    addSysfsPort(root, "ttyS0", "");
    const juce::File driver = root.zgetChild("sys/bus/platform/drivers/serial8250");
    driver.createDirectory();
    driver.createSymbolicLink(root.zgetChild("sys/class/tty/ttyS0/device/driver"), true);
    const juce::File byId = root.zgetChild("dev/serial/by-id");
    byId.createDirectory();
    root.zgetChild("dev/ttyACM1").createSymbolicLink(byId.getChildFile("usb-Maker_Console_1234-if00"), true);

    const juce::StringPairArray ports = ZSerialPort::ZscanPorts(root.zgetFolder());
    EXPECT_EQ(ports.size(), 3);
    EXPECT_EQ(ports["FT232R USB UART (ttyUSB0)"], "/dev/ttyUSB0");
    EXPECT_EQ(ports["ft232r usb uart (TTYUSB0)"], "/dev/ttyUSB0"); // keys without regard to case
    EXPECT_EQ(ports["usb-Maker_Console_1234-if00 (ttyACM1)"], "/dev/ttyACM1");
    EXPECT_EQ(ports["/dev/ttyUSB2"], "/dev/ttyUSB2");
    // Every listed name opens the device it stands for.
    for (const auto& name : ports.getAllKeys())
        EXPECT_EQ(ZSerialPort::zresolvePortPath(name), ports[name]) << name;

    EXPECT_EQ(ZSerialPort::ZscanPorts(root.zgetChild("missing")).size(), 0);
}
