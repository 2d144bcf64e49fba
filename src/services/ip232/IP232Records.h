#pragma once

#include <juce_core/juce_core.h>

class ZIP232DeviceID;

namespace IP232Records
{
constexpr int probeSize = 40;
constexpr int configSize = 40;
constexpr int minimumAnswerSize = 35;
constexpr int port = 1500;
// The discovery probe: the digits 0 to 9 four times, no terminator.
extern const char probe[probeSize + 1];
// The six bytes at offset 6 of every configuration message. The adapters' own code is not known:
// this is the program's placeholder until it is.
extern const char configurationCode[7];
} // namespace IP232Records

// Fills the 40-byte configuration message from the identity.
void zwriteIP232ConfigRecord(const ZIP232DeviceID& id, juce::uint8* out);
// Reads an adapter answer into the identity (key, MAC, version, addresses, ports, serial
// settings, derived broadcast address). False, the identity untouched, when shorter than 35
// bytes; bytes beyond 34 are ignored.
bool zreadIP232AnswerRecord(const void* data, size_t length, ZIP232DeviceID& id);
