#pragma once

#include "net/serial/ZSerialPortConfig.h"

#include <termios.h>

// How a serial port's line settings map to the terminal interface.

// Makes the settings raw and sets character size, parity (mark and space too), stop bits and
// flow control, keeping the rest of what the port had; false, untouched, for settings no line
// can take (data bits outside 5 to 8, a rate of 0 or below). Rates outside the standard table
// are left for zsetArbitraryRate.
bool zmakeLineSettings(const ZSerialPortConfig& config, termios& settings);

// The standard rate code for bits per second, B0 when the rate has none.
speed_t zstandardRateCode(int baudRate);

// Sets a rate outside the standard table through Linux's arbitrary-rate interface.
bool zsetArbitraryRate(int descriptor, int baudRate);
