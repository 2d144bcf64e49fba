/*
 * Checks two ways of turning raw bytes into text. Byte text maps each byte to the character with
 * the same code. Body decoding reads valid UTF-8 as such and otherwise falls back to one character
 * per byte. Both stop at the first zero byte.
 */
#include "foundation/text/ByteText.h"

#include <gtest/gtest.h>

#include <string>

TEST(HttpResponseText, ByteTextAndBodyDecoding)
{
    struct Case
    {
        std::string bytes;
        juce::String byteText;
        juce::String body;
    };
    const juce::String eAcute = juce::String::charToString(0xe9);
    const juce::String euro = juce::String::charToString(0x20ac);
    // "\xe9t\xe9" and "\xff\xfe" are not valid UTF-8, so for them the body decoding gives the same
    // result as the byte text.
    const Case cases[] = {
        {"", "", ""},
        {"plain {\"v\":[1]}", "plain {\"v\":[1]}", "plain {\"v\":[1]}"},
        {"caf\xc3\xa9 \xe2\x82\xac",
         "caf" + juce::String::charToString(0xc3) + juce::String::charToString(0xa9) + " " +
             juce::String::charToString(0xe2) + juce::String::charToString(0x82) + juce::String::charToString(0xac),
         "caf" + eAcute + " " + euro},                               // valid UTF-8: read as such
        {"\xe9t\xe9", eAcute + "t" + eAcute, eAcute + "t" + eAcute}, // not UTF-8: a character a byte
        {std::string("ab\0cd", 5), "ab", "ab"},                      // cut at the zero byte
        {std::string("\0cd", 3), "", ""},
        {"\xff\xfe", juce::String::charToString(0xff) + juce::String::charToString(0xfe),
         juce::String::charToString(0xff) + juce::String::charToString(0xfe)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zbytesToByteText(c.bytes.data(), c.bytes.size()), c.byteText) << c.bytes;
        EXPECT_EQ(zbytesToText(c.bytes.data(), c.bytes.size()), c.body) << c.bytes;
    }
    // A null pointer with a non-zero size gives empty text.
    EXPECT_EQ(zbytesToByteText(nullptr, 5), "");
}
