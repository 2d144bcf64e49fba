/*
 * Checks the graphic-equaliser band label table and its index rule, and the attribute tokens that
 * the module XML names provide.
 */
#include "dsp/values/DSPModuleXmlNames.h"
#include "dsp/values/GraphicEqualiserBandLabels.h"

#include <gtest/gtest.h>

TEST(GraphicEqualiserBandLabels, TableHoldsTheThirdOctaveBands)
{
    ASSERT_EQ(zgetGEQBandLabelCount(), 31);
    // The first argument is the band count; at 31 bands the aux number indexes the table directly.
    EXPECT_EQ(zgetGEQBandLabel(31, 0), "20");
    EXPECT_EQ(zgetGEQBandLabel(31, 17), "1K");
    EXPECT_EQ(zgetGEQBandLabel(31, 18), "1.25K");
    EXPECT_EQ(zgetGEQBandLabel(31, 30), "20K");
}

TEST(GraphicEqualiserBandLabels, IndexRuleByBandCount)
{
    struct Case
    {
        int bands;
        int aux;
        const char* label;
    };
    // 10 bands at aux 0 and 31 bands at aux 2 give the same label, and band counts other than 10,
    // 15 and 31 fall back to the first label for any aux.
    const Case cases[] = {
        {10, 0, "31.5"},
        {10, 1, "63"},
        {10, 4, "500"},
        {10, 9, "16K"},
        {15, 0, "25"},
        {15, 1, "40"},
        {15, 14, "16K"},
        {31, 2, "31.5"},
        {7, 3, "20"},
        {0, 0, "20"},
        {-5, 2, "20"},
        // Outside the table: the first label, never a read past its end.
        {10, 10, "20"},
        {15, 15, "20"},
        {31, 31, "20"},
        {31, -1, "20"},
        {10, -1, "20"},
        {10, 0x7fffffff, "20"},
        {15, -0x7fffffff - 1, "20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zgetGEQBandLabel(c.bands, c.aux), c.label) << c.bands << " bands, aux " << c.aux;
}

TEST(DSPModuleXmlNames, TokensAreBlankNameEqualsQuote)
{
    // Each token is a blank, the name, an equals sign and an opening quote.
    EXPECT_STREQ(ZDSPXml::GARPH_MIN.name, "GARPH_MIN");
    EXPECT_STREQ(ZDSPXml::GARPH_MIN.token, " GARPH_MIN=\"");
    EXPECT_STREQ(ZDSPXml::Memory.token, " Memory=\"");
    EXPECT_STREQ(ZDSPXml::PointsPerCard.token, " PointsPerCard=\"");
    EXPECT_STREQ(ZDSPXml::DSP_TYPE.token, " DSP_TYPE=\"");
    EXPECT_STREQ(ZDSPXml::blankText, " ");
    EXPECT_STREQ(ZDSPXml::closingQuote, "\"");
}
