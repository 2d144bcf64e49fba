/*
 * Tests ZSystemComponent. It reads back points of every kind on the right side and writes them out
 * byte for byte, shows that maker and model properties are editable and reach the bill of
 * materials, and draws DXF output that is compared with golden snippets. The test element is built
 * from ZSystemPointKinds itself, so every kind listed there is covered.
 */
#include "DevicesTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "devices/system_view/SystemPointKinds.h"
#include "devices/system_view/ZSystemComponent.h"
#include "devices/system_view/ZSystemIO.h"
#include "export/DXFImages.h"
#include "model/ZBOMItem.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
class SystemComponentTest : public ::testing::Test
{
protected:
    void SetUp() override { zregisterDevicesTestRows(); }

    std::unique_ptr<ZSystemComponent> load(const juce::String& text)
    {
        return zloadOwnElementAs<ZSystemComponent>(text);
    }

    // A component with an input and an output of every kind it reads, and one in-out point.
    static juce::String everyKindElement()
    {
        juce::String text =
            "<COMPONENT DEF_ID=\"70000\" COMP_ID=\"3\" NAME=\"Rack\" O_MODEL=\"M-1\" CH_OFFSET_DONE=\"TRUE\" "
            "O_MANUFACTURER=\"Acme\">";
        // For kind i it adds an input with NU=i, and an output with IO="1" carrying one link with
        // SRCIDX=i and cable "W<i>". After the loop come an in-out point, a DD_IN element and an
        // unknown element.
        for (int i = 0; i < ZSystemPointKinds::componentKindCount; ++i)
        {
            const auto* kind = ZSystemPointKinds::componentKinds()[i];
            text << "<" << kind->inputTag << " DEF_ID=\"" << kind->objectID << "\" PT=\"" << kind->pointType
                 << "\" NU=\"" << i << "\"/>";
            text << "<" << kind->outputTag << " DEF_ID=\"" << kind->objectID << "\" PT=\"" << kind->pointType
                 << "\" IO=\"1\" NU=\"" << i << "\"><" << kind->linkTag << " DEF_ID=\"" << kind->linkObjectID
                 << "\" SRCID=\"3\" SRCIDX=\"" << i << "\" DSTID=\"4\" CABLE=\"W" << i << "\"/></" << kind->outputTag
                 << ">";
        }
        text << "<SE_INOUT DEF_ID=\"280009\" PT=\"9\" IO=\"2\" NU=\"11\"/><DD_IN DEF_ID=\"280013\"/><UNKNOWN/>"
             << "</COMPONENT>";
        return text;
    }
};
} // namespace

TEST_F(SystemComponentTest, ReadsEveryKindBackOnTheRightSide)
{
    auto component = load(everyKindElement());
    ASSERT_NE(component, nullptr);
    // The in-out point counts as an input, so inputs are one more than the kinds, while DD_IN and
    // the unknown element add no point.
    EXPECT_EQ(component->ZgetNumInputPoints(), ZSystemPointKinds::componentKindCount + 1);
    EXPECT_EQ(component->ZgetNumOutputPoints(), ZSystemPointKinds::componentKindCount);
    for (int i = 0; i < ZSystemPointKinds::componentKindCount; ++i)
    {
        const auto* kind = ZSystemPointKinds::componentKinds()[i];
        auto* input = dynamic_cast<ZSystemIO*>(component->ZgetInputPoint(i));
        auto* output = dynamic_cast<ZSystemIO*>(component->ZgetOutputPoint(i));
        ASSERT_NE(input, nullptr);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(input->ZgetKind(), kind);
        EXPECT_EQ(input->ZgetDirection(), ZIO::inputDirection);
        EXPECT_EQ(output->ZgetKind(), kind);
        EXPECT_EQ(output->ZgetOutputLinks().size(), 1);
    }
    // The in-out point follows all the per-kind inputs, at index componentKindCount.
    EXPECT_EQ(component->ZgetInputPoint(ZSystemPointKinds::componentKindCount)->ZgetDirection(), ZIO::inOutDirection);
    EXPECT_NE(component->ZgetComponentFlags() & ZSystemComponent::systemComponentFlag, 0u);

    const auto saved = zsaveOwnElement(*component);
    // DD_IN is not written back, yet reloading and saving again gives the same text.
    EXPECT_FALSE(saved.contains("DD_IN"));
    auto again = load(saved);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(zsaveOwnElement(*again), saved);
    zexpectMatchesDevicesGolden("system_component.xml", saved);
}

TEST_F(SystemComponentTest, MakerAndModelRowsAreEditableAndReachTheBillOfMaterials)
{
    auto component = load("<COMPONENT DEF_ID=\"70002\" NAME=\"Amp\" O_MODEL=\"X4\" O_MANUFACTURER=\"Acme\"/>");
    ASSERT_NE(component, nullptr);
    ZObjectPropertyTable table;
    ASSERT_TRUE(component->ZgetObjectProperties(table, true, true));
    // Property 20 holds the manufacturer and property 42 the model.
    EXPECT_EQ(table.ZgetProperty(20).ZgetValue().toString(), "Acme");
    EXPECT_EQ(table.ZgetProperty(42).ZgetValue().toString(), "X4");

    ZObjectPropertyTable edit;
    // Sets the model to empty, which the bill-of-materials item below reflects.
    edit.ZsetProperty(42, false, "");
    EXPECT_TRUE(component->ZsetObjectProperty(42, edit));

    ZBOMItem item;
    juce::Array<ZBOMItem*> list;
    bool added = false;
    int first = 0, second = 0;
    // Fills the item from the component: the manufacturer stays, the model is now empty, and the
    // name comes from NAME.
    component->ZfillBOMList(&item, false, added, list, true, first, second);
    EXPECT_EQ(ZBOMItem::ztextOf(item.manufacturer), "Acme");
    EXPECT_EQ(ZBOMItem::ztextOf(item.model), "");
    EXPECT_EQ(ZBOMItem::ztextOf(item.name), "Amp");
    EXPECT_EQ(item.firstLineNumber, 1);

    ZLogCapture log;
    // A null item only logs this message, and the test checks the log for it.
    component->ZfillBOMList(nullptr, false, added, list, true, first, second);
    EXPECT_TRUE(log.zmessages().contains("ZSystemComponent::ZfillBOMList: null bomData"));
}

TEST_F(SystemComponentTest, DrawingMatchesTheGoldenSnippets)
{
    // The DXF image store is emptied first, so the text written depends only on the two components
    // drawn here.
    zclearDXFImages();
    juce::String all;
    for (const auto* source :
         {"<COMPONENT DEF_ID=\"70001\" X=\"20\" Y=\"30\" WIDTH=\"80\" HEIGHT=\"60\" NAME=\"Spk\"/>",
          "<COMPONENT DEF_ID=\"66000\" X=\"20\" Y=\"30\" WIDTH=\"80\" HEIGHT=\"60\" NAME=\"Dsp\"/>"})
    {
        auto component = load(source);
        ASSERT_NE(component, nullptr);
        juce::MemoryOutputStream stream;
        juce::Point<int> origin(0, 500);
        int handles = 0x300;
        EXPECT_TRUE(component->ZwriteDXFEntity(stream, origin, {}, handles, 0xFF000000));
        // Each snippet is prefixed with "# " and its picture name, so the golden file shows which
        // picture produced each block.
        all << "\n# " << component->ZgetPictureName() << stream.toUTF8();
    }
    zexpectMatchesDevicesGolden("system_component.dxf", all);
}
