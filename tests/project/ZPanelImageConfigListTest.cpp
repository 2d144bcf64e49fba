#include "project/ZPanelImageConfigList.h"

#include <gtest/gtest.h>

TEST(ZPanelImageConfigList, PanelsAddCopiesThatOutliveTheirData)
{
    ZOstrelPanelImageConfig::Ptr config = new ZOstrelPanelImageConfig();
    ZPanelImageConfigList list(config);
    {
        const juce::MemoryBlock image("png bytes", 9);
        EXPECT_EQ(list.ZaddPanelImage(image), "PanelImage_1.img");
    }
    EXPECT_EQ(list.ZaddPanelImage({}), "");
    EXPECT_EQ(list.ZaddPanelImage(juce::MemoryBlock("b", 1)), "PanelImage_2.img");
    ASSERT_EQ(config->ZgetPanelImageCount(), 2);
    EXPECT_EQ(*config->ZgetPanelImage(0), juce::MemoryBlock("png bytes", 9));

    ZPanelImageConfigList none(nullptr);
    EXPECT_EQ(none.ZaddPanelImage(juce::MemoryBlock("b", 1)), "");
}
