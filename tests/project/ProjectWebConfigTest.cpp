/*
 * Checks the web config file that ZProjectContainer::ZgenerateProjectWebConfigFile writes. The
 * file is an XML document with a PROJECT element named after the project and one DEVICE line per
 * qualifying DSP device in child order, with the attribute text escaped. When the data folder is
 * unset, the call fails and logs a message. Each test runs in a ZFreshSettingsTest fixture and
 * reads project.conf back from the fixture's temp folder.
 */
#include "ProjectDeviceTestSupport.h"

#include "project/ZProjectContainer.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace ProjectDeviceTestIDs;

// Same construction as in the walks tests, plus the name that the PROJECT element carries.
std::unique_ptr<ZProjectContainer> makeProject(const juce::String& name)
{
    zregisterProjectDeviceTestRows();
    std::unique_ptr<ZProjectContainer> project(
        dynamic_cast<ZProjectContainer*>(ZBaseObject::ZcreateObject(130001, nullptr)));
    project->ZsetName(name);
    return project;
}

class ProjectWebConfigTest : public ZFreshSettingsTest
{
protected:
    // Reads the whole file from the fixture's temp folder, where the generator is expected to
    // write project.conf.
    juce::String written() const { return temp.zgetChild("project.conf").loadFileAsString(); }
};
} // namespace

TEST_F(ProjectWebConfigTest, ProjectWithoutDSPDevices)
{
    auto project = makeProject("Hall");
    project->ZaddChild(zmakeTestDevice<ZTestDevice>(device, 1, "Plain"));
    ASSERT_TRUE(project->ZgenerateProjectWebConfigFile());
    // A project whose only child is a plain device gives an empty PROJECT element.
    EXPECT_EQ(written(), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n<PROJECT NAME=\"Hall\">\n"
                         "</PROJECT>\n</KORVEL>\n");
    // No temp_project.conf is left behind after a successful write.
    EXPECT_FALSE(temp.zgetChild("temp_project.conf").exists());
}

TEST_F(ProjectWebConfigTest, ProjectWithDSPDevicesInChildOrder)
{
    auto project = makeProject("Hall");
    auto* mapped = zmakeTestDevice<ZTestQuentaDSPDevice>(quentaDSPDevice, 1, "Mapped");
    // The mapped id is expected back as 0x followed by twelve uppercase hex digits.
    mapped->mappedID = 0x0A1B2C3D4E5FLL;
    project->ZaddChild(mapped);
    project->ZaddChild(zmakeTestDevice<ZTestDevice>(device, 2, "Plain"));
    auto* withoutDSP = zmakeTestDevice<ZTestDSPDevice>(dspDevice, 3, "Console");
    withoutDSP->dsp = false;
    project->ZaddChild(withoutDSP);
    project->ZaddChild(zmakeTestDevice<ZTestDSPDevice>(dspDevice, 4, "Unmapped"));
    ASSERT_TRUE(project->ZgenerateProjectWebConfigFile());
    // Only Mapped and Unmapped give DEVICE lines, Mapped first as added: Plain is no DSP device
    // and Console has dsp turned off. Unmapped prints with all twelve digits zero.
    EXPECT_EQ(written(), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n<PROJECT NAME=\"Hall\">\n"
                         "    <DEVICE ID=\"0x0A1B2C3D4E5F\"></DEVICE>\n"
                         "    <DEVICE ID=\"0x000000000000\"></DEVICE>\n"
                         "</PROJECT>\n</KORVEL>\n");
}

TEST_F(ProjectWebConfigTest, ProjectNameIsEscaped)
{
    auto project = makeProject("Hall \"A\" & <B>");
    ASSERT_TRUE(project->ZgenerateProjectWebConfigFile());
    // Quotes, the ampersand and the angle brackets in the name become entities, and the whole
    // output must still parse as XML.
    EXPECT_TRUE(written().contains("<PROJECT NAME=\"Hall &quot;A&quot; &amp; &lt;B&gt;\">\n"));
    EXPECT_NE(juce::parseXML(written()), nullptr);
}

TEST_F(ProjectWebConfigTest, FileThatCannotBeMadeIsLogged)
{
    auto project = makeProject("Hall");
    ZLogCapture log;
    // With the data folder cleared there is nowhere to create the file, so the call fails and
    // exactly one message is logged.
    zgetSystemSettings().dataFolder = {};
    EXPECT_FALSE(project->ZgenerateProjectWebConfigFile());
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZProjectContainer::ZgenerateProjectWebConfigFile: Cannot create web config file!"));
}
