/*
 * Tests zmaskQuentaSecrets, which returns a copy of a message block with the values of password
 * and PIN paths replaced by asterisks, one per byte. masked() wraps it for text. The cases check
 * that only the value after the colon is masked, that other paths such as Spin and Get requests
 * without a value are left alone, and how a value ending in NUL and path bytes that are not valid
 * text are treated.
 */
#include "net/trace/NetworkTrace.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
juce::String masked(const juce::String& text)
{
    // The UTF-8 byte length is passed, not the character count, so the whole byte sequence is
    // covered.
    const auto block = zmaskQuentaSecrets(text.toRawUTF8(), static_cast<juce::uint32>(text.getNumBytesAsUTF8()));
    return juce::String::fromUTF8(static_cast<const char*>(block.getData()), static_cast<int>(block.getSize()));
}

TEST(NetworkTrace, MasksPasswordAndPinValuesOnly)
{
    struct Case
    {
        juce::String message, expected;
    } cases[] = {
        {"\x1bSet /Sys/Password:secret;/Sys/Name:Hall\r", "\x1bSet /Sys/Password:******;/Sys/Name:Hall\r"},
        {"\x1bSet /Int/UserPin:1234\r", "\x1bSet /Int/UserPin:****\r"},
        {"\x1bSet /Int/PIN:99;/Int/Spin:3\r", "\x1bSet /Int/PIN:**;/Int/Spin:3\r"},
        {"\x1bSet 12 /Int/Mapping:7\r", "\x1bSet 12 /Int/Mapping:7\r"},
        {"\x1bGet /Sys/Password\r", "\x1bGet /Sys/Password\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(masked(c.message), c.expected) << c.message;
}

TEST(NetworkTrace, MasksStringValuesUpToTheirNul)
{
    // The value is "a;b" followed by a NUL. Three asterisks show that the ';' inside it is masked,
    // because a string value runs to its NUL, and the check below shows the NUL is kept.
    const char message[] = "\x1bSet /CTL/Login/Password:a;b\0\r";
    const auto block = zmaskQuentaSecrets(message, sizeof(message) - 1);
    const juce::String expected = "\x1bSet /CTL/Login/Password:***";
    EXPECT_EQ(juce::String::fromUTF8(static_cast<const char*>(block.getData()), expected.length()), expected);
    EXPECT_EQ(static_cast<const char*>(block.getData())[expected.length()], '\0');
}
TEST(NetworkTrace, MasksPathsThatAreNotValidText)
{
    // The first path has the odd byte inside "Password", so its value x stays visible. The second
    // has the byte before "Password" and is still masked.
    const char message[] = "\x1bSet /Sys/Pass\xfcword:x;/Sys/\xfcPassword:secret\r";
    const auto block = zmaskQuentaSecrets(message, sizeof(message) - 1);
    const std::string masked(static_cast<const char*>(block.getData()), block.getSize());
    EXPECT_NE(masked.find("Pass\xfcword:x;"), std::string::npos);
    EXPECT_NE(masked.find("Password:******\r"), std::string::npos);
}
} // namespace
