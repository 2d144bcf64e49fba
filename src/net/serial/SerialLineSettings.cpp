#include "net/serial/SerialLineSettings.h"

#include <sys/ioctl.h>

namespace
{
// Linux's arbitrary-rate record (struct termios2 with BOTHER); its header cannot share a file
// with <termios.h>, so the record is spelt out as the kernel defines it.
struct KernelTermios2
{
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed;
    speed_t c_ospeed;
};
constexpr unsigned long getTermios2 = _IOR('T', 0x2A, KernelTermios2);
constexpr unsigned long setTermios2 = _IOW('T', 0x2B, KernelTermios2);
constexpr tcflag_t otherRate = 0010000; // BOTHER
constexpr tcflag_t rateMask = 0010017;  // CBAUD
constexpr int inputRateShift = 16;      // IBSHIFT

tcflag_t characterSize(int dataBits)
{
    switch (dataBits)
    {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}
} // namespace

speed_t zstandardRateCode(int baudRate)
{
    struct Rate
    {
        int bits;
        speed_t code;
    };
    static const Rate rates[] = {{50, B50},         {75, B75},         {110, B110},        {134, B134},
                                 {150, B150},       {200, B200},       {300, B300},        {600, B600},
                                 {1200, B1200},     {1800, B1800},     {2400, B2400},      {4800, B4800},
                                 {9600, B9600},     {19200, B19200},   {38400, B38400},    {57600, B57600},
                                 {115200, B115200}, {230400, B230400}, {460800, B460800},  {500000, B500000},
                                 {576000, B576000}, {921600, B921600}, {1000000, B1000000}};
    for (const auto& rate : rates)
        if (rate.bits == baudRate)
            return rate.code;
    return B0;
}

bool zmakeLineSettings(const ZSerialPortConfig& config, termios& settings)
{
    if (config.dataBits < 5 || config.dataBits > 8 || config.baudRate <= 0)
        return false;
    const tcflag_t size = characterSize(config.dataBits);
    cfmakeraw(&settings);
    settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    settings.c_cflag |= size | CLOCAL | CREAD;
    settings.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
    switch (config.parity)
    {
    case 1:
        settings.c_cflag |= PARENB | PARODD;
        break;
    case 2:
        settings.c_cflag |= PARENB;
        break;
    case 3:
        settings.c_cflag |= PARENB | CMSPAR;
        break;
    case 4:
        settings.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
    default:
        break;
    }
    if (settings.c_cflag & PARENB)
        settings.c_iflag |= INPCK;
    // One and a half stop bits is what the line gives for two with five-bit characters.
    if (config.stopBits == 1 || config.stopBits == 2)
        settings.c_cflag |= CSTOPB;
    if (config.flowControl == 1)
        settings.c_cflag |= CRTSCTS;
    else if (config.flowControl == 2)
    {
        // The standard XON and XOFF characters: without them software flow control cannot work.
        settings.c_iflag |= IXON | IXOFF;
        settings.c_cc[VSTART] = 0x11;
        settings.c_cc[VSTOP] = 0x13;
    }
    // A read returns at once with whatever has arrived.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    const speed_t rate = zstandardRateCode(config.baudRate);
    if (rate != B0)
    {
        cfsetispeed(&settings, rate);
        cfsetospeed(&settings, rate);
    }
    return true;
}

bool zsetArbitraryRate(int descriptor, int baudRate)
{
    KernelTermios2 arbitrary{};
    if (ioctl(descriptor, getTermios2, &arbitrary) != 0)
        return false;
    arbitrary.c_cflag &= ~(rateMask | (rateMask << inputRateShift)); // the input rate follows the output rate
    arbitrary.c_cflag |= otherRate;
    arbitrary.c_ispeed = arbitrary.c_ospeed = static_cast<speed_t>(baudRate);
    return ioctl(descriptor, setTermios2, &arbitrary) == 0;
}
