#pragma once

#include <cstdint>

// The line settings of a serial port.
struct ZSerialPortConfig
{
    std::int32_t baudRate = 57600;
    std::uint8_t dataBits = 8;
    std::int32_t parity = 0;      // 0 none, 1 odd, 2 even, 3 space, 4 mark
    std::int32_t stopBits = 0;    // 0 one, 1 one and a half, 2 two
    std::int32_t flowControl = 0; // 0 none, 1 hardware (RTS/CTS), 2 software (XON/XOFF)
};
