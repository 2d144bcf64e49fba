/*
 * Exercises the walks a panel page makes over its child control elements: collecting device and
 * object ids, remapping drivers and devices, naming panel images, binding generic controls and
 * checking CAN bus ids. Each test element is a test double whose kind, device, object id, image
 * and bound addresses are set directly before it is added as a child. After one call on the page,
 * the checks read those fields back. The address helpers build either a generic address carrying a
 * driver id or a Korvel address with family, device and physical ids, and zdriverOf reports -1 for
 * a bound address that is not generic.
 */
#include "ProjectTestSupport.h"

#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "support/ZTestControlDoubles.h"

#include <gtest/gtest.h>

namespace
{
// Returns the element so the test can keep setting and reading its fields after handing it to the
// container.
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
    // Devices 10, 11, 10 and 12 give {10, 11, 12}: a repeated device is listed once, in order of
    // first appearance.
    EXPECT_EQ(devices, juce::Array<int>({10, 11, 12}));

    // Only elements on device 10 take driver 500, and the element on device 11 keeps its driver at
    // 0.
    page.ZremapControlGenericDrivers({{10, 500}});
    EXPECT_EQ(first->driverID, 500);
    EXPECT_EQ(second->driverID, 0);

    juce::Array<juce::uint32> protocolObjects, otherObjects;
    // With true the result is {77}, listed once though two elements carry it, and the element with
    // id 0 adds nothing. With false the result is the 88 of the kind 3 element.
    page.ZcollectControlObjectIDs(true, protocolObjects);
    page.ZcollectControlObjectIDs(false, otherObjects);
    EXPECT_EQ(protocolObjects, juce::Array<juce::uint32>({77}));
    EXPECT_EQ(otherObjects, juce::Array<juce::uint32>({88}));

    // Only the background and the first two elements get image bytes, so only they are named,
    // numbered from 1 in that order.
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
    // A fourth image with room for only three makes the walk report failure.
    images.capacity = 3;
    EXPECT_FALSE(page.ZcollectPanelImages(images));
}

std::unique_ptr<ZDSPParameterID> zgenericAddress(int driverID)
{
    auto address = std::make_unique<ZDSPGenericParameterID>();
    bool changed = false;
    // ZsetProtocol stores the driver id, and the changed flag it reports is not used.
    address->ZsetProtocol(driverID, changed);
    return address;
}

std::unique_ptr<ZDSPParameterID> zkorvelAddress(int dspType, juce::uint16 deviceID, juce::int64 physicalID)
{
    auto address = std::make_unique<ZDSPKorvelParameterID>();
    address->ZsetDSPType(dspType);
    address->ZsetDeviceID(deviceID);
    address->ZsetPhysicalDeviceID(physicalID);
    return address;
}

int zdriverOf(const ZTestControlElement& element, int index)
{
    const auto* generic = dynamic_cast<const ZDSPGenericParameterID*>(element.ZgetBoundParameter(index));
    return generic != nullptr ? generic->ZgetProtocol() : -1;
}

TEST(ControlWalks, BindGenericControls)
{
    constexpr int driver = 4000007;
    struct Case
    {
        const char* what;
        int kind;
        std::vector<int> boundGeneric; // driver ids of generic addresses; -1 stands for a main-family address
        int expectedKind;
        std::vector<int> expectedDrivers; // per bound address, -1 for one that is not generic
    } cases[] = {
        {"generic-protocol element", 3, {2000001}, 4, {driver}},
        {"already bound to the driver", 4, {driver}, 4, {driver}},
        {"only the first address is rebound", 4, {4000001, 2000002}, 4, {driver, 2000002}},
        {"first address not generic", 1, {-1, 2000003}, 1, {-1, 2000003}},
        {"no bound address", 2, {}, 2, {}},
    };
    zregisterProjectTestRows();
    ZTestPanelPage page;
    std::vector<ZTestControlElement*> elements;
    // Each row becomes one element on the same page, with its addresses bound in the order listed;
    // -1 binds a main-family Korvel address.
    for (const auto& c : cases)
    {
        auto* element = zaddElement(page, c.kind, 0, 0);
        for (int bound : c.boundGeneric)
            element->parameters.push_back(bound >= 0 ? zgenericAddress(bound)
                                                     : zkorvelAddress(ZDSPKorvelParameterID::mainFamily, 1, 1));
        elements.push_back(element);
    }
    page.ZaddChild(new TestChild()); // not a control element: passed over

    // As the rows show, a kind 3 element whose first address is generic becomes kind 4, and only
    // the first address is rebound to the driver. An element whose first address is not generic,
    // or that has no address, keeps its kind and addresses.
    page.ZbindGenericControls(driver);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(elements[i]->controlKind, cases[i].expectedKind) << cases[i].what;
        for (size_t p = 0; p < cases[i].expectedDrivers.size(); ++p)
            EXPECT_EQ(zdriverOf(*elements[i], static_cast<int>(p)), cases[i].expectedDrivers[p]) << cases[i].what;
    }
}

TEST(ControlWalks, RemapControlParameterDevice)
{
    constexpr juce::uint16 oldDevice = 3, newDevice = 9;
    constexpr juce::int64 oldPhysical = 0x1111;
    // The high half has its top bit set: the halves join as unsigned words.
    constexpr juce::uint32 low = 0xFFFFFFFEu, high = 0x80000001u;
    // The expected joined value puts high in the top 32 bits and low in the bottom, so 0x80000001
    // and 0xFFFFFFFE give 0x80000001FFFFFFFE, a negative int64.
    constexpr auto newPhysical = static_cast<juce::int64>(0x80000001FFFFFFFEull);
    struct Case
    {
        const char* what;
        int kind;
        int dspType;
        bool moves;
    } cases[] = {
        {"main family on a kind 1 element", 1, ZDSPKorvelParameterID::mainFamily, true},
        {"third family on a kind 1 element", 1, ZDSPKorvelParameterID::thirdFamily, true},
        {"earlier family stays", 1, ZDSPKorvelParameterID::earlierFamily, false},
        {"element of another kind stays", 5, ZDSPKorvelParameterID::mainFamily, false},
    };
    zregisterProjectTestRows();
    ZTestPanelPage page;
    std::vector<ZTestControlElement*> elements;
    for (const auto& c : cases)
    {
        auto* element = zaddElement(page, c.kind, 0, 0);
        // Every address of the element is looked at, not only the first; a generic one is passed over.
        element->parameters.push_back(zgenericAddress(2000001));
        element->parameters.push_back(zkorvelAddress(c.dspType, oldDevice, oldPhysical));
        element->parameters.push_back(zkorvelAddress(c.dspType, oldDevice, oldPhysical));
        elements.push_back(element);
    }

    // Per the rows, only kind 1 elements move, and only their main-family and third-family
    // addresses. Earlier-family addresses and elements of other kinds keep device 3 and physical
    // 0x1111.
    page.ZremapControlParameterDevice(newDevice, low, high);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // The generic address at index 0 is passed over and keeps device id 0.
        EXPECT_EQ(elements[i]->ZgetBoundParameter(0)->ZgetDeviceID(), 0) << cases[i].what;
        for (int p : {1, 2})
        {
            const auto* address = elements[i]->ZgetBoundParameter(p);
            EXPECT_EQ(address->ZgetDeviceID(), cases[i].moves ? newDevice : oldDevice) << cases[i].what;
            EXPECT_EQ(address->ZgetPhysicalDeviceID(), cases[i].moves ? newPhysical : oldPhysical) << cases[i].what;
        }
    }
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
    // Even with a child on -1, the id -1 is reported free; 3 and 5 are taken, and the unused 4 is
    // free.
    EXPECT_TRUE(project.ZisCANBusIDFree(-1));
}
} // namespace
