/*
 * Tests the panel image list: it names each image by the order it was added, hands back the
 * caller's own blocks by index, and restarts its numbering after a clear. A panel page gathers its
 * background and its children's images into the list and takes the names back, skipping images
 * that are already named.
 */
#include "project/ZProjectPanelImageList.h"
#include "ProjectTestSupport.h"

#include "support/ZTestControlDoubles.h"

#include <gtest/gtest.h>

namespace
{
// Builds a block holding one byte per value, in the given order; the cast keeps only the low 8
// bits of each int.
juce::MemoryBlock zbytes(std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (int v : values)
    {
        const auto byte = static_cast<juce::uint8>(v);
        block.append(&byte, 1);
    }
    return block;
}

TEST(ZProjectPanelImageList, NamesImagesInTheOrderTheyCome)
{
    // The default-constructed block has no bytes, yet it still gets a number of its own below.
    const juce::MemoryBlock first = zbytes({0x89, 0x50}), second = zbytes({0xFF, 0xD8}), empty;
    ZProjectPanelImageList images;
    struct Case
    {
        const juce::MemoryBlock* image;
        const char* expectedName;
    } cases[] = {{&first, "PanelImage_1.img"},
                 {&second, "PanelImage_2.img"},
                 {&empty, "PanelImage_3.img"},  // whether an empty image belongs is the caller's call
                 {&first, "PanelImage_4.img"}}; // the same image twice is stored twice
    for (const auto& c : cases)
        EXPECT_EQ(images.ZaddPanelImage(*c.image), c.expectedName);

    ASSERT_EQ(images.ZgetNumPanelImages(), 4);
    // These are pointer comparisons, so each case's block must outlive the list; any index outside
    // 0..3 gives null.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(images.ZgetPanelImage(i), cases[i].image) << i; // the holders' own bytes, not copies
    EXPECT_EQ(images.ZgetPanelImage(-1), nullptr);
    EXPECT_EQ(images.ZgetPanelImage(4), nullptr);
}

TEST(ZProjectPanelImageList, ClearingStartsTheNumbersAgain)
{
    const juce::MemoryBlock image = zbytes({1, 2, 3});
    ZProjectPanelImageList images;
    images.ZaddPanelImage(image);
    images.ZaddPanelImage(image);
    images.ZclearPanelImages();
    EXPECT_EQ(images.ZgetNumPanelImages(), 0);
    EXPECT_EQ(images.ZgetPanelImage(0), nullptr);
    // After a clear, the counter starts again at 1 even though this same image was numbered twice
    // before.
    EXPECT_EQ(images.ZaddPanelImage(image), "PanelImage_1.img");
}

TEST(ZProjectPanelImageList, GathersAPanelsImages)
{
    zregisterProjectTestRows();
    ZTestPanelPage page;
    page.background = zbytes({0x42, 0x4D});
    auto* button = new ZTestControlElement();
    button->image = zbytes({0x47, 0x49, 0x46});
    page.ZaddChild(button);
    auto* named = new ZTestControlElement(); // named already: not gathered again
    named->image = zbytes({7});
    named->imageFileName = "PanelImage_9.img";
    page.ZaddChild(named);

    ZProjectPanelImageList images;
    // The background is named 1 and the button 2, so the page's own image is gathered before its
    // children's. The child that already has a name adds no entry, which leaves two.
    ASSERT_TRUE(page.ZcollectPanelImages(images));
    EXPECT_EQ(page.backgroundFileName, "PanelImage_1.img");
    EXPECT_EQ(button->imageFileName, "PanelImage_2.img");
    ASSERT_EQ(images.ZgetNumPanelImages(), 2);
    EXPECT_EQ(images.ZgetPanelImage(0), &page.background);
    EXPECT_EQ(images.ZgetPanelImage(1), &button->image);
}
} // namespace
