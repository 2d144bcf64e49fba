/*
 * Checks how ZExpandableComponent and ZDragableComponent items write, read and clone their XML
 * attributes. The test helpers build items by definition ID, save them to text and load text back.
 * The golden file sets every attribute, so a save after a load must reproduce it exactly, and so
 * must a clone into a fresh item. Other cases pin down when CHANNEL_DIRECTION is written, how the
 * 257-slot dynamic name list is read and written, the change notification on setting names, and
 * the log line written when a copy target has the wrong type.
 */
#include "ModelTestSupport.h"

#include "model/ZDragableComponent.h"
#include "support/ZLogCapture.h"

TEST(ZExpandableComponent, FreshItemWritesWhatASizableWrites)
{
    // A fresh item with no expansion settings must write only the default size and colour
    // attributes, the same set a plain sizable component writes.
    auto item = zmakeTestObject<ZExpandableComponent>(ModelTestIDs::expandable);
    EXPECT_EQ(zsaveElement(*item), "\n<COMPONENT DEF_ID=\"7100003\" WIDTH=\"10\" HEIGHT=\"10\" COMP_COLOR=\"black\" "
                                   "BORDER_COLOR=\"darkslategrey\" TEXT_COLOR=\"white\">\n</COMPONENT>");
}

TEST(ZExpandableComponent, EveryAttributeSetSurvivesSaveAndLoad)
{
    const auto golden = zreadGoldenFile("expandable_full.xml");
    auto loaded = zloadElement(golden);
    auto* item = dynamic_cast<ZExpandableComponent*>(loaded.get());
    ASSERT_NE(item, nullptr);
    // The golden file sets every flag and offset, so each getter is checked here before the exact
    // round trip below.
    EXPECT_EQ(item->ZgetDynamicMaxOffset(), 4);
    EXPECT_TRUE(item->ZisDynamicInputMax() && item->ZisDynamicOutputMax() && item->ZisDynamicFrequencyMax());
    EXPECT_TRUE(item->ZisDynamicInputLabel() && item->ZisDynamicOutputLabel());
    EXPECT_TRUE(item->ZisPerInput() && item->ZisPerOutput() && item->ZisPerFrequency() && item->ZisPerCard());
    EXPECT_TRUE(item->ZisVerticalChannels());
    EXPECT_EQ(item->ZgetMultiXOffset(), -5);
    EXPECT_EQ(item->ZgetMultiYOffset(), 7);
    // After a load the name list always has 257 slots, indexes 0 to 256. The first and last are
    // checked so both ends of the range are read, and the first holds an ampersand that must
    // survive XML escaping.
    ASSERT_EQ(item->ZgetDynamicDisplayNames().size(), 257);
    EXPECT_EQ(item->ZgetDynamicDisplayNames()[0], "In & 1");
    EXPECT_EQ(item->ZgetDynamicDisplayNames()[256], "Last");
    EXPECT_EQ(zsaveElement(*item), golden);

    // Reading the element again replaces the names instead of adding to them.
    EXPECT_TRUE(item->ZloadXML(*juce::parseXML(golden)));
    EXPECT_EQ(item->ZgetDynamicDisplayNames().size(), 257);

    auto clone = zmakeTestObject<ZExpandableComponent>(ModelTestIDs::expandable);
    // The expansion copy mark is set on the source first so the check after cloning shows that the
    // clone does not take it over.
    item->ZsetExpansionCopy();
    item->ZobjectClone(clone.get(), 0);
    EXPECT_EQ(zsaveElement(*clone), golden);
    EXPECT_FALSE(clone->ZisExpansionCopy()); // never cloned

    // The helper gets the attribute save as a callable so it can check that saving stops at the
    // first write the stream refuses.
    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s) { return item->ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZExpandableComponent, ChannelDirectionOnlyWithAPerChannelLayout)
{
    // Each row pairs the loaded attributes with the CHANNEL_DIRECTION text expected in the save,
    // or null when none may be written. A per-card layout writes no direction. Per input,
    // frequency or output does. Only the exact value Vertical is kept: lowercase vertical in the
    // last row is saved as Horizontal.
    const std::pair<const char*, const char*> cases[] = {
        {"PER_CARD=\"TRUE\"", nullptr},
        {"PER_INPUT=\"TRUE\"", " CHANNEL_DIRECTION=\"Horizontal\""},
        {"PER_FREQUENCY=\"TRUE\" CHANNEL_DIRECTION=\"Vertical\"", " CHANNEL_DIRECTION=\"Vertical\""},
        {"PER_OUTPUT=\"TRUE\" CHANNEL_DIRECTION=\"vertical\"", " CHANNEL_DIRECTION=\"Horizontal\""},
    };
    for (const auto& [attributes, written] : cases)
    {
        // Each case is a minimal element with the expandable definition ID plus the row's
        // attributes.
        auto loaded = zloadElement(juce::String("<COMPONENT DEF_ID=\"7100003\" ") + attributes + "/>");
        const auto text = zsaveElement(*loaded);
        if (written == nullptr)
        {
            EXPECT_FALSE(text.contains("CHANNEL_DIRECTION")) << attributes;
        }
        else
        {
            EXPECT_TRUE(text.contains(written)) << attributes;
        }
    }
}

TEST(ZExpandableComponent, DynamicNamesAreReadAsAFullList)
{
    // Only DYN_NAME_3 is given, yet the list is filled to 257 entries with empty strings
    // elsewhere. The save writes back only the one non-empty name.
    auto loaded = zloadElement("<COMPONENT DEF_ID=\"7100003\" HAS_DYN_NAME=\"TRUE\" DYN_NAME_3=\"Mic 4\"/>");
    auto* item = dynamic_cast<ZExpandableComponent*>(loaded.get());
    ASSERT_EQ(item->ZgetDynamicDisplayNames().size(), 257);
    for (int i = 0; i < 257; ++i)
        EXPECT_EQ(item->ZgetDynamicDisplayNames()[i], i == 3 ? "Mic 4" : "") << i;
    EXPECT_TRUE(zsaveElement(*item).contains(" HAS_DYN_NAME=\"TRUE\" DYN_NAME_3=\"Mic 4\">"));

    // Names are read only when the item says it has them.
    auto without = zloadElement("<COMPONENT DEF_ID=\"7100003\" HAS_DYN_NAME=\"true\" DYN_NAME_3=\"Mic 4\"/>");
    // HAS_DYN_NAME must be exactly TRUE. With the lowercase value the list stays empty and
    // DYN_NAME_3 is ignored.
    EXPECT_TRUE(dynamic_cast<ZExpandableComponent*>(without.get())->ZgetDynamicDisplayNames().isEmpty());
}

TEST(ZExpandableComponent, SettingCopyingAndClearingDynamicNames)
{
    auto item = zmakeTestObject<ZExpandableComponent>(ModelTestIDs::expandable);
    // Counts the change notifications the item sends.
    struct Counting : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    } listener;
    item->addChangeListener(&listener);
    item->ZsetDynamicDisplayNames({"A", "", "C\""});
    // Delivers any pending change message now, so the count is settled before it is checked: one
    // notification for one call.
    item->dispatchPendingMessages();
    EXPECT_EQ(listener.calls, 1);
    item->removeChangeListener(&listener);
    EXPECT_TRUE(item->ZhasDynamicNames());
    // The empty second name is not written, and the quote in the third name is escaped as &quot;.
    EXPECT_TRUE(zsaveElement(*item).contains(" HAS_DYN_NAME=\"TRUE\" DYN_NAME_0=\"A\" DYN_NAME_2=\"C&quot;\">"));

    // A ZDragableComponent is an accepted target for copying names, and it takes over the
    // has-names flag with the list.
    auto other = zmakeTestObject<ZDragableComponent>(ModelTestIDs::dragable);
    item->ZcloneDynamicDisplayNames(other.get());
    EXPECT_EQ(other->ZgetDynamicDisplayNames(), item->ZgetDynamicDisplayNames());
    EXPECT_TRUE(other->ZhasDynamicNames());

    ZLogCapture log;
    // A plain sizable component is not expandable. Both the name copy and the clone refuse it and
    // log, in that order.
    auto plain = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    item->ZcloneDynamicDisplayNames(plain.get());
    item->ZobjectClone(plain.get(), 0);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZExpandableComponent::ZcloneDynamicDisplayNames: Invalid object type!",
                                 "ZExpandableComponent::ZobjectClone: Invalid object type!"}));

    // Clearing resets both the flag and the list.
    item->ZclearDynamicDisplayNames();
    EXPECT_FALSE(item->ZhasDynamicNames());
    EXPECT_TRUE(item->ZgetDynamicDisplayNames().isEmpty());
}

TEST(ZDragableComponent, IsAnExpandableItem)
{
    auto item = zmakeTestObject<ZDragableComponent>(ModelTestIDs::dragable);
    ASSERT_NE(item, nullptr);
    // A dragable item writes its own definition ID and then the same leading attributes as the
    // expandable one.
    EXPECT_TRUE(zsaveElement(*item).startsWith("\n<COMPONENT DEF_ID=\"7100004\" WIDTH=\"10\""));
    // One expandable attribute (PER_CARD) and one base position attribute (X) are both read from
    // the same element.
    auto loaded = zloadElement("<COMPONENT DEF_ID=\"7100004\" PER_CARD=\"TRUE\" X=\"5\"/>");
    auto* again = dynamic_cast<ZDragableComponent*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ZisPerCard());
    EXPECT_EQ(again->ZgetX(), 5);
}

TEST(ZDragableComponent, EveryAttributeSetSurvivesSaveLoadAndClone)
{
    // The same golden text with only the definition ID swapped, so the dragable item must write
    // exactly the expandable attribute set.
    const auto golden = zreadGoldenFile("expandable_full.xml").replace("DEF_ID=\"7100003\"", "DEF_ID=\"7100004\"");
    auto loaded = zloadElement(golden);
    auto* item = dynamic_cast<ZDragableComponent*>(loaded.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(zsaveElement(*item), golden);
    auto clone = zmakeTestObject<ZDragableComponent>(ModelTestIDs::dragable);
    item->ZobjectClone(clone.get(), 0);
    EXPECT_EQ(zsaveElement(*clone), golden);
}
