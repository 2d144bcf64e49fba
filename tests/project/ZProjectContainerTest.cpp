/*
 * Checks the project container, the root of a design that owns devices and three sub-containers
 * for presets, schedule and control schematic. The tests cover how scheduler and controller roles
 * are handed to main-family devices as they are added, routing of third-party and device queries
 * by device ID, walks over devices for presets and online operations, the password digest, and the
 * PROJECT element's XML round trip, including older layouts. Devices are test doubles that record
 * the calls they receive, and the definitions they use are built from small XML elements.
 */
#include "ProjectDeviceTestSupport.h"
#include "ProjectTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/devices/ZOstrelDeviceDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "foundation/text/Hashes.h"
#include "project/OutsideControlStopHooks.h"
#include "project/ZControlSchematicContainer.h"
#include "project/ZProject3rdPartyConfigListener.h"
#include "project/ZProjectContainer.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZProjectScheduleComponent.h"
#include "project/ZProjectScheduleContainer.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace ProjectDeviceTestIDs;

// Registers the device test rows before creating object 130001 as a project; each call returns a
// new, independent project.
std::unique_ptr<ZProjectContainer> makeProject()
{
    zregisterProjectDeviceTestRows();
    return std::unique_ptr<ZProjectContainer>(
        dynamic_cast<ZProjectContainer*>(ZBaseObject::ZcreateObject(130001, nullptr)));
}

// A main-family device definition offering the scheduler and controller roles as asked.
std::unique_ptr<ZQuentaDeviceDefinition> quentaDefinition(bool scheduler, bool controller)
{
    // The role flags are written only when asked for, so an absent attribute is what turns a role
    // off.
    juce::XmlElement element("DEVICE");
    element.setAttribute("ID", 610001);
    element.setAttribute("NAME", "Q1");
    if (scheduler)
        element.setAttribute("SCHEDULER", "TRUE");
    if (controller)
        element.setAttribute("CONTROLLER", "TRUE");
    auto definition = std::make_unique<ZQuentaDeviceDefinition>();
    definition->ZloadXML(&element);
    return definition;
}

// The compile type is given as text; TestDefinitionsCarryTheirFlags shows that
// "OSTREL_SITE_MANAGER" reads as compile type 5.
std::unique_ptr<ZOstrelDeviceDefinition> ostrelDefinition(const juce::String& compileType)
{
    juce::XmlElement element("DEVICE");
    element.setAttribute("ID", 620001);
    element.setAttribute("NAME", "O1");
    element.setAttribute("COMPILE_TYPE", compileType);
    auto definition = std::make_unique<ZOstrelDeviceDefinition>();
    definition->ZloadXML(&element);
    return definition;
}

// Serialises the object with its dependents and fails the current test if the write fails.
juce::String saved(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    EXPECT_TRUE(object.ZsaveXML(stream, true, nullptr, nullptr));
    return stream.toString();
}

// Counts each change notification, so tests can check how often listeners were told.
struct RecordingConfigListener : ZProject3rdPartyConfigListener
{
    void ZprojectThirdPartyConfigChanged() override { ++told; }
    int told = 0;
};

// Each test gets a new project, and a definition that offers both roles for the main-family
// devices it adds.
class ZProjectContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = makeProject();
        ASSERT_NE(project, nullptr);
    }

    // Adding the device is the step that hands out roles, so the definition must be set before
    // ZaddChild.
    ZTestQuentaDSPDevice* addQuenta(juce::uint16 id, ZQuentaDeviceDefinition* definition)
    {
        auto* device = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, id, "Q" + juce::String(id));
        device->zsetDefinition(definition);
        project->ZaddChild(device);
        return device;
    }

    std::unique_ptr<ZProjectContainer> project;
    std::unique_ptr<ZQuentaDeviceDefinition> both = quentaDefinition(true, true);
};
} // namespace

TEST(ZProjectContainerDefinitions, TestDefinitionsCarryTheirFlags)
{
    EXPECT_TRUE(quentaDefinition(true, false)->ZisScheduler());
    EXPECT_TRUE(quentaDefinition(false, true)->ZisController());
    EXPECT_EQ(ostrelDefinition("OSTREL_SITE_MANAGER")->ZgetCompileType(), 5);
}

// The default power-on preset is 1000, which later tests show is also the value for "Last Power
// Off Value".
TEST_F(ZProjectContainerTest, ConstructionMakesTheThreeSubContainers)
{
    ASSERT_NE(project->ZgetPresets(), nullptr);
    ASSERT_NE(project->ZgetSchedule(), nullptr);
    ASSERT_NE(project->ZgetControlSchematic(), nullptr);
    EXPECT_EQ(project->ZgetSchedule()->ZgetObjectID(), 130017);
    EXPECT_EQ(project->ZgetControlSchematic()->ZgetObjectID(), 130022);
    EXPECT_EQ(project->ZgetPresets()->ZgetParent(), project.get());
    EXPECT_TRUE(project->ZgetGrowsWithContents());
    EXPECT_TRUE(project->ZisDrawingPage());
    EXPECT_TRUE(project->ZisContainerTypeInMask(1));
    EXPECT_FALSE(project->ZisContainerTypeInMask(2));
    EXPECT_EQ(project->ZgetPowerOnPreset(), 1000);
    EXPECT_EQ(project->ZgetProjectType(), 0);
    // The schedule keeps entry names unique.
    EXPECT_TRUE(project->ZgetSchedule()->ZhasNameRegistry());
}

// Roles go only to the first new device that offers them. Once a device holds a role, later
// devices with the same definition get neither.
TEST_F(ZProjectContainerTest, FirstNewMainFamilyDeviceTakesBothRolesTheSecondNeither)
{
    auto* first = addQuenta(1, both.get());
    auto* second = addQuenta(2, both.get());
    EXPECT_TRUE(first->schedulerRole);
    EXPECT_TRUE(first->controllerRole);
    EXPECT_FALSE(second->schedulerRole);
    EXPECT_FALSE(second->controllerRole);
    EXPECT_EQ(project->ZgetRoleDeviceID(ZProjectContainer::schedulerRole), 1);
    EXPECT_EQ(project->ZgetControllerRoleDevice(), first);
}

// A device gets only the roles its definition offers. A device without a definition gets none.
TEST_F(ZProjectContainerTest, RolesFollowTheDefinitionFlags)
{
    auto schedulerOnly = quentaDefinition(true, false);
    auto* device = addQuenta(1, schedulerOnly.get());
    EXPECT_TRUE(device->schedulerRole);
    EXPECT_FALSE(device->controllerRole);
    auto* withoutDefinition = addQuenta(2, nullptr);
    EXPECT_FALSE(withoutDefinition->schedulerRole);
    EXPECT_FALSE(withoutDefinition->controllerRole);
}

// A site master hosts the schedule, so main-family devices may hold the controller role but not
// the scheduler role.
TEST_F(ZProjectContainerTest, SiteMasterKeepsAndTakesTheSchedulerRole)
{
    // A site master already there: the new device gets the controller role only.
    auto* master = zmakeTestDevice<ZTestDevice>(device, 1, "Master");
    master->kind = ZDesignedDeviceKind::ostrelSiteMaster;
    project->ZaddChild(master);
    EXPECT_TRUE(project->ZhasOtherScheduleHost());
    auto* quenta = addQuenta(2, both.get());
    EXPECT_FALSE(quenta->schedulerRole);
    EXPECT_TRUE(quenta->controllerRole);

    // A site master added later takes the scheduler role from every main-family device.
    auto other = makeProject();
    auto* early = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, 1, "Early");
    early->zsetDefinition(both.get());
    other->ZaddChild(early);
    ASSERT_TRUE(early->schedulerRole);
    auto* lateMaster = zmakeTestDevice<ZTestDevice>(device, 2, "Master");
    lateMaster->kind = ZDesignedDeviceKind::ostrelSiteMaster;
    other->ZaddChild(lateMaster);
    // Adding the master removes the scheduler role from the device that already held it, and
    // leaves its controller role in place.
    EXPECT_FALSE(early->schedulerRole);
    EXPECT_TRUE(early->controllerRole);
    EXPECT_FALSE(other->ZhasRoleDevice(ZProjectContainer::schedulerRole));
}

// Whether a console hosts the schedule is checked when asked, not stored when the console is
// added, so changing its definition afterwards changes the answer.
TEST_F(ZProjectContainerTest, ConsoleWithSiteManagerCompileHostsTheSchedule)
{
    auto siteManager = ostrelDefinition("OSTREL_SITE_MANAGER");
    auto plain = ostrelDefinition("OSTREL_DSP");
    auto* console = zmakeTestDevice<ZTestDevice>(device, 1, "Console");
    console->kind = ZDesignedDeviceKind::palimar;
    console->zsetDefinition(plain.get());
    project->ZaddChild(console);
    EXPECT_FALSE(project->ZhasOtherScheduleHost());
    console->zsetDefinition(siteManager.get());
    EXPECT_TRUE(project->ZhasOtherScheduleHost());
    EXPECT_FALSE(addQuenta(2, both.get())->schedulerRole);
}

// A device that is not new keeps the roles it was read with and is given no others, so its
// scheduler role stays off.
TEST_F(ZProjectContainerTest, DeviceReadFromAFileKeepsItsRoles)
{
    auto* read = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, 1, "Read");
    read->zsetDefinition(both.get());
    read->newDevice = false;
    read->controllerRole = true;
    project->ZaddChild(read);
    EXPECT_FALSE(read->schedulerRole);
    EXPECT_TRUE(read->controllerRole);
}

// The control device is unlinked from the main-family device before the removal is recorded for
// undo. Undo then returns the same object.
TEST_F(ZProjectContainerTest, RemovedControlDeviceIsUnlinkedBeforeTheRemovalIsRecorded)
{
    auto* quenta = addQuenta(1, both.get());
    auto* control = zmakeTestDevice<ZTestControlDevice>(controlDevice, 2, "Wall");
    project->ZaddChild(control);
    quenta->linked.add(control);
    // Clearing the buffer first leaves the removal as the only step for ZperformUndoAction to
    // undo.
    project->ZclearUndoBuffer();

    project->ZpushUndoStart();
    project->ZremoveChild(control);
    EXPECT_TRUE(quenta->calls.contains("unlink 2"));
    EXPECT_TRUE(quenta->linked.isEmpty());
    // The removal is recorded: the device is held for undo and comes back.
    EXPECT_EQ(project->ZgetChild(2), nullptr);
    project->ZperformUndoAction();
    EXPECT_EQ(project->ZgetChild(2), control);
}

TEST_F(ZProjectContainerTest, RoutedRequestsReachTheDeviceWithThatIdAndTellListenersOnlyOnSuccess)
{
    auto* plain = zmakeTestDevice<ZTestDevice>(device, 3, "No DSP");
    project->ZaddChild(plain);
    auto* dsp = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 4, "DSP");
    project->ZaddChild(dsp);
    RecordingConfigListener listener;
    project->ZaddThirdPartyConfigListener(&listener);
    // The listener is registered twice, yet the counts below rise by one per change, so a repeated
    // registration is held only once.
    project->ZaddThirdPartyConfigListener(&listener);

    // Asked through a design object inside the device, the request ends at the project.
    ZComponent* asker = project.get();
    // A successful add notifies the listeners.
    EXPECT_TRUE(asker->ZaddThirdPartyControlEntry(1, 4, 5, "Level"));
    EXPECT_EQ(listener.told, 1);
    // After "Level" is taken, a key query for it on device 4 fails, while a free name such as
    // "Gain" succeeds.
    EXPECT_FALSE(asker->ZdeviceQueryByKey(4, "Level"));
    EXPECT_TRUE(asker->ZdeviceQueryByKey(4, "Gain"));
    EXPECT_EQ(asker->ZdeviceQuery(4), 1);

    struct Refusal
    {
        int deviceID;
        int moduleID;
        const char* name;
    };
    // Each refusal leaves the listener count unchanged.
    const Refusal refusals[] = {{9, 5, "Other"},  // no such device
                                {3, 5, "Other"},  // a device without a DSP
                                {4, 6, "Other"},  // no such module
                                {4, 5, "Level"}}; // name taken
    for (const auto& refusal : refusals)
        EXPECT_FALSE(asker->ZaddThirdPartyControlEntry(1, refusal.deviceID, refusal.moduleID, refusal.name))
            << refusal.deviceID << " " << refusal.name;
    EXPECT_EQ(listener.told, 1);
    EXPECT_EQ(asker->ZdeviceQuery(9), 0);
    EXPECT_FALSE(asker->ZdeviceQueryByKey(9, "Free"));

    // A removal notifies only when it succeeds.
    EXPECT_FALSE(asker->ZremoveThirdPartyControlEntry(-1, 9, 0));
    EXPECT_EQ(listener.told, 1);
    EXPECT_TRUE(asker->ZremoveThirdPartyControlEntry(-1, 4, 0));
    EXPECT_EQ(listener.told, 2);

    // Once the listener is removed, even a direct notification no longer reaches it.
    project->ZremoveThirdPartyConfigListener(&listener);
    project->ZnotifyThirdPartyConfigChanged();
    EXPECT_EQ(listener.told, 2);
}

// Only devices with a configured address are compared. A match fills the message with the device's
// name, and no match leaves the message empty.
TEST_F(ZProjectContainerTest, ConfiguredAddressIsAskedOfDevicesThatHaveOne)
{
    auto* first = zmakeTestDevice<ZTestDevice>(device, 1, "First");
    first->configIP = "10.0.0.5";
    auto* second = zmakeTestDevice<ZTestDevice>(device, 2, "Second");
    second->configIP = "10.0.0.6";
    project->ZaddChild(first);
    project->ZaddChild(second);
    juce::String message;
    EXPECT_TRUE(project->ZaskAnyDevice("10.0.0.6", message));
    EXPECT_EQ(message, "used by Second");
    message = {};
    EXPECT_FALSE(project->ZaskAnyDevice("10.0.0.7", message));
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(ZProjectContainerTest, PowerOnPresetPropertyAndPresetListener)
{
    auto* presets = project->ZgetPresets();
    ASSERT_TRUE(presets->ZaddProjectPresetData(3, "Day", true));
    ASSERT_TRUE(presets->ZaddProjectPresetData(0, "Night", true));

    ZObjectPropertyTable table;
    // Only a project of type 1 offers the row.
    ASSERT_TRUE(project->ZgetObjectProperties(table, true, true));
    // With project type 0, row 113 is absent from the table.
    EXPECT_FALSE(table.ZhasValue(113));
    project->ZsetProjectType(1);
    table.ZclearAll();
    ASSERT_TRUE(project->ZgetObjectProperties(table, true, true));
    EXPECT_EQ(table.ZgetProperty(113).ZgetValue().toString(), "Last Power Off Value");
    EXPECT_EQ(table.ZgetProperty(113).ZgetChoiceTexts(), juce::StringArray({"Last Power Off Value", "Day", "Night"}));
    // The preset choices have values one above their preset IDs (Day 3 gives 4, Night 0 gives 1),
    // listed after the entry for the last power-off value.
    EXPECT_EQ(table.ZgetProperty(113).ZgetChoiceValues(), juce::Array<int>({201, 4, 1}));

    struct Case
    {
        const char* text;
        int expected;
        bool taken;
    };
    // A choice equal to the current one is not taken and does not mark the project. Text that
    // matches no preset falls back to 1000 and counts as taken.
    const Case cases[] = {{"Day", 3, true},
                          {"Day", 3, false}, // unchanged
                          {"Last Power Off Value", 1000, true},
                          {"Night", 0, true},
                          {"No such preset", 1000, true}};
    for (const auto& testCase : cases)
    {
        project->ZmarkChangedDown(false);
        table.ZclearAll();
        table.ZsetProperty(113, false, testCase.text);
        EXPECT_EQ(project->ZsetObjectProperty(113, table), testCase.taken) << testCase.text;
        EXPECT_EQ(project->ZgetPowerOnPreset(), testCase.expected) << testCase.text;
        EXPECT_EQ(project->ZisChanged(), testCase.taken) << testCase.text;
    }
    table.ZclearAll();
    // Only row 113 can be set this way; any other ID is refused.
    table.ZsetProperty(114, false, "Day");
    EXPECT_FALSE(project->ZsetObjectProperty(114, table));

    // Deleting the power-on preset resets it when the presets tell their listeners.
    table.ZclearAll();
    table.ZsetProperty(113, false, "Day");
    ASSERT_TRUE(project->ZsetObjectProperty(113, table));
    // Removing a preset other than the power-on one leaves the power-on value at 3; removing
    // preset 3 resets it to 1000.
    ASSERT_TRUE(presets->ZremoveProjectPresetData(0));
    EXPECT_EQ(project->ZgetPowerOnPreset(), 3);
    ASSERT_TRUE(presets->ZremoveProjectPresetData(3));
    EXPECT_EQ(project->ZgetPowerOnPreset(), 1000);
}

// Runs every text field through the same check: the first set marks the project changed, and
// setting the same text again does not.
TEST_F(ZProjectContainerTest, TextSettersMarkTheProjectChangedOnlyWhenTheTextDiffers)
{
    using Setter = void (ZProjectContainer::*)(const juce::String&);
    using Getter = const juce::String& (ZProjectContainer::*)() const;
    const std::pair<Setter, Getter> fields[] = {
        {&ZProjectContainer::ZsetCompanyName, &ZProjectContainer::ZgetCompanyName},
        {&ZProjectContainer::ZsetCompanyAddress, &ZProjectContainer::ZgetCompanyAddress},
        {&ZProjectContainer::ZsetAuthor, &ZProjectContainer::ZgetAuthor},
        {&ZProjectContainer::ZsetDescription, &ZProjectContainer::ZgetDescription},
        {&ZProjectContainer::ZsetNote, &ZProjectContainer::ZgetNote}};
    for (const auto& [set, get] : fields)
    {
        project->ZmarkChangedDown(false);
        ((*project).*set)("Text");
        EXPECT_EQ(((*project).*get)(), "Text");
        EXPECT_TRUE(project->ZisChanged());
        project->ZmarkChangedDown(false);
        ((*project).*set)("Text");
        EXPECT_FALSE(project->ZisChanged());
    }
}

// The key stores the 64-bit string hash of the password as text. An empty password gives an empty
// digest, and while no key is set, every password is accepted.
TEST_F(ZProjectContainerTest, KeyHoldsThePasswordDigestOnly)
{
    const auto digest = ZProjectContainer::zdigestOfPassword("s3cret");
    EXPECT_EQ(digest, juce::String(zhashText64("s3cret")));
    EXPECT_EQ(digest, juce::String(juce::String("s3cret").hashCode64())); // the framework's string hash
    EXPECT_TRUE(ZProjectContainer::zdigestOfPassword({}).isEmpty());
    EXPECT_TRUE(project->ZcheckPassword("anything"));
    project->ZmarkChangedDown(false);
    project->ZsetKey(digest);
    EXPECT_TRUE(project->ZisChanged());
    EXPECT_TRUE(project->ZcheckPassword("s3cret"));
    // The check is case-sensitive, because the hash of "S3cret" differs from the stored digest.
    EXPECT_FALSE(project->ZcheckPassword("S3cret"));
    // Only the digest is written to XML, never the password itself.
    EXPECT_FALSE(saved(*project).contains("s3cret"));
}

// Module and parameter queries reach DSP devices only. A console without a DSP, a device of the
// Vendral DSP kind, and an unknown ID all answer with empty text.
TEST_F(ZProjectContainerTest, QueriesByDeviceReachDSPDevicesOnly)
{
    auto* dsp = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 1, "DSP");
    project->ZaddChild(dsp);
    auto* console = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 2, "Console");
    console->kind = ZDesignedDeviceKind::palimar;
    console->dsp = false;
    project->ZaddChild(console);
    auto* vendral = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 3, "Vendral");
    vendral->kind = ZDesignedDeviceKind::vendralDSP;
    project->ZaddChild(vendral);

    EXPECT_EQ(project->ZgetDeviceModuleName(1, 7), "Module 7");
    EXPECT_EQ(project->ZgetDeviceParameterName(1, 7, 2), "Param 7.2");
    EXPECT_EQ(project->ZgetDeviceModuleName(2, 7), ""); // a console without a DSP
    EXPECT_EQ(project->ZgetDeviceModuleName(3, 7), ""); // not among the kinds asked
    EXPECT_EQ(project->ZgetDeviceModuleName(9, 7), "");
    console->dsp = true;
    EXPECT_EQ(project->ZgetDeviceModuleName(2, 7), "Module 7");

    double maximum = 1.5, minimum = 1.5;
    int rawMaximum = 7, rawMinimum = 7;
    juce::String unit = "kept";
    // For an unknown device, the output arguments are left exactly as they were passed in.
    project->ZgetDeviceParameterRange(9, 1, 3, maximum, minimum, rawMaximum, rawMinimum, unit);
    EXPECT_EQ(unit, "kept");
    EXPECT_EQ(rawMaximum, 7);
    // These values come from the DSP test double: raw maximum 30, minimum -3.0, unit dB.
    project->ZgetDeviceParameterRange(1, 1, 3, maximum, minimum, rawMaximum, rawMinimum, unit);
    EXPECT_EQ(rawMaximum, 30);
    EXPECT_DOUBLE_EQ(minimum, -3.0);
    EXPECT_EQ(unit, "dB");
}

// Child order is the main-family device first, then Ostrel, Vendral and console, because addQuenta
// adds its device before the loop runs.
TEST_F(ZProjectContainerTest, PresetWalksVisitTheirDeviceKindsAndMarkTheProject)
{
    auto* ostrel = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 1, "Ostrel");
    auto* vendral = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 2, "Vendral");
    vendral->kind = ZDesignedDeviceKind::vendralDSP;
    auto* console = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 3, "Console");
    console->kind = ZDesignedDeviceKind::palimar;
    console->dsp = false;
    auto* quenta = addQuenta(4, nullptr);
    for (auto* device : {ostrel, vendral, console})
        project->ZaddChild(device);
    ostrel->presetAnswer = false;

    // Recall reaches every device here, and the refusal from Ostrel makes the overall result
    // false.
    EXPECT_FALSE(project->ZrecallProjectPreset(true, 3, "Day"));
    for (auto* device : {static_cast<ZTestDSPDevice*>(ostrel), vendral, console, static_cast<ZTestDSPDevice*>(quenta)})
        EXPECT_TRUE(device->calls.contains("recall 3 Day online")) << device->ZgetName();

    project->ZmarkChangedDown(false);
    EXPECT_FALSE(project->ZdeleteProjectPresetInDevices(3)); // the first fails, the rest still run
    EXPECT_TRUE(project->ZisChanged());
    EXPECT_TRUE(quenta->calls.contains("delete 3"));
    // Delete skips the Vendral kind and consoles without a DSP, but still marks the project
    // changed.
    EXPECT_FALSE(vendral->calls.contains("delete 3"));
    EXPECT_FALSE(console->calls.contains("delete 3")); // no DSP
    ostrel->presetAnswer = true;
    EXPECT_TRUE(project->ZcopyProjectPresetInDevices(1, 2));
    EXPECT_TRUE(ostrel->calls.contains("copy 1>2"));

    // A console without a DSP alone still marks the project.
    auto consoleOnly = makeProject();
    auto* lone = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 1, "Console");
    lone->kind = ZDesignedDeviceKind::palimar;
    lone->dsp = false;
    consoleOnly->ZaddChild(lone);
    consoleOnly->ZmarkChangedDown(false);
    // A console without a DSP is not asked to delete, yet its presence is enough to mark the
    // project changed.
    EXPECT_TRUE(consoleOnly->ZdeleteProjectPresetInDevices(1));
    EXPECT_TRUE(consoleOnly->ZisChanged());
    // Without such devices nothing is marked.
    auto empty = makeProject();
    empty->ZaddChild(zmakeTestDevice<ZTestDSPDevice>(dspDevice, 1, "Vendral"));
    dynamic_cast<ZTestDSPDevice*>(empty->ZgetChild(1))->kind = ZDesignedDeviceKind::vendralDSP;
    empty->ZmarkChangedDown(false);
    // A project holding only the Vendral kind reports success for the copy but marks nothing.
    EXPECT_TRUE(empty->ZcopyProjectPresetInDevices(1, 2));
    EXPECT_FALSE(empty->ZisChanged());
}

// Offline devices are never asked.
TEST_F(ZProjectContainerTest, OnlineOperationsAskOnlineDevicesOnly)
{
    auto* online = zmakeTestDevice<ZTestDevice>(device, 1, "Online");
    online->online = true;
    auto* offline = zmakeTestDevice<ZTestDevice>(device, 2, "Offline");
    auto* second = zmakeTestDevice<ZTestDevice>(device, 3, "Second");
    second->online = true;
    for (auto* d : {online, offline, second})
        project->ZaddChild(d);

    EXPECT_TRUE(project->ZunmuteOnlineDanteChannels(0, 0));
    EXPECT_EQ(online->calls, juce::StringArray("unmute"));
    EXPECT_TRUE(offline->calls.isEmpty());
    online->unmuteAnswer = false;
    EXPECT_FALSE(project->ZunmuteOnlineDanteChannels(0, 0));
    // Unmute stops at the first refusal. The second device still holds only the call from the
    // first run, because the second run never reached it.
    EXPECT_EQ(second->calls, juce::StringArray("unmute")); // stopped at the first refusal

    project->ZmarkChangedDown(false);
    EXPECT_TRUE(project->ZrefreshOnlineDevices(false, 0, 0));
    EXPECT_FALSE(project->ZisChanged());
    online->refreshAnswer = false;
    // Refresh asks every online device even after a refusal. With the first argument true, the
    // project ends up marked changed.
    EXPECT_FALSE(project->ZrefreshOnlineDevices(true, 0, 0));
    EXPECT_TRUE(second->calls.contains("refresh")); // every online device is asked
    EXPECT_TRUE(project->ZisChanged());
}

// With no hooks registered, the call still succeeds and zeroes the value. Registered hooks run in
// the order generic, then Lua.
TEST_F(ZProjectContainerTest, StopOutsideDeviceControlRunsTheRegisteredStops)
{
    int value = 5;
    EXPECT_TRUE(project->ZstopOutsideDeviceControl(value)); // nothing registered
    EXPECT_EQ(value, 0);
    juce::StringArray stops;
    zsetGenericProtocolStopHook([&] { stops.add("generic"); });
    zsetLuaDriverStopHook([&] { stops.add("lua"); });
    value = 5;
    EXPECT_TRUE(project->ZstopOutsideDeviceControl(value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(stops, juce::StringArray({"generic", "lua"}));
    // The hooks are global, so they are reset here to keep them from reaching other tests.
    zsetGenericProtocolStopHook(nullptr);
    zsetLuaDriverStopHook(nullptr);
}

// An editor is made only for a child of this project. It shows the project itself, and a foreign
// device gives null and a log line.
TEST_F(ZProjectContainerTest, EditorForChildOnlyForOwnChildren)
{
    auto* own = zmakeTestDevice<ZTestDevice>(device, 1, "Own");
    project->ZaddChild(own);
    std::unique_ptr<ZBaseObject> editor(project->ZcreateObjectEditorForChild(nullptr, own));
    ASSERT_NE(dynamic_cast<ZTestEditor*>(editor.get()), nullptr);
    EXPECT_EQ(dynamic_cast<ZTestEditor*>(editor.get())->shown, project.get());
    ZLogCapture log;
    std::unique_ptr<ZTestDevice> foreign(zmakeTestDevice<ZTestDevice>(device, 2, "Foreign"));
    EXPECT_EQ(project->ZcreateObjectEditorForChild(nullptr, foreign.get()), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZProjectContainer->ZcreateObjectEditorForChild: Child not found!"));
}

TEST_F(ZProjectContainerTest, ChildrenAreDesignedDevicesAndSystemItemsOnly)
{
    const juce::String xml = "<PROJECT DEF_ID=\"130001\">"
                             "<COMPONENT DEF_ID=\"" + juce::String(device) + "\" COMP_ID=\"1\"/>"
                             "<COMPONENT DEF_ID=\"" + juce::String(systemComponent) + "\" COMP_ID=\"2\"/>"
                             "<COMPONENT DEF_ID=\"" + juce::String(controlElement) + "\" COMP_ID=\"3\"/>"
                             "<COMPONENT DEF_ID=\"130017\" COMP_ID=\"4\"/>"
                             "</PROJECT>";
    // Captures the log so messages about refused children stay out of the test output.
    ZLogCapture log;
    ASSERT_TRUE(project->ZloadXML(*juce::parseXML(xml)));
    // Only the device and the system component are kept; the control element and the object with
    // the schedule's ID are not taken as children.
    EXPECT_EQ(project->ZgetNumChildren(), 2);
    EXPECT_NE(project->ZgetChild(1), nullptr);
    EXPECT_NE(project->ZgetChild(2), nullptr);
}

// --- the PROJECT element -----------------------------------------------------------------------

TEST_F(ZProjectContainerTest, ElementWritesItsAttributesInOrderAndUnderTheirConditions)
{
    // A bare project writes its DEF_ID first and always writes PROJECT_TYPE. The other attributes
    // are left out while empty or at their defaults, and the sub-containers close the element.
    auto plain = saved(*project);
    EXPECT_TRUE(plain.startsWith("\n<PROJECT DEF_ID=\"130001\""));
    EXPECT_FALSE(plain.contains("COMPANY_NAME"));
    EXPECT_TRUE(plain.contains(" PROJECT_TYPE=\"0\""));
    for (const char* absent : {"PROJECT_ID", "COMPANY_ADDRESS", "AUTHOR", " DESC=", "NOTE", "KEY", "POWERON_PRESET"})
        EXPECT_FALSE(plain.contains(absent)) << absent;
    EXPECT_TRUE(plain.endsWith("\n</CTL_SCHEMATIC>\n</PROJECT>"));

    ASSERT_TRUE(project->ZgetPresets()->ZaddProjectPresetData(3, "Day", true));
    project->ZsetProjectType(1);
    project->ZsetCompanyName("Vale & Co");
    project->ZsetCompanyAddress("1 \"Quay\" Street");
    project->ZsetAuthor("R. Vale");
    project->ZsetDescription("Hall <main>");
    project->ZsetNote("note");
    project->ZsetKey("-42");
    ZObjectPropertyTable table;
    table.ZsetProperty(113, false, "Day");
    ASSERT_TRUE(project->ZsetObjectProperty(113, table));
    // Generates a numeric project ID; the check below needs it only to be above that bound.
    project->ZgenerateProjectID();
    const auto id = project->ZgetProjectID();
    EXPECT_GT(id.getLargeIntValue(), 1700000000000LL);

    const auto full = saved(*project);
    // Attributes appear in this fixed order, with the ampersand, quotes and angle brackets
    // escaped.
    const juce::String expected = " COMPANY_NAME=\"Vale &amp; Co\" PROJECT_TYPE=\"1\" PROJECT_ID=\"" + id +
                                  "\" COMPANY_ADDRESS=\"1 &quot;Quay&quot; Street\" AUTHOR=\"R. Vale\" DESC=\"Hall "
                                  "&lt;main&gt;\" NOTE=\"note\" KEY=\"-42\" POWERON_PRESET=\"3\">";
    EXPECT_TRUE(full.contains(expected)) << full;
    // Presets, then schedule, then control schematic, after the children.
    const int presetsAt = full.indexOf("\n<PROJECT_PRESET_LIST");
    const int scheduleAt = full.indexOf("\n<SCHEDULER");
    const int schematicAt = full.indexOf("\n<CTL_SCHEMATIC");
    EXPECT_LT(0, presetsAt);
    EXPECT_LT(presetsAt, scheduleAt);
    EXPECT_LT(scheduleAt, schematicAt);

    // Reading the full text back restores every field and leaves the new project unchanged.
    auto read = makeProject();
    ASSERT_TRUE(read->ZloadXML(*juce::parseXML(full)));
    EXPECT_EQ(read->ZgetCompanyName(), "Vale & Co");
    EXPECT_EQ(read->ZgetCompanyAddress(), "1 \"Quay\" Street");
    EXPECT_EQ(read->ZgetDescription(), "Hall <main>");
    EXPECT_EQ(read->ZgetKey(), "-42");
    EXPECT_EQ(read->ZgetPowerOnPreset(), 3);
    EXPECT_EQ(read->ZgetProjectType(), 1);
    EXPECT_EQ(read->ZgetProjectID(), id);
    EXPECT_FALSE(read->ZisChanged());
}

// Loading resets fields that the element does not carry, so stale values from before the load do
// not survive.
TEST_F(ZProjectContainerTest, AbsentAttributesReadAsTheirDefaults)
{
    project->ZsetCompanyName("stale");
    ASSERT_TRUE(project->ZloadXML(*juce::parseXML("<PROJECT DEF_ID=\"130001\"/>")));
    EXPECT_EQ(project->ZgetProjectType(), 0);
    EXPECT_EQ(project->ZgetPowerOnPreset(), 1000);
    EXPECT_TRUE(project->ZgetCompanyName().isEmpty());
}

// Devices, presets, a schedule entry and schematic contents must all survive a save, read and save
// unchanged, and reading must not mark anything as changed.
TEST_F(ZProjectContainerTest, SaveReadSaveOfAFullProjectGivesIdenticalXML)
{
    auto* quenta = addQuenta(0, both.get());
    auto* dsp = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 0, "Ostrel");
    project->ZaddChild(dsp);
    project->ZaddChild(zmakeTestDevice<ZTestSystemComponent>(systemComponent, 0, "Speaker"));
    ASSERT_TRUE(quenta->schedulerRole);
    ASSERT_TRUE(project->ZgetPresets()->ZaddProjectPresetData(3, "Day", true));
    ASSERT_TRUE(project->ZgetPresets()->ZaddProjectPresetData(0, "Night", false));
    auto* entry = dynamic_cast<ZProjectScheduleComponent*>(ZBaseObject::ZcreateObject(78103, project->ZgetSchedule()));
    ASSERT_NE(entry, nullptr);
    entry->ZsetName("Morning");
    entry->ZsetPreset(3);
    entry->ZsetDateTime(1767254400000);
    entry->ZsetType(2);
    project->ZgetSchedule()->ZaddChild(entry);
    // The installed-driver list includes a repeated ID, and the round trip must still give
    // identical text.
    project->ZgetControlSchematic()->ZsetInstalledDrivers({3, 7, 3});
    project->ZgetControlSchematic()->ZaddChild(zmakeTestChild(0, "Gate"));
    project->ZsetCompanyName("Vale");
    project->ZsetProjectType(1);

    const auto first = saved(*project);
    auto read = makeProject();
    ASSERT_TRUE(read->ZloadXML(*juce::parseXML(first)));
    EXPECT_EQ(saved(*read), first);
    EXPECT_FALSE(read->ZisChanged());
    EXPECT_FALSE(read->ZgetSchedule()->ZisChanged());
    // Devices read back keep their roles, and were asked to resolve their links once.
    auto* readQuenta = dynamic_cast<ZTestQuentaDSPDevice*>(read->ZgetChild(quenta->ZgetCompID()));
    ASSERT_NE(readQuenta, nullptr);
    EXPECT_TRUE(readQuenta->schedulerRole);
    // Each device read back is asked once to resolve its links.
    EXPECT_EQ(readQuenta->resolved, 1);
    EXPECT_EQ(read->ZgetPresets()->ZgetPresetChoiceTexts(), juce::StringArray({"Last Power Off Value", "Day", "Night"}));
}

// An older file with presets placed directly under PROJECT and several SCHEDULER elements is still
// read.
TEST_F(ZProjectContainerTest, OlderPresetLayoutAndRepeatedSchedulers)
{
    const juce::String older = "<PROJECT DEF_ID=\"130001\">"
                               "<PROJECT_PRESET ID=\"2\" NAME=\"Old\" NOMUTE=\"TRUE\"/>"
                               "<PROJECT_PRESET ID=\"4\" NAME=\"Older\"/>"
                               "<SCHEDULER><SCHEDULE_OBJECT DEF_ID=\"78103\" NAME=\"First\"/></SCHEDULER>"
                               "<SCHEDULER><SCHEDULE_OBJECT DEF_ID=\"78103\" NAME=\"Second\"/>"
                               "<SCHEDULE_OBJECT DEF_ID=\"114001\" NAME=\"Third\"/></SCHEDULER>"
                               "</PROJECT>";
    ASSERT_TRUE(project->ZloadXML(*juce::parseXML(older)));
    EXPECT_EQ(project->ZgetPresets()->ZgetPresetChoiceTexts(), juce::StringArray({"Last Power Off Value", "Old", "Older"}));
    EXPECT_EQ(project->ZgetPresets()->ZgetPresetName(4), "Older");
    juce::Array<ZProjectScheduleComponent*> entries;
    // Only the entries of the last SCHEDULER element remain, Second and Third, sorted.
    project->ZgetSchedule()->ZgetSortedSchedules(entries, true);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->ZgetName(), "Second");
    EXPECT_EQ(entries[1]->ZgetName(), "Third");

    // With a list present, presets directly under the project are not read.
    auto both = makeProject();
    ASSERT_TRUE(both->ZloadXML(*juce::parseXML("<PROJECT DEF_ID=\"130001\">"
                                               "<PROJECT_PRESET ID=\"2\" NAME=\"Old\"/>"
                                               "<PROJECT_PRESET_LIST><PROJECT_PRESET DEF_ID=\"78101\" ID=\"5\" "
                                               "NAME=\"New\"/></PROJECT_PRESET_LIST></PROJECT>")));
    EXPECT_EQ(both->ZgetPresets()->ZgetNumChildren(), 1);
    EXPECT_EQ(both->ZgetPresets()->ZgetPresetName(5), "New");
}

// Clearing the changed flag from the project reaches all three sub-containers as well.
TEST_F(ZProjectContainerTest, ClearingTheChangedFlagReachesTheSubContainers)
{
    project->ZgetSchedule()->ZmarkChanged(true);
    project->ZgetControlSchematic()->ZmarkChanged(true);
    project->ZgetPresets()->ZmarkChanged(true);
    project->ZmarkChangedDown(false);
    EXPECT_FALSE(project->ZgetSchedule()->ZisChanged());
    EXPECT_FALSE(project->ZgetControlSchematic()->ZisChanged());
    EXPECT_FALSE(project->ZgetPresets()->ZisChanged());
    EXPECT_FALSE(project->ZisChanged());
}
