#pragma once

#include <juce_core/juce_core.h>

// Texts shared by the definitions and the subsystems that read them: the pieces of a written XML
// attribute, the device's log archive path and the one-letter action codes of the device proxies.

namespace zattribute
{
inline constexpr const char* blank = " ";
inline constexpr const char* equalsQuote = "=\"";
inline constexpr const char* quote = "\"";
// How every design object writes its definition id: a blank, DEF_ID, "=" and the opening quote.
inline constexpr const char* definitionIdStart = " DEF_ID=\"";
} // namespace zattribute

// Where a device keeps the archive of its logs.
inline constexpr const char* zdeviceLogArchivePath = "/root/tmp/korvel_log.tar.gz";

// The action codes with which a device proxy tells its listeners what changed: 42 one-letter texts,
// "a" to "z" at indexes 0 to 25 and "A" to "P" at 26 to 41. A code may be followed by "@" and a number.
namespace zaction
{
inline constexpr int codeCount = 42;

// The indexes whose meaning the device proxies share (the Dante proxies use "p" to "u", "x" and
// "A" to "N"; the found-device manager uses "P").
enum Index
{
    identityChanged = 0,         // "a": identity or network settings
    linkStateChanged = 1,        // "b"
    familyOnlineChanged = 2,     // "c"
    nameChanged = 3,             // "d"
    statusChanged = 4,           // "e": status flags, usage, amplifier, USB or Bluetooth information
    progressChanged = 5,         // "f": load progress or a kept state flag bit
    connectionTestEnded = 6,     // "g"
    udpTestChanged = 7,          // "h"
    designLoadChanged = 8,       // "i": design load or online check of a DSP unit
    firmwareLoadChanged = 9,     // "j"
    boardLayoutChanged = 10,     // "k": board layout or extended unit information
    serialUpgradeProgress = 11,  // "l"
    serialUpgradeSucceeded = 12, // "m"
    serialUpgradeFailed = 13,    // "n"
    clockRead = 14,              // "o"
    adapterOnlineChanged = 40,   // "O"
    deviceManagerChanged = 41    // "P"
};

// The code of an index; empty outside 0 to 41.
const juce::String& zgetCode(int index);
} // namespace zaction
