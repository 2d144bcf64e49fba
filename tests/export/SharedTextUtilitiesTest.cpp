/*
 * Checks two text helpers. Only line feeds become spaces, and carriage returns stay. Colour names
 * match ignoring case, and any unknown or empty name gives opaque white, the spelling LightGray
 * included.
 */
#include "export/SharedTextUtilities.h"
#include "export/ColourNames.h"

#include <gtest/gtest.h>

TEST(SharedTextUtilities, ReplaceNewlines)
{
    EXPECT_EQ(zreplaceNewlines("plain"), "plain");
    EXPECT_EQ(zreplaceNewlines("two\nlines"), "two lines");
    EXPECT_EQ(zreplaceNewlines("a\r\nb\n"), "a\r b ");
}

TEST(ColourNames, LookUpIgnoresCaseAndUnknownNamesGiveWhite)
{
    const std::pair<const char*, juce::uint32> cases[] = {
        {"lightgrey", 0xFFD3D3D3},        {"LIGHTGREY", 0xFFD3D3D3},   {"LightGrey", 0xFFD3D3D3},
        {"LightGray", 0xFFFFFFFF},        {"DEFAULT", 0xFFFFFFFF},     {"black", 0xFF000000},
        {"darkslategrey", 0xFF2F4F4F},    {"YellowGreen", 0xFF9ACD32}, {"", 0xFFFFFFFF},
        {"TransparentBlack", 0xFFFFFFFF},
    };
    for (const auto& [name, argb] : cases)
        EXPECT_EQ(zgetColourFromName(name), argb) << name;
}
