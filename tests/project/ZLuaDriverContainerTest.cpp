/*
 * Checks the Lua driver container: writing and reading its driver file, when its setters mark it
 * changed, the editors and control-name list it builds from its Lua pages, how saving binds
 * generic parameters, and the log it leaves when loading fails. A test page double reports generic
 * control names, and extra factory rows, registered once per process, let the container create
 * pages and editors. Timestamps, author and signature are masked out before any file is compared.
 */
#include "ProjectTestSupport.h"

#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "addressing/properties/ZObjectPropertyTable.h"
#include "model/ZObjectFactory.h"
#include "project/ZLuaDriverContainer.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"
#include "support/ZTestControlDoubles.h"

#include <gtest/gtest.h>

namespace
{
// A Lua panel page as the driver container sees it: the names of its generic controls.
class TestLuaPage : public ZTestPanelPage
{
public:
    // Lets the page take COMPONENT children when it is read back from a driver file.
    TestLuaPage() { acceptedChildTags.add("COMPONENT"); }
    // Wraps the base component's XML in a LUA_PANEL element, so a saved driver file carries its
    // pages under that tag. It fails if the base save or the closing tag fails.
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override
    {
        stream << "\n<LUA_PANEL";
        return ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
               stream.writeText("\n</LUA_PANEL>", false, false, nullptr);
    }
    // Reports whatever the test put in genericNames, unsorted and with any repeats.
    void ZcollectGenericParameterNames(juce::StringArray& names) const override { names.addArray(genericNames); }
    juce::StringArray genericNames;
};

// The static local's initializer runs once, so repeated SetUp calls do not add the same factory
// rows twice.
void registerLuaRows()
{
    static const bool registered = []
    {
        zregisterProjectTestRows();
        // Maps object ID 130027 to the test Lua page, so the container can create its pages
        // through the factory.
        zaddObjectFactoryRow({{130027, 130027}}, {"TestLuaPage", zcreateObjectWithoutSource<TestLuaPage>, zNoObjectID});
        // Editors stand in as plain children.
        zaddObjectFactoryRow({{220008, 220008}, {220020, 220021}},
                             {"TestChild", zcreateObjectWithoutSource<TestChild>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}

// Dates, author and the signature derived from them change from run to run.
juce::String normalised(juce::String text)
{
    // Replaces the value of the first occurrence of each listed attribute with #, so that
    // AUTHOR="x" becomes AUTHOR="#". The leading space in the searched text keeps C_DATE from
    // matching inside a longer name such as DOC_DATE. Attributes that are absent are skipped.
    for (const char* attribute : {"M_DATE", "C_DATE", "AUTHOR", "SIGN"})
    {
        const juce::String start = juce::String(" ") + attribute + "=\"";
        const int from = text.indexOf(start);
        if (from < 0)
            continue;
        const int end = text.indexOfChar(from + start.length(), '"');
        text = text.replaceSection(from + start.length(), end - from - start.length(), "#");
    }
    return text;
}

// Derives from the settings fixture, which also supplies the temp folder the tests write files
// into.
class LuaDriverFixture : public ZFreshSettingsTest
{
protected:
    // The base SetUp must run first so the fresh settings are in place before any object is
    // created.
    void SetUp() override
    {
        ZFreshSettingsTest::SetUp();
        registerLuaRows();
        // A failed cast leaves driver null, and the ASSERT below then stops the test before it
        // uses it.
        driver.reset(dynamic_cast<ZLuaDriverContainer*>(ZBaseObject::ZcreateObject(130026, nullptr)));
        ASSERT_NE(driver, nullptr);
    }

    std::unique_ptr<ZLuaDriverContainer> driver;
};
} // namespace

// Round trip: saving clears the change mark, the masked text must match the golden file, and a
// second container that reads the file writes the same masked text again.
TEST_F(LuaDriverFixture, WritesAndReadsItsFile)
{
    driver->ZsetDriverDefinitionID(4500001);
    driver->ZsetDriverName("Projector");
    driver->ZsetDriverDescription("Projector & screen");
    driver->ZsetDriverScript("-- drive it\nreturn 1");
    // The default child is a page named "Page 1". Creating it marks the driver changed, which the
    // check below depends on.
    auto* page = driver->ZcreateDefaultChild();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dynamic_cast<ZNamedComponent*>(page)->ZgetName(), "Page 1");
    EXPECT_TRUE(driver->ZisChanged());

    const auto file = temp.zgetChild("driver.xml");
    ASSERT_TRUE(driver->ZsaveDriverXML(file));
    EXPECT_FALSE(driver->ZisChanged());
    const auto written = normalised(file.loadFileAsString());
    const auto goldenFile = juce::File(ZPROJECT_GOLDEN_DIR).getChildFile("lua_driver.xml");
    // When there is no golden file yet, the masked output is stored as the golden.
    if (!goldenFile.existsAsFile())
        goldenFile.replaceWithText(written, false, false, nullptr);
    EXPECT_EQ(written, goldenFile.loadFileAsString());

    // A new container, so nothing from the first driver's state carries over into the read.
    std::unique_ptr<ZLuaDriverContainer> made(
        dynamic_cast<ZLuaDriverContainer*>(ZBaseObject::ZcreateObject(130026, nullptr)));
    auto& again = *made;
    ASSERT_TRUE(again.ZloadDriverXML(file));
    EXPECT_EQ(again.ZgetDriverDefinitionID(), 4500001);
    EXPECT_EQ(again.ZgetNumChildren(), 1);
    EXPECT_FALSE(again.ZisChanged());
    const auto second = temp.zgetChild("second.xml");
    ASSERT_TRUE(again.ZsaveDriverXML(second));
    EXPECT_EQ(normalised(second.loadFileAsString()), written);
}

// Each setter compares the new text with the current one and marks the driver changed only when
// they differ.
TEST_F(LuaDriverFixture, SettersMarkChangedOnlyForADifferingText)
{
    driver->ZsetDriverScript("print(1)");
    driver->ZmarkChangedDown(false);
    // These three calls give values equal to the current ones, so none of them may set the change
    // mark.
    driver->ZsetDriverScript("print(1)");
    driver->ZsetDriverName(driver->ZgetDriverDefinition().ZgetName());
    driver->ZsetDriverDefinitionID(driver->ZgetDriverDefinitionID());
    EXPECT_FALSE(driver->ZisChanged());
    // The comparison is case-sensitive, so changing only the case counts as a change.
    driver->ZsetDriverScript("PRINT(1)");
    EXPECT_TRUE(driver->ZisChanged());
    EXPECT_EQ(driver->ZgetDriverDefinition().ZgetScript(), "PRINT(1)");
    driver->ZmarkChangedDown(false);
    // Setting the definition ID also sets the protocol ID that the definition reports.
    driver->ZsetDriverDefinitionID(4500002);
    EXPECT_TRUE(driver->ZisChanged());
    EXPECT_EQ(driver->ZgetDriverDefinition().ZgetCtlProtocolID(), 4500002);
}

// Three pages carry the generic names Volume and Input, Volume alone, and none.
TEST_F(LuaDriverFixture, EditorsControlNamesAndBinding)
{
    driver->ZsetDriverDefinitionID(4500003);
    juce::StringArray pageNames[3] = {{"Volume", "Input"}, {"Volume"}, {}};
    juce::Array<TestLuaPage*> pages;
    for (auto& names : pageNames)
    {
        auto* page = new TestLuaPage();
        page->genericNames = names;
        driver->ZaddChild(page);
        pages.add(page);
    }
    int panelType = -1;
    juce::Array<ZBaseObject*> editors;
    // The caller takes ownership of the editors and deletes them below.
    EXPECT_TRUE(driver->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_EQ(panelType, 1);
    EXPECT_EQ(editors.size(), 5);
    for (auto* editor : editors)
        delete editor;

    // The list is built from all pages' generic names, sorted and without repeats, with each name
    // ending in a newline. The three pages give Volume, Input and Volume, which becomes
    // "Input\nVolume\n".
    driver->zupdateUIControlNameList();
    EXPECT_EQ(driver->ZgetUIControlNameList(), "Input\nVolume\n");
    ZObjectPropertyTable table;
    ASSERT_TRUE(driver->ZgetObjectProperties(table, true, true));
    EXPECT_EQ(table.ZgetProperty(203).ZgetValue().toString(), "Input\nVolume\n");
    // The property table carries the name list in row 203 and leaves row 1 without a value.
    EXPECT_FALSE(table.ZhasValue(1));

    auto* element = new ZTestControlElement();
    auto generic = std::make_unique<ZDSPGenericParameterID>();
    bool changed = false;
    generic->ZsetProtocol(77, changed);
    element->parameters.push_back(std::move(generic));
    pages[0]->ZaddChild(element);
    // Saving binds the element on the first page. Its control kind is set to 4, and its generic
    // parameter's protocol, set to 77 above, is replaced with the driver's definition ID.
    ASSERT_TRUE(driver->ZsaveDriverXML(temp.zgetChild("bound.xml")));
    EXPECT_EQ(element->controlKind, 4);
    EXPECT_EQ(dynamic_cast<ZDSPGenericParameterID*>(element->ZgetBoundParameter(0))->ZgetProtocol(), 4500003);
}

// Every malformed or missing file makes the load return false, and the log shows what was not
// found. Only three of the five failures leave a message.
TEST_F(LuaDriverFixture, LoadFailures)
{
    ZLogCapture log;
    EXPECT_FALSE(driver->ZloadDriverXML(temp.zgetChild("missing.xml")));
    EXPECT_FALSE(driver->ZloadDriverXML(temp.zwriteFile("other.xml", "<OTHER><LIBRARY/></OTHER>")));
    EXPECT_FALSE(driver->ZloadDriverXML(temp.zwriteFile("nolib.xml", "<KORVEL/>")));
    EXPECT_FALSE(driver->ZloadDriverXML(temp.zwriteFile("nodef.xml", "<KORVEL><LIBRARY/></KORVEL>")));
    EXPECT_FALSE(driver->ZloadDriverXML(temp.zwriteFile(
        "noui.xml", "<KORVEL><LIBRARY><DRIVER_DEF><DEFINITION ID=\"4500009\" NAME=\"X\"/></DRIVER_DEF></LIBRARY>"
                    "</KORVEL>")));
    EXPECT_EQ(driver->ZgetDriverDefinitionID(), 4500009); // the definition was read before the failure
    // Message text must match exactly, including the name of the missing file.
    const juce::StringArray expected{"ZLuaDriverContainer::ZloadDriverXML: Driver file does not exists :missing.xml",
                                     "ZLuaDriverContainer::ZloadXML: Driver tag not found!",
                                     "ZLuaDriverContainer::ZloadXML: Interface tag not found!"};
    EXPECT_EQ(log.zmessages(), expected);
}
