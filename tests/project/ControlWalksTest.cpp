#include "ProjectTestSupport.h"

#include "support/ZTestControlDoubles.h"

#include <gtest/gtest.h>

namespace
{
ZTestControlElement* zaddElement(ZBaseContainer& container, int kind, int deviceID, juce::uint32 objectID)
{
    auto* element = new ZTestControlElement();
    element->controlKind = kind;
    element->deviceID = deviceID;
    element->protocolObjectID = objectID;
    container.ZaddChild(element);
    return element;
}

TEST(ControlWalks, ElementsAndPages)
{
    zregisterProjectTestRows();
    ZTestPanelPage page;
    auto* first = zaddElement(page, 4, 10, 77);
    auto* second = zaddElement(page, 3, 11, 88);
    zaddElement(page, 4, 10, 77);
    zaddElement(page, 4, 12, 0);

    juce::Array<int> devices;
    page.ZcollectControlDeviceIDs(devices);
    EXPECT_EQ(devices, juce::Array<int>({10, 11, 12}));

    page.ZremapControlGenericDrivers({{10, 500}});
    EXPECT_EQ(first->driverID, 500);
    EXPECT_EQ(second->driverID, 0);

    juce::Array<juce::uint32> protocolObjects, otherObjects;
    page.ZcollectControlObjectIDs(true, protocolObjects);
    page.ZcollectControlObjectIDs(false, otherObjects);
    EXPECT_EQ(protocolObjects, juce::Array<juce::uint32>({77}));
    EXPECT_EQ(otherObjects, juce::Array<juce::uint32>({88}));

    page.background.setSize(4, true);
    first->image.setSize(4, true);
    second->image.setSize(4, true);
    ZTestPanelImageList images;
    ASSERT_TRUE(page.ZcollectPanelImages(images));
    EXPECT_EQ(page.backgroundFileName, "PanelImage_1.img");
    EXPECT_EQ(first->imageFileName, "PanelImage_2.img");
    EXPECT_EQ(second->imageFileName, "PanelImage_3.img");
    ASSERT_TRUE(page.ZcollectPanelImages(images)); // named already: nothing added
    EXPECT_EQ(images.count, 3);

    ZTestControlElement* third = zaddElement(page, 1, 13, 0);
    third->image.setSize(4, true);
    images.capacity = 3;
    EXPECT_FALSE(page.ZcollectPanelImages(images));
}

TEST(ControlWalks, CANBusIDs)
{
    zregisterProjectTestRows();
    ZTestPanelPage project;
    for (int busID : {-1, 3, 5})
    {
        auto* panel = new ZTestPanelPage();
        panel->busID = busID;
        project.ZaddChild(panel);
    }
    EXPECT_FALSE(project.ZisCANBusIDFree(3));
    EXPECT_FALSE(project.ZisCANBusIDFree(5));
    EXPECT_TRUE(project.ZisCANBusIDFree(4));
    EXPECT_TRUE(project.ZisCANBusIDFree(-1));
}
} // namespace
