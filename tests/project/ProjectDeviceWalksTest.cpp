/*
 * Checks how ZProjectContainer walks its device children in child order. The walks build the
 * bill-of-materials list with its line numbers, gather third-party control tables and preset
 * values only from DSP devices, and find and clear the device holding the controller role. Each
 * test builds a fresh project through the factory and adds devices made by zmakeTestDevice. It
 * then reads what the walk returned or what the test devices recorded.
 */
#include "ProjectDeviceTestSupport.h"
#include "ProjectTestSupport.h"

#include "project/ZProjectContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace ProjectDeviceTestIDs;

// Registers the device rows first, which is harmless to repeat, then builds id 130001. The
// dynamic_cast gives null if the factory's object for that id is not a ZProjectContainer.
std::unique_ptr<ZProjectContainer> makeProject()
{
    zregisterProjectDeviceTestRows();
    return std::unique_ptr<ZProjectContainer>(
        dynamic_cast<ZProjectContainer*>(ZBaseObject::ZcreateObject(130001, nullptr)));
}
} // namespace

TEST(ProjectDeviceWalks, BillOfMaterialsNumbersOnInChildOrder)
{
    auto project = makeProject();
    project->ZaddChild(zmakeTestDevice<ZTestDevice>(device, 1, "Amplifier"));
    // Two system components are interleaved with the other devices so the shared sub-line counter
    // can be seen across them.
    project->ZaddChild(zmakeTestDevice<ZTestSystemComponent>(systemComponent, 2, "Speaker"));
    project->ZaddChild(zmakeTestDevice<ZTestDSPDevice>(dspDevice, 3, "Processor"));
    project->ZaddChild(zmakeTestDevice<ZTestSystemComponent>(systemComponent, 4, "Wall plate"));

    juce::Array<ZBOMItem*> list;
    project->ZfillProjectBOMList(list);
    // Each of the four children gives one item, whatever its kind.
    ASSERT_EQ(list.size(), 4);
    const std::pair<const char*, int> expected[] = {{"Amplifier", 1}, {"Speaker", 2}, {"Processor", 3}, {"Wall plate", 4}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(ZBOMItem::ztextOf(list[i]->name), expected[i].first);
        // First line numbers run 1, 2, 3, 4 across all device kinds in the order the children were
        // added.
        EXPECT_EQ(list[i]->firstLineNumber, expected[i].second);
    }
    // The sub-line counter is shared too: the second system item continues from the first.
    EXPECT_EQ(list[1]->secondLineNumber, 1);
    EXPECT_EQ(list[3]->secondLineNumber, 2);
    // The test deletes the items itself, so the caller owns what ZfillProjectBOMList adds to the
    // list.
    for (auto* item : list)
        delete item;
}

TEST(ProjectDeviceWalks, ThirdPartyTablesAndPresetValuesComeFromDSPDevices)
{
    auto project = makeProject();
    auto* first = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 1, "First");
    auto* withoutDSP = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 2, "Console");
    // A DSP device whose dsp flag is off must be skipped, which its empty calls list confirms
    // below.
    withoutDSP->dsp = false;
    auto* plain = zmakeTestDevice<ZTestDevice>(device, 3, "Plain");
    // Plain has the dsp flag set but is not of a DSP device class, so it must contribute nothing
    // either.
    plain->dsp = true; // a DSP but not a DSP device
    auto* quenta = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, 4, "Quenta");
    for (auto* child : std::initializer_list<ZBaseObject*>{first, withoutDSP, plain, quenta})
        project->ZaddChild(child);

    juce::Array<ZThirdPartyControlEntry*> table;
    project->ZcollectProjectThirdPartyControls(table);
    // The expected size of two matches the two qualifying devices, First and Quenta.
    EXPECT_EQ(table.size(), 2);
    EXPECT_TRUE(first->calls.contains("table from 0"));
    // The counter is handed on: First starts at 0 and Quenta at 1, after the single entry First
    // added.
    EXPECT_TRUE(quenta->calls.contains("table from 1")); // in child order, into one table
    EXPECT_TRUE(withoutDSP->calls.isEmpty());

    juce::Array<ZModuleValue*> values;
    // The preset number 7 reaches each qualifying device unchanged, and each records it as "values
    // 7".
    project->ZcollectProjectPresetValues(values, 7);
    EXPECT_EQ(values.size(), 2);
    EXPECT_TRUE(first->calls.contains("values 7"));
    EXPECT_TRUE(quenta->calls.contains("values 7"));
}

TEST(ProjectDeviceWalks, ControllerRoleDevice)
{
    auto project = makeProject();
    // An empty project has no holder of the role.
    EXPECT_EQ(project->ZgetControllerRoleDevice(), nullptr);
    auto* without = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, 1, "Without");
    // Both devices have newDevice turned off before they are added; of the two, only Holder has
    // controllerRole set.
    without->newDevice = false;
    auto* holder = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, 2, "Holder");
    holder->newDevice = false;
    holder->controllerRole = true;
    project->ZaddChild(without);
    // A child without the role is not reported as the holder.
    EXPECT_EQ(project->ZgetControllerRoleDevice(), nullptr);
    project->ZaddChild(holder);
    EXPECT_EQ(project->ZgetControllerRoleDevice(), holder);
    // The role device id is Holder's component id, 2.
    EXPECT_EQ(project->ZgetRoleDeviceID(ZProjectContainer::controllerRole), 2);
    project->ZclearRole(ZProjectContainer::controllerRole);
    // After the role is cleared, the lookup finds no holder, although Holder is still a child.
    EXPECT_EQ(project->ZgetControllerRoleDevice(), nullptr);
}
