/*
 * Checks that zmakeLineSettings turns a ZSerialPortConfig into termios settings, and that
 * zstandardRateCode maps rates to speed codes. Each case lists flags that must be set and flags
 * that must be clear in c_cflag and c_iflag, together with the expected speed code.
 */
#include "net/serial/SerialLineSettings.h"

#include <gtest/gtest.h>

TEST(SerialLineSettings, MapsEveryCase)
{
    struct Case
    {
        ZSerialPortConfig config;
        tcflag_t cflagSet;
        tcflag_t cflagClear;
        tcflag_t iflagSet;
        tcflag_t iflagClear;
        speed_t rate;
    };
    // Fields are rate, data bits, parity, stop bits and flow control. Parity 0 to 4 means none,
    // odd, even, space and mark. Stop bits 0, 1 and 2 mean one, one and a half, and two, and one
    // and a half also sets CSTOPB. Flow 0, 1 and 2 mean none, hardware and software. Unknown codes
    // fall back to none and one.
    const Case cases[] = {
        // The usual line: 8N1, no handshake
        {{57600, 8, 0, 0, 0}, CS8 | CREAD | CLOCAL, PARENB | CSTOPB | CRTSCTS, 0, IXON | IXOFF | INPCK, B57600},
        {{9600, 7, 1, 0, 0}, CS7 | PARENB | PARODD, CMSPAR, INPCK, 0, B9600},        // odd
        {{9600, 7, 2, 0, 0}, CS7 | PARENB, PARODD | CMSPAR, INPCK, 0, B9600},        // even
        {{9600, 8, 3, 0, 0}, CS8 | PARENB | CMSPAR, PARODD, INPCK, 0, B9600},        // space
        {{9600, 8, 4, 0, 0}, CS8 | PARENB | CMSPAR | PARODD, 0, INPCK, 0, B9600},    // mark
        {{9600, 8, 7, 0, 0}, CS8, PARENB, 0, INPCK, B9600},                          // unknown: none
        {{115200, 8, 0, 2, 1}, CS8 | CSTOPB | CRTSCTS, 0, 0, IXON | IXOFF, B115200}, // two, hardware
        {{4800, 5, 0, 1, 2}, CS5 | CSTOPB, CRTSCTS, IXON | IXOFF, 0, B4800},         // 1.5, software
        {{4800, 6, 0, 9, 9}, CS6, CSTOPB | CRTSCTS, 0, IXON | IXOFF, B4800},         // unknown: one, none
    };
    for (const auto& c : cases)
    {
        termios settings{};
        // Cooked-line and IXANY bits are preset so that the checks below prove they are cleared.
        settings.c_lflag = ICANON | ECHO; // a cooked line before
        settings.c_iflag = IXANY;
        ASSERT_TRUE(zmakeLineSettings(c.config, settings)) << c.config.baudRate;
        const tcflag_t size = settings.c_cflag & CSIZE;
        EXPECT_EQ(size, c.cflagSet & CSIZE) << c.config.dataBits;
        EXPECT_EQ(settings.c_cflag & c.cflagSet, c.cflagSet) << c.config.parity;
        EXPECT_EQ(settings.c_cflag & c.cflagClear, 0u) << c.config.parity;
        EXPECT_EQ(settings.c_iflag & c.iflagSet, c.iflagSet) << c.config.flowControl;
        EXPECT_EQ(settings.c_iflag & (c.iflagClear | IXANY), 0u) << c.config.flowControl;
        EXPECT_EQ(settings.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_EQ(cfgetospeed(&settings), c.rate);
        EXPECT_EQ(cfgetispeed(&settings), c.rate);
        // In non-canonical mode, VMIN and VTIME of 0 make a read return at once with whatever is
        // available.
        EXPECT_EQ(settings.c_cc[VMIN], 0);
        EXPECT_EQ(settings.c_cc[VTIME], 0);
        // Software flow control also sets the start and stop characters.
        if (c.config.flowControl == 2)
        {
            EXPECT_EQ(settings.c_cc[VSTART], 0x11);
            EXPECT_EQ(settings.c_cc[VSTOP], 0x13);
        }
    }
}

// Data bits outside 5 to 8, or a rate of 0 or below, are refused, and the settings stay untouched,
// as shown by the preset CS7 that is still in place.
TEST(SerialLineSettings, RefusesWhatNoLineTakes)
{
    const ZSerialPortConfig refused[] = {{9600, 4, 0, 0, 0}, {9600, 9, 0, 0, 0}, {0, 8, 0, 0, 0}, {-1, 8, 0, 0, 0}};
    for (const auto& config : refused)
    {
        termios settings{};
        settings.c_cflag = CS7;
        EXPECT_FALSE(zmakeLineSettings(config, settings));
        EXPECT_EQ(settings.c_cflag, static_cast<tcflag_t>(CS7)); // untouched
    }
    // A rate outside the standard table maps to B0.
    EXPECT_EQ(zstandardRateCode(250000), static_cast<speed_t>(B0));
    EXPECT_EQ(zstandardRateCode(921600), static_cast<speed_t>(B921600));
}
