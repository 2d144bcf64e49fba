/*
 * Pins the attribute name tables and page size tables in ZProjectXml. For each attribute list it
 * checks the names in writing order and the preformatted token each attribute carries. It also
 * checks chosen entries of the panel page size lists and how the lua and quenta lists relate. A
 * failure shows that a table's order, spelling or sizes changed.
 */
#include "project/ProjectXmlNames.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace
{
// Returns the attributes' names joined by commas, checking each token on the way; for example,
// LINE_THICKNESS must carry a blank, LINE_THICKNESS and then an equals sign and an opening quote.
template <size_t N> juce::String zjoin(const std::array<const ZXmlAttribute*, N>& attributes)
{
    juce::StringArray names;
    for (auto* attribute : attributes)
    {
        // Every token is a blank, the plain name and "=\"".
        EXPECT_EQ(juce::String(attribute->token), " " + juce::String(attribute->name) + "=\"");
        names.add(attribute->name);
    }
    return names.joinIntoString(",");
}

TEST(ProjectXmlNames, AttributesByKindInWritingOrder)
{
    // The ellipse and rectangle lists must be identical, and the image, page button and control
    // panel lists all end in the same IMAGE_DATA/SYS style attributes.
    const std::pair<juce::String, const char*> cases[] = {
        {zjoin(ZProjectXml::controlPanelAttributes),
         "PASSWORD,AUTO_LOGOUT,TIMEOUT_LOGOUT,TIMEOUT_HOME,TIMEOUT_TIME,BG_COLOR,BG_IMAGE,BG_IMAGE_DATA,SYS"},
        {zjoin(ZProjectXml::canPanelAttributes), "BUS_ID,RESOURCE"},
        {zjoin(ZProjectXml::ellipseAttributes), "LINE_THICKNESS,FILL_AREA"},
        {zjoin(ZProjectXml::rectangleAttributes), "LINE_THICKNESS,FILL_AREA"},
        {zjoin(ZProjectXml::lineAttributes), "LINE_THICKNESS,LINE_TYPE"},
        {zjoin(ZProjectXml::imageAttributes), "IMAGE,IMAGE_DATA,SYS"},
        {zjoin(ZProjectXml::labelAttributes), "LABEL_TEXT,DYNAMIC_LABEL_TEXT"},
        {zjoin(ZProjectXml::pageButtonAttributes), "BUTTON_TYPE,PAGE_NAME,NAME,IMAGE,IMAGE_DATA,SYS"},
        {zjoin(ZProjectXml::webBrowserAttributes), "WEB_URL,WEB_MENU,WEB_RELOAD,WEB_BACK,WEB_FORWARD"},
        {zjoin(ZProjectXml::systemCableAttributes), "CABLE,CABLE_TYPE,CABLE_LENGTH,CABLE_DESC,CABLE_COLOR"},
        {zjoin(ZProjectXml::networkAudioPointAttributes), "DANTE_IDX"},
        {zjoin(ZProjectXml::awModuleAttributes), "NUM_CH"},
    };
    for (const auto& [names, expected] : cases)
        EXPECT_EQ(names, expected);
    // PANEL_TYPE stands alone, outside the lists, but its token follows the same pattern.
    EXPECT_STREQ(ZProjectXml::PANEL_TYPE.token, " PANEL_TYPE=\"");
}

TEST(ProjectXmlNames, PageSizeTables)
{
    EXPECT_STREQ(ZProjectXml::controlPanelPageSizes[0].name, "800 x 600");
    EXPECT_EQ(ZProjectXml::touchPanelPageSizes[0].height, 430);
    // The two ten-entry lists differ only in the two smaller screens.
    for (size_t i = 0; i < ZProjectXml::luaPanelPageSizes.size(); ++i)
    {
        // The loop bound comes from luaPanelPageSizes, so quentaPanelPageSizes must have at least
        // as many entries.
        const auto& lua = ZProjectXml::luaPanelPageSizes[i];
        const auto& quenta = ZProjectXml::quentaPanelPageSizes[i];
        EXPECT_STREQ(lua.name, quenta.name);
        // Only entries 0 and 2 must have different widths; at every other index the widths must
        // match.
        const bool differs = i == 0 || i == 2;
        EXPECT_EQ(lua.width != quenta.width, differs) << lua.name;
        // Each name that states a size states its own.
        if (juce::String(lua.name).contains(" x "))
            EXPECT_EQ(juce::String(lua.name), juce::String(lua.width) + " x " + juce::String(lua.height));
    }
    // Entry 2 of the quenta list is pinned exactly, at 395 by 699.
    EXPECT_EQ(ZProjectXml::quentaPanelPageSizes[2].width, 395);
    EXPECT_EQ(ZProjectXml::quentaPanelPageSizes[2].height, 699);
}
} // namespace
