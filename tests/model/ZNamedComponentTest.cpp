/*
 * Tests a component that adds a name to a sizable component: its XML form, cloning, renaming
 * through the parent container's name registry, the name row of the property sheet and its web,
 * DXF and bill-of-material output. ZreplaceName reserves the new name in the container's registry
 * and then releases the old one, giving the reserved name back if the release fails. The fixture
 * builds a container holding Mixer and Router so the tests can read the registry's set directly.
 * Output tests compare with streams or golden files and check that typed names holding quotes or
 * markup cannot change the structure of what is written.
 */
#include "ModelTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/DXFRecords.h"
#include "localisation/TextTables.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedPromptService.h"

namespace
{
// Wraps one value in a property table and hands it to the object as the sheet would; true means
// the change was taken.
bool setProperty(ZBaseObject& object, int number, const juce::var& value)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(number, false, value);
    return object.ZsetObjectProperty(number, table);
}

// A container with a name registry holding two named children, "Mixer" and "Router".
struct RegistryFixture : ::testing::Test
{
    // Each child is created with the container as its parent and then adopted; the tests expect
    // the registry to hold both names afterwards.
    void SetUp() override
    {
        container = zmakeTestObject<TestContainer>(ModelTestIDs::container);
        for (const char* name : {"Mixer", "Router"})
        {
            auto* child = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named, container.get()).release();
            child->ZsetName(name);
            container->zadoptChild(child);
        }
        mixer = dynamic_cast<ZNamedComponent*>(container->zchild(0));
        router = dynamic_cast<ZNamedComponent*>(container->zchild(1));
    }

    // Builds the std::set that the registry is compared against.
    std::set<juce::String> names(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

    std::unique_ptr<TestContainer> container;
    ZNamedComponent* mixer = nullptr;
    ZNamedComponent* router = nullptr;
};
} // namespace

TEST(ZNamedComponent, FreshComponentIsCalledName)
{
    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    // A new object writes its default sizes, colours and the default name Name.
    EXPECT_EQ(zsaveElement(*named), "\n<COMPONENT DEF_ID=\"7100005\" WIDTH=\"10\" HEIGHT=\"10\" COMP_COLOR=\"black\" "
                                    "BORDER_COLOR=\"darkslategrey\" TEXT_COLOR=\"white\" NAME=\"Name\">\n</COMPONENT>");
    // An empty name is left out of the file rather than written as an empty attribute.
    named->ZsetName("");
    EXPECT_FALSE(zsaveElement(*named).contains("NAME="));
}

TEST(ZNamedComponent, EveryAttributeSetSurvivesSaveAndLoad)
{
    const auto golden = zreadGoldenFile("named_full.xml");
    auto loaded = zloadElement(golden);
    auto* named = dynamic_cast<ZNamedComponent*>(loaded.get());
    ASSERT_NE(named, nullptr);
    // The golden name holds quotes, an ampersand, angle brackets, a newline and an apostrophe, all
    // read back as plain text.
    EXPECT_EQ(named->ZgetName(), "Zone \"A\" & <B>\nLobby's");
    EXPECT_EQ(named->ZgetModelText(), "DSP-8");
    EXPECT_EQ(zsaveElement(*named), golden);

    auto clone = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    named->ZobjectClone(clone.get(), 0);
    EXPECT_EQ(zsaveElement(*clone), golden);

    // A name typed by a user can never break the file.
    auto typed = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    // A name shaped like attribute and element text must come back unchanged after a save and
    // load, so it has to be escaped when written.
    typed->ZsetName("x\" EVIL=\"1\"><INJECTED/>");
    auto reread = zloadElement(zsaveElement(*typed));
    EXPECT_EQ(dynamic_cast<ZNamedComponent*>(reread.get())->ZgetName(), typed->ZgetName());

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s) { return named->ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZNamedComponent, CloneIntoAnotherClassIsRefused)
{
    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    auto sizable = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    named->ZsetBounds(1, 2, 30, 40);
    ZLogCapture log;
    // The sizable part accepts the clone for its own fields; only the named part refuses the
    // target's class and logs it.
    named->ZobjectClone(sizable.get(), 0);
    EXPECT_EQ(sizable->ZgetWidth(), 30); // the sizable part was copied
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZNamedComponent::ZobjectClone: Invalid object type!"));
}

TEST_F(RegistryFixture, RenamingToTheSameNameTouchesNothing)
{
    container->hasNameRegistry = false; // a registry call would now pass unnoticed...
    container->registeredNames.clear();
    container->hasNameRegistry = true; // ...so keep an empty registry that would refuse a release
    // Replacing a name with itself returns true without reserving or releasing anything, so the
    // empty registry stays empty.
    EXPECT_TRUE(mixer->ZreplaceName("Mixer"));
    EXPECT_TRUE(container->registeredNames.empty());
}

TEST_F(RegistryFixture, RenameReservesTheNewNameAndReleasesTheOld)
{
    EXPECT_TRUE(mixer->ZreplaceName("Main Mixer"));
    EXPECT_EQ(mixer->ZgetName(), "Main Mixer");
    EXPECT_EQ(container->registeredNames, names({"Main Mixer", "Router"}));
}

TEST_F(RegistryFixture, ANameInUseIsRefused)
{
    ZLogCapture log;
    // Router is taken, so the name and the registry stay as they were and one line is logged.
    EXPECT_FALSE(mixer->ZreplaceName("Router"));
    EXPECT_EQ(mixer->ZgetName(), "Mixer");
    EXPECT_EQ(container->registeredNames, names({"Mixer", "Router"}));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZNamedComponent::ZreplaceName: Cannot use name :Router in container"));
}

TEST_F(RegistryFixture, ARefusedRenameReleasesTheNameItReserved)
{
    container->registeredNames.erase("Mixer"); // an inconsistent registry: the old name is missing
    ZLogCapture log;
    EXPECT_FALSE(mixer->ZreplaceName("Delay"));
    EXPECT_EQ(mixer->ZgetName(), "Mixer");
    EXPECT_EQ(container->registeredNames, names({"Router"}));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZNamedComponent::ZreplaceName: Cannot release name :Mixer in container"));
    // "Delay" is free again for anyone.
    EXPECT_TRUE(router->ZreplaceName("Delay"));
}

TEST(ZNamedComponent, RenamingNeedsAContainerParent)
{
    auto loose = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    ZLogCapture log;
    // With no parent, and then with a parent that is not a container, the rename fails with the
    // same message and the default name stays.
    EXPECT_FALSE(loose->ZreplaceName("Other"));
    auto parent = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    loose->ZsetParent(parent.get());
    EXPECT_FALSE(loose->ZreplaceName("Other"));
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZNamedComponent::ZreplaceName: Error container is null",
                                                  "ZNamedComponent::ZreplaceName: Error container is null"}));
    EXPECT_EQ(loose->ZgetName(), "Name");
}

TEST(ZNamedComponent, WithoutARegistryTwoComponentsMayShareAName)
{
    // This container is made directly rather than through zmakeTestObject; both renames to the
    // same name are accepted.
    TestContainer plain;
    auto* first = new ZNamedComponent();
    auto* second = new ZNamedComponent();
    plain.zadoptChild(first);
    plain.zadoptChild(second);
    EXPECT_TRUE(first->ZreplaceName("Same"));
    EXPECT_TRUE(second->ZreplaceName("Same"));
}

TEST_F(RegistryFixture, NamePropertyShowsRefusalsToTheUser)
{
    ZScriptedPromptService prompts;
    // One scripted button answer for each of the two warning boxes expected below.
    prompts.zanswerButton(zgetLabelText(79));
    prompts.zanswerButton(zgetLabelText(79));

    // An empty name and a name in use each raise one warning box and are refused.
    EXPECT_FALSE(setProperty(*mixer, 1, ""));
    EXPECT_FALSE(setProperty(*mixer, 1, "Router"));
    EXPECT_FALSE(setProperty(*mixer, 1, "Mixer")); // unchanged: no box
    ASSERT_EQ(prompts.zgetPrompts().size(), 2u);
    EXPECT_EQ(prompts.zgetPrompts()[0].message, zgetMessageText(90));
    EXPECT_EQ(prompts.zgetPrompts()[0].message, "Component name cannot be empty. Please Retry.");
    EXPECT_EQ(prompts.zgetPrompts()[1].message, "Name already used. Please select a different name.");
    for (const auto& prompt : prompts.zgetPrompts())
    {
        EXPECT_EQ(prompt.title, "Warning Detected.");
        EXPECT_EQ(prompt.buttons, juce::StringArray({"Ok", "Cancel"}));
        EXPECT_EQ(prompt.icon, juce::MessageBoxIconType::WarningIcon);
    }
    EXPECT_EQ(mixer->ZgetName(), "Mixer");
    // Refused names leave the component unmarked as changed.
    EXPECT_FALSE(mixer->ZisChanged());

    // An accepted name marks both the component and its container changed.
    EXPECT_TRUE(setProperty(*mixer, 1, "Matrix"));
    EXPECT_EQ(mixer->ZgetName(), "Matrix");
    EXPECT_TRUE(mixer->ZisChanged());
    EXPECT_TRUE(container->ZisChanged());
}

TEST(ZNamedComponent, NameRowFollowsTheSizableRows)
{
    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    named->ZsetName("Gain");
    ZObjectPropertyTable table;
    EXPECT_TRUE(named->ZgetObjectProperties(table, true, true));
    // Row 1 holds the name and is writable; row 3, a sizable row, is still present beside it.
    EXPECT_EQ(table.ZgetProperty(1).ZgetValue().toString(), "Gain");
    EXPECT_FALSE(table.ZgetProperty(1).ZgetFlag());
    EXPECT_TRUE(table.ZhasValue(3));
    named->ZsetEditable(false);
    ZObjectPropertyTable readOnly;
    named->ZgetObjectProperties(readOnly, true, true);
    EXPECT_TRUE(readOnly.ZgetProperty(1).ZgetFlag());
}

TEST(ZNamedComponent, WebPanelLabelIsOneEscapedLine)
{
    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    // A y of 20 comes out as y:50 below, the same as the sizable part writes it.
    named->ZsetBounds(40, 20, 100, 50);
    // The newline in the name is written as a space so the label stays on one line.
    named->ZsetName("Two\nLines");
    juce::MemoryOutputStream page, objects;
    int pageNumber = 0, counter = 0;
    EXPECT_TRUE(named->ZgenerateWebFiles(&page, &objects, nullptr, pageNumber, counter));
    EXPECT_EQ(objects.toString(), "x:40, y:50, width:100, height:50,\nfontSize:15, objColor:\"black\", "
                                  "borderColor:\"darkslategrey\", textColor:\"white\",\nobjLabel:\"Two Lines\",\n");

    // Quote and backslash get a backslash and the angle brackets become \x3C and \x3E, so the name
    // can close neither the string nor the script element.
    named->ZsetName("a\"b\\c</script><script>alert(1)//");
    juce::MemoryOutputStream escaped;
    EXPECT_TRUE(named->ZgenerateWebFiles(&page, &escaped, nullptr, pageNumber, counter));
    EXPECT_TRUE(escaped.toString().endsWith("objLabel:\"a\\\"b\\\\c\\x3C/script\\x3E\\x3Cscript\\x3Ealert(1)//\",\n"));

    // The sizable part failing writes no label.
    juce::MemoryOutputStream nothing;
    // An object id with no catalogue entry makes the sizable part fail, and then the named part
    // writes nothing either.
    named->ZsetObjectID(ModelTestIDs::component);
    EXPECT_FALSE(named->ZgenerateWebFiles(&page, &nothing, nullptr, pageNumber, counter));
    EXPECT_EQ(nothing.getDataSize(), 0u);
}

TEST(ZNamedComponent, DrawsItsNameInAStrip)
{
    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    named->ZsetBounds(10, 20, 100, 50);
    named->ZsetName("Amp");
    ZObjectPropertyTable table;
    // Property 22 sets the font size, here 17.
    table.ZsetProperty(22, false, 17);
    named->ZsetObjectProperty(22, table);

    juce::MemoryOutputStream drawn;
    juce::Point<int> origin(50, 650);
    int handles = 1000;
    // Origin (50, 650) with position (10, 20) puts the box at (60, 630): x is added to the origin
    // and y is subtracted from it.
    EXPECT_TRUE(named->ZwriteDXF(drawn, origin, {400, 600}, handles));

    juce::MemoryOutputStream expected;
    int h = 1000;
    zwriteDXFRoundedRectHatch(expected, h, 60, 630, 100, 50, 5, 0x808080);
    zwriteDXFRoundedRectOutline(expected, h, 60, 630, 100, 50, 5, 0x2F4F4F);
    // The name strip sits inside the box: x 63 and width 94 leave 3 on each side of the 100-wide
    // box.
    zwriteDXFRoundedRectHatch(expected, h, 63, 628, 94, 15, 4, 0x000000);
    zwriteDXFMText(expected, h, "Amp", 94, 15, 8.0f, 5, 0xFFFFFF, 63, 628);
    EXPECT_EQ(drawn.toString(), expected.toString());

    // The DXF writer must stop at the first refused stream write.
    zexpectStopsAtFirstRefusedWrite(
        [&](juce::OutputStream& s)
        {
            juce::Point<int> o(0, 0);
            int n = 1;
            return named->ZwriteDXF(s, o, {1, 1}, n);
        });
}

TEST(ZNamedComponent, BillOfMaterialLineNamesTheComponent)
{
    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    named->ZsetName("Amp Rack");
    juce::Array<ZBOMItem*> list;
    bool added = true;
    int first = 0, second = 0;
    {
        ZLogCapture log;
        // A null item only logs; added keeps the value it came in with.
        named->ZfillBOMList(nullptr, true, added, list, true, first, second);
        EXPECT_TRUE(added); // left as it was
        EXPECT_EQ(log.zmessages(), juce::StringArray("ZNamedComponent::ZfillBOMList: null bomData"));
    }
    ZBOMItem item;
    added = false;
    // The item gets the name, first line number 1 and an empty model text.
    named->ZfillBOMList(&item, true, added, list, true, first, second);
    EXPECT_EQ(ZBOMItem::ztextOf(item.name), "Amp Rack");
    EXPECT_EQ(item.firstLineNumber, 1);
    EXPECT_TRUE(added);
    EXPECT_EQ(ZBOMItem::ztextOf(item.model), "");
}
