#pragma once

#include <juce_core/juce_core.h>

// Text forms of IPv4 and MAC addresses. Addresses are raw bytes in the order of their written form
// (192.168.1.10 is 192, 168, 1, 10); a MAC address is six bytes, first byte first.

// Parses a dotted IPv4 text (exactly four parts of "0123456789-", each 0 to 255, a minus sign only
// in front) into out. On failure, and for a null out, the result is false and out holds four zeros.
bool zparseIPAddress(const juce::String& text, juce::uint8* out);

// Parses six groups of hex digits separated by ":" or "-" (mixed allowed) into out; group i is the
// two characters at 3i and 3i + 1, and characters after the seventeenth are ignored. On failure
// out holds six zeros.
bool zparseMACAddress(const juce::String& text, juce::uint8* out);

// The 48-bit value of six MAC bytes, first byte most significant; 0 for null.
juce::int64 zmacAddressToInt64(const juce::uint8* mac);
