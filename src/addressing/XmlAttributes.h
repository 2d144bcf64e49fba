#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Reading and writing the attributes of the identity and parameter elements. Reading never fails:
// a missing number reads as 0, a missing text as empty, a malformed address as zero bytes.
//
// Numbers are read like the C library's atoi: leading white space, one sign, then digits up to the
// first other character; no digits give 0. An overlong digit run saturates at the type's limit
// instead of wrapping round into a value that looks valid. Narrow unsigned fields then keep the low
// bits of that value, as the file format has always truncated them.

std::int64_t zparseDecimalInt64(const juce::String& text);
std::int32_t zparseDecimalInt32(const juce::String& text);

std::int64_t zreadInt64Attribute(const juce::XmlElement& element, const juce::String& key);
std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const juce::String& key);
// The low 32 bits of the 64-bit reading ("4000000000" reads whole).
std::uint32_t zreadUInt32Attribute(const juce::XmlElement& element, const juce::String& key);
// The low 16 or 8 bits of the 32-bit reading ("70000" reads as 4464).
std::uint16_t zreadUInt16Attribute(const juce::XmlElement& element, const juce::String& key);
std::uint8_t zreadUInt8Attribute(const juce::XmlElement& element, const juce::String& key);
// True exactly for "TRUE".
bool zreadFlagAttribute(const juce::XmlElement& element, const juce::String& key);
// Dotted IPv4 into 4 bytes, first part first; MAC into 6 bytes. Zero bytes when missing or malformed.
void zreadIPAttribute(const juce::XmlElement& element, const juce::String& key, std::uint8_t* bytes);
void zreadMACAttribute(const juce::XmlElement& element, const juce::String& key, std::uint8_t* bytes);
// The key followed by the number in decimal ("CARD_VER_" and 3 give "CARD_VER_3").
juce::String znumberedKey(const char* prefix, int number);

// One attribute: a blank, the key, "=\"", the value escaped, "\"". Every value is escaped, so no
// text from a device, a file or a user can add an attribute or an element.
bool zwriteXmlAttribute(juce::OutputStream& out, const juce::String& key, const juce::String& value);
// The same for a flag, as "TRUE" or "FALSE".
bool zwriteXmlFlagAttribute(juce::OutputStream& out, const juce::String& key, bool value);
// 4 address bytes as dotted decimal, first byte first, without leading zeros.
juce::String zformatDottedAddress(const std::uint8_t* bytes);
// 6 MAC bytes as lower-case hex pairs joined by "-" (00-1a-2b-3c-4d-5e).
juce::String zformatLowerCaseMAC(const std::uint8_t* bytes);
