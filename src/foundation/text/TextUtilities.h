#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Input filters of property boxes and setup screens, hex and text views of raw bytes, the
// conversion between a parameter's text and its typed value, and small string functions.

// Input filters
bool zisValidIntegerString(const juce::String& text); // "0123456789-", "-" only first; "-" passes
bool zisValidDecimalString(const juce::String& text); // "0123456789.-", "-" only first, one "." at most
bool zisValidHexString(const juce::String& text);     // hex digits and blanks, not empty
bool zisEmptyOrFourDigitCode(const juce::String& text);
bool zisAtMost32Characters(const juce::String& text);
bool zisBlank(const juce::String& text); // white space only; the empty text passes
// Hex digits only (no blanks) whose bytes pass zisSingleLineAscii; the empty text passes.
bool zisHexEncodedSingleLineText(const juce::String& text);

// Byte checks and views
// No byte with the high bit set, no LF and no CR; an empty block passes.
bool zisSingleLineAscii(const juce::MemoryBlock& block);
// "0a ff 10": two lower-case digits a byte, one blank between bytes.
juce::String zformatHexBytes(int count, const std::uint8_t* bytes);
juce::String zformatBlockAsHex(const juce::MemoryBlock& block);
juce::String zformatStringAsHex(const juce::String& text); // of the text's UTF-8 bytes
// One character a byte; "." for a byte with the high bit set, LF, CR or NUL.
juce::String zformatBlockAsText(const juce::MemoryBlock& block);
// When the text passes zisValidHexString, replaces the block by the bytes it encodes (two digits a
// byte, blanks skipped) and returns true; otherwise leaves the block alone.
bool zloadHexStringToBlock(const juce::String& text, juce::MemoryBlock& block);
// The bytes before the first NUL or 0xFF, read as UTF-8; all of them when neither occurs.
juce::String zstringFromBuffer(int count, const std::uint8_t* bytes);
// The number of bytes before the first NUL or 0xFF; 0 for null.
int zgetTerminatedLength(const std::uint8_t* bytes);

// Reserved and foreign characters: true when there are none, findings untouched. Otherwise the
// findings are set and the result is false.
// Findings: each of "=", the double quote and the blank that occurs, once, in that order.
bool zfindReservedCharacters(const juce::String& text, juce::String& findings);
// Findings: every character that is not a name character, in text order with repeats.
bool zfindNonNameCharacters(const juce::String& text, juce::String& findings);

// Kinds of a parameter's typed value
enum ZValueKind
{
    zvalueInteger = 0,
    zvalueBoolean = 1,
    zvalueDouble = 2,
    zvalueString = 3,
    zvalueBytes = 4
};

// Boolean as "1"/"0"; bytes as lower-case hex without separators (empty when the holder holds no
// bytes); any other kind gives the empty text.
juce::String zconvertVarToString(int kind, const juce::var& value);
// Integer as the C library reads it (sign and leading white space allowed, 0 without digits);
// boolean true exactly for "1"; bytes from hex text. Any other kind leaves the holder untouched.
void zconvertStringToVar(juce::var& value, int kind, const juce::String& text);

// String functions
juce::String zreplaceDashesWithUnderscores(const juce::String& text); // "-" and "." become "_"
juce::String zreplaceSpacesWithUnderscores(const juce::String& text);
juce::String zunescapeCarriageReturns(const juce::String& text); // backslash r becomes CR
juce::String zescapeCarriageReturns(const juce::String& text);   // CR becomes backslash r
// A response body sent as a quoted JSON text: the text between a pair of enclosing double quotes
// (a lone double quote is no pair), then every backslash-quote pair becomes a double quote.
juce::String zunquoteString(const juce::String& text);
// Splits at the first "@": first is the text before it, second the text after it. Without "@":
// first empty, second the whole text. With "@" as the first character: both empty.
void zsplitAtSign(const juce::String& text, juce::String& second, juce::String& first);
// The text before the first "@" and the decimal value of the text after it (the whole text and 0
// without "@").
void zsplitTextAndNumber(const juce::String& joined, juce::String& text, int& number);
juce::String zjoinWithNumber(const juce::String& text, int number);
juce::String zjoinAtSign(const juce::String& first, const juce::String& second);
bool zequalsJoinedAtSign(const juce::String& candidate, const juce::String& first, const juce::String& second);
// Writes the UTF-8 bytes without a terminator; the stream's result.
bool zwriteStringToStream(const juce::String& text, juce::OutputStream& stream);

// The text as the inside of a JSON string: double quote, backslash and control characters escaped
// (control characters without a short form as \u00XX); text that needs none comes back as it is.
juce::String zescapeJSONText(const juce::String& text);
