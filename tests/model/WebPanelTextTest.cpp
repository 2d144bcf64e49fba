/*
 * Checks zescapeJavaScriptString against pairs of input and expected text: quotes, backslashes and
 * control characters get backslash escapes, angle brackets become \x escapes, and plain and empty
 * text pass through unchanged.
 */
#include "model/WebPanelText.h"

#include <gtest/gtest.h>

TEST(WebPanelText, EscapesEverythingThatCouldLeaveAStringLiteral)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Lobby 1", "Lobby 1"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"it's", "it\\'s"},
        {"back\\slash", "back\\\\slash"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"</script>", "\\x3C/script\\x3E"},
        {"\x01", "\\x01"},
        {"\xe2\x80\xa8", "\\u2028"},
        {"Stra\xc3\x9f"
         "e",
         "Stra\xc3\x9f"
         "e"},
        {"", ""},
    };
    // Each row's input is streamed into the failure message, so a failing case names itself.
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(zescapeJavaScriptString(juce::String::fromUTF8(text)), juce::String::fromUTF8(escaped)) << text;
}
