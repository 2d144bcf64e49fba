/*
 * Checks ZPanelImageConfigList, which stores copies of panel images in a shared image config and
 * hands back the generated file name for each one. Names are numbered in the order that images are
 * accepted. The second test has a test panel page gather its background and its elements' images
 * into the list, and skips any element that already has a file name.
 */
#include "project/ZPanelImageConfigList.h"

#include "ProjectTestSupport.h"
#include "support/ZTestControlDoubles.h"

#include <gtest/gtest.h>

// Images are copied into the config, so the bytes survive after the caller's block goes out of
// scope.
TEST(ZPanelImageConfigList, PanelsAddCopiesThatOutliveTheirData)
{
    ZOstrelPanelImageConfig::Ptr config = new ZOstrelPanelImageConfig();
    ZPanelImageConfigList list(config);
    {
        const juce::MemoryBlock image("png bytes", 9);
        EXPECT_EQ(list.ZaddPanelImage(image), "PanelImage_1.img");
    }
    // An empty image is refused with an empty name and takes no number, so the next image still
    // gets PanelImage_2.
    EXPECT_EQ(list.ZaddPanelImage({}), "");
    EXPECT_EQ(list.ZaddPanelImage(juce::MemoryBlock("b", 1)), "PanelImage_2.img");
    ASSERT_EQ(config->ZgetPanelImageCount(), 2);
    // The first stored image still compares equal to bytes that were destroyed when the inner
    // block ended.
    EXPECT_EQ(*config->ZgetPanelImage(0), juce::MemoryBlock("png bytes", 9));

    // Without a config, nothing can be stored and every add returns an empty name.
    ZPanelImageConfigList none(nullptr);
    EXPECT_EQ(none.ZaddPanelImage(juce::MemoryBlock("b", 1)), "");
}

// The page's background is gathered before its children, so it takes the first name.
TEST(ZPanelImageConfigList, GathersAPanelsImagesIntoTheUnitsList)
{
    zregisterProjectTestRows();
    ZTestPanelPage page;
    page.background = juce::MemoryBlock("BM", 2);
    auto* button = new ZTestControlElement();
    button->image = juce::MemoryBlock("GIF", 3);
    page.ZaddChild(button);
    auto* named = new ZTestControlElement(); // named already: not gathered again
    named->image = juce::MemoryBlock("\x07", 1);
    named->imageFileName = "PanelImage_9.img";
    page.ZaddChild(named);

    ZOstrelPanelImageConfig::Ptr config = new ZOstrelPanelImageConfig();
    ZPanelImageConfigList images(config);
    // Gathering writes the new file names back into the page and its elements.
    ASSERT_TRUE(page.ZcollectPanelImages(images));
    EXPECT_EQ(page.backgroundFileName, "PanelImage_1.img");
    EXPECT_EQ(button->imageFileName, "PanelImage_2.img");
    ASSERT_EQ(config->ZgetPanelImageCount(), 2);
    EXPECT_EQ(*config->ZgetPanelImage(0), page.background);
    EXPECT_EQ(*config->ZgetPanelImage(1), button->image);
}
