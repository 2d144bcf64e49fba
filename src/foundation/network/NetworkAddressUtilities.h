#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Text forms of IPv4 and MAC addresses, their parsers, and the check of a static address
// configuration. Address bytes in text order: 192.168.1.10 is {192, 168, 1, 10}. Address value:
// 0xC0A8010A. Address bytes in value order: the value stored least significant byte first.

// Parses a dotted address into bytes in text order. Each of the four parts holds digits, at most
// one leading "-", and a value from 0 to 255 ("-0" is 0). On failure the bytes are zero.
bool zparseIPAddress(const juce::String& text, std::uint8_t* bytes);
// The address value of a dotted address; 0 when the text is no address.
std::uint32_t zgetIPAddressValue(const juce::String& text);
// The dotted text of 4 bytes in VALUE order (byte 3 first); empty for null.
juce::String zformatIPAddress(const std::uint8_t* bytes);
// The dotted text of an address value, the most significant byte first.
juce::String zformatIPAddressValue(std::uint32_t value);

// Whether address, gateway and subnet mask (text order) form a usable static configuration; with
// DHCP on, always. On failure errorText receives the localised reason: message 351 when one of
// them is 0.0.0.0; message 352 when the mask is not contiguous or address and gateway differ
// under the mask.
bool zvalidateIPConfiguration(const std::uint8_t* address, const std::uint8_t* gateway, const std::uint8_t* subnetMask,
                              bool dhcp, juce::String& errorText);
// Whether the address lies, under the mask, in the network of any of the listed dotted addresses
// (a text that does not parse counts as 0.0.0.0).
bool zisInAnySubnet(const std::uint8_t* address, const juce::StringArray& addresses, const std::uint8_t* subnetMask);

// Parses six groups of two hex digits separated by ":" or "-" (mixed allowed); a last group of
// one digit is accepted and characters after the 17th are ignored. On failure the bytes are zero.
bool zparseMACAddress(const juce::String& text, std::uint8_t* bytes);
// "00-1A-2B-3C-4D-5E"; empty for null.
juce::String zformatMACAddress(const std::uint8_t* bytes);
// "001A2B3C4D5E"; empty for null.
juce::String zformatMACAddressCompact(const std::uint8_t* bytes);
// Joins the six pairs of a 12-character text with "-", keeping letter case; empty otherwise.
juce::String zinsertMACSeparators(const juce::String& text);
// The 48-bit value, first byte most significant; 0 for null.
std::uint64_t zmacAddressToInt64(const std::uint8_t* bytes);
// Only the shape: 17 characters with "-" at 2, 5, 8, 11 and 14.
bool zhasMACAddressShape(const juce::String& text);
