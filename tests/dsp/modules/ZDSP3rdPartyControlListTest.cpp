/*
 * Checks the list of third-party control entries that a DSP module may carry. It covers loading
 * and saving the list as DSP_3RDPARTY_LIST XML and adding, removing and cloning entries. It also
 * covers how a module keeps one list, checks names and a device-wide count before accepting an
 * entry, and passes add and remove requests up to its parent. Entries are held by key, and a list
 * is written in key order whatever order they were added in.
 */
#include "compile/CompilableTestSupport.h"
#include "DSPTestSupport.h"
#include "ModelTestSupport.h"

#include "dsp/modules/ZDSP3rdPartyControlList.h"
#include "dsp/modules/ZDSPCompilableComponent.h"
#include "dsp/modules/ZThirdPartyControlEntry.h"
#include "foundation/ids/ZUniqueName.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Creates the registered object for objectID and hands back ownership only when it is a T;
// otherwise the base pointer still owns it and deletes it on return, and null is returned.
template <typename T> std::unique_ptr<T> make(int objectID)
{
    zregisterCompilableTestRows();
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(objectID, nullptr));
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed != nullptr)
        object.release();
    return std::unique_ptr<T>(typed);
}

// The save must succeed as well as produce the text that the tests compare.
juce::String save(ZBaseObject& object)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(object.ZsaveXML(out, true, nullptr, nullptr));
    return out.toString();
}

juce::StringArray names(const ZDSP3rdPartyControlList& list)
{
    juce::StringArray result;
    for (auto* entry : list.ZgetEntries())
        result.add(entry->ZgetName());
    return result;
}
} // namespace

TEST(ZDSP3rdPartyControlList, GoldenListInTheMapsOrder)
{
    // A loaded golden list must save back to the same text, including the name holding & and <,
    // which XML output must escape.
    const auto golden = zreadDSPGoldenFile("third_party_list.xml");
    auto list = make<ZDSP3rdPartyControlList>(ZDSP3rdPartyControlList::objectIDValue);
    ASSERT_NE(list, nullptr);
    // A new list starts with limit 100; the golden file's limit of 1000 replaces it on load.
    EXPECT_EQ(list->ZgetLimit(), 100);
    auto element = juce::parseXML(golden);
    ASSERT_TRUE(list->ZloadXML(*element));
    EXPECT_EQ(list->ZgetLimit(), 1000);
    EXPECT_EQ(list->ZgetEntryCount(), 3);
    ASSERT_NE(list->ZfindEntry(0x00010002), nullptr);
    EXPECT_EQ(list->ZfindEntry(0x00010002)->ZgetName(), "Level 2");
    EXPECT_EQ(list->ZfindEntry(5)->ZgetName(), "Gain & <more>");
    EXPECT_EQ(save(*list), golden);

    // Built in another order, the same entries are written in the same (the map's) order.
    auto built = make<ZDSP3rdPartyControlList>(ZDSP3rdPartyControlList::objectIDValue);
    built->ZsetLimit(1000);
    // The keys go in out of order (0x00010002, then 7, then 5), yet the save matches the golden
    // text, so writing follows the map's key order.
    for (const auto& [key, name] : std::vector<std::pair<juce::uint32, const char*>>{
             {0x00010002, "Level 2"}, {7, "Mute"}, {5, "Gain & <more>"}})
        ASSERT_TRUE(built->zaddConfig(new ZThirdPartyControlEntry(key, name)));
    EXPECT_EQ(save(*built), golden);
}

TEST(ZDSP3rdPartyControlList, ReadingDefaultsAndLongAddresses)
{
    auto list = make<ZDSP3rdPartyControlList>(ZDSP3rdPartyControlList::objectIDValue);
    // Without MAX_CONFIG the limit stays 100, and the OTHER child is skipped. MOD_TYPE, CHNL_ID,
    // AUX_ID and PARAM_ID build the key one byte each from the top, so 1, 2, 3, 4 gives
    // 0x01020304. An entry with no attributes gets key 0 and an empty name.
    auto element = juce::parseXML("<DSP_3RDPARTY_LIST><OTHER P=\"1\"/>"
                                  "<DSP_3RD_PARTY MOD_DEF_NAME=\"X\" MOD_TYPE=\"1\" CHNL_ID=\"2\" AUX_ID=\"3\" "
                                  "PARAM_ID=\"4\" N=\"Long\"/><DSP_3RD_PARTY/></DSP_3RDPARTY_LIST>");
    ASSERT_TRUE(list->ZloadXML(*element));
    EXPECT_EQ(list->ZgetLimit(), 100);
    EXPECT_EQ(list->ZgetEntryCount(), 2);
    ASSERT_NE(list->ZfindEntry(0x01020304), nullptr);
    EXPECT_EQ(list->ZfindEntry(0x01020304)->ZgetName(), "Long");
    ASSERT_NE(list->ZfindEntry(0), nullptr);
    EXPECT_EQ(list->ZfindEntry(0)->ZgetName(), "");
}

TEST(ZDSP3rdPartyControlList, AddRemoveAndClone)
{
    auto list = make<ZDSP3rdPartyControlList>(ZDSP3rdPartyControlList::objectIDValue);
    auto* entry = new ZThirdPartyControlEntry(0x00000103, "A");
    ASSERT_TRUE(list->zaddConfig(entry));
    // Key 0x00000103 splits into channel 0, aux 1 and param 3; the low byte is the parameter and
    // the next byte the aux.
    EXPECT_EQ(entry->ZgetAddress().channel, 0);
    EXPECT_EQ(entry->ZgetAddress().aux, 1);
    EXPECT_EQ(entry->ZgetAddress().param, 3);
    {
        ZLogCapture log;
        ZThirdPartyControlEntry same(0x00000103, "B");
        // An entry whose key is already held is refused, as is null, and the refusals write the
        // error line.
        EXPECT_FALSE(list->zaddConfig(&same));
        EXPECT_FALSE(list->zaddConfig(nullptr));
        EXPECT_TRUE(log.zmessages().contains("ZDSP3rdPartyControlList::zaddConfig: Error adding 3rd party config to "
                                             "list"));
    }

    list->ZsetLimit(42);
    auto copy = make<ZDSP3rdPartyControlList>(ZDSP3rdPartyControlList::objectIDValue);
    // Cloning copies the limit and makes new entries, so the copy never shares an entry pointer
    // with the source.
    list->ZobjectClone(copy.get(), 0);
    EXPECT_EQ(copy->ZgetLimit(), 42);
    ASSERT_NE(copy->ZfindEntry(0x103), nullptr);
    EXPECT_NE(copy->ZfindEntry(0x103), entry);
    EXPECT_EQ(names(*copy), juce::StringArray("A"));

    EXPECT_TRUE(list->zremoveConfig(entry));
    EXPECT_EQ(list->ZgetEntryCount(), 0);
    ZLogCapture log;
    ZThirdPartyControlEntry stranger(1, "S");
    // An entry that is not in the list can't be removed, even though its key is free.
    EXPECT_FALSE(list->zremoveConfig(&stranger));
    EXPECT_TRUE(log.zmessages().contains(
        "ZDSP3rdPartyControlList::zremoveConfig: Error removing 3rd party config from list"));
}

TEST(ZDSP3rdPartyControlList, ModulesReadTheFirstListAndCloneOrDropIt)
{
    zregisterCompilableTestRows();
    // The component carries two lists; the module keeps only the first, with its MAX_CONFIG of 7,
    // and the P attribute gives an entry's key directly.
    const juce::String text = "<COMPONENT DEF_ID=\"5\">"
                              "<DSP_3RDPARTY_LIST MAX_CONFIG=\"7\"><DSP_3RD_PARTY P=\"1\" N=\"First\"/>"
                              "</DSP_3RDPARTY_LIST>"
                              "<DSP_3RDPARTY_LIST><DSP_3RD_PARTY P=\"2\" N=\"Second\"/></DSP_3RDPARTY_LIST>"
                              "</COMPONENT>";
    auto element = juce::parseXML(text);
    auto module = make<ZDSPCompilableComponent>(5);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(module->ZloadXML(*element));
    auto* list = module->ZgetThirdPartyControlList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ZgetLimit(), 7);
    EXPECT_EQ(names(*list), juce::StringArray("First"));
    juce::String name;
    EXPECT_TRUE(module->ZgetThirdPartyControlName(1, name));
    EXPECT_EQ(name, "First");
    // A failed lookup also clears the output name.
    EXPECT_FALSE(module->ZgetThirdPartyControlName(2, name));
    EXPECT_EQ(name, "");
    // Written after the compilable children, before the end of the element.
    const auto written = save(*module);
    EXPECT_TRUE(written.endsWith("\n</DSP_3RDPARTY_LIST>\n</COMPONENT>"));
    // A single start tag in the saved text shows that the second list read in was not kept.
    EXPECT_EQ(written.indexOf("<DSP_3RDPARTY_LIST"), written.lastIndexOf("<DSP_3RDPARTY_LIST"));

    // Cloned: the target gets a copy; a source without a list removes the target's.
    auto target = make<ZDSPCompilableComponent>(5);
    module->ZobjectClone(target.get(), 0);
    ASSERT_NE(target->ZgetThirdPartyControlList(), nullptr);
    EXPECT_NE(target->ZgetThirdPartyControlList(), list);
    EXPECT_EQ(names(*target->ZgetThirdPartyControlList()), juce::StringArray("First"));
    auto plain = make<ZDSPCompilableComponent>(5);
    plain->ZobjectClone(target.get(), 0);
    EXPECT_EQ(target->ZgetThirdPartyControlList(), nullptr);
    EXPECT_FALSE(target->ZgetThirdPartyControlName(1, name));
}

TEST(ZDSP3rdPartyControlList, AddRenameAndRefuseAgainstTheDevice)
{
    struct Step
    {
        const char* name;
        juce::int32 key;
        const char* text;
        bool accepted;
        int countAfter;
    };
    // The main family's capacity is 1000 entries over the device; the device count starts at 998.
    const std::vector<Step> steps = {
        {"new entry", 0x0101, "Gain", true, 999},
        {"same name again", 0x0101, "Gain", true, 999},
        {"a taken name for a new key", 0x0102, "gain", false, 999},
        {"the last free place", 0x0102, "Mute", true, 1000},
        {"the count at the capacity", 0x0103, "Level", false, 1000},
        {"renaming at the capacity", 0x0101, "Volume", true, 1000},
        {"renaming to a taken name", 0x0101, "Mute", false, 1000},
    };
    // DSP_TYPE 1 puts the module in the main family with its 1000-entry capacity. Each step passes
    // the shared name registry and the running device count, which only an accepted new key raises
    // by one. The steps show that a new key needs a free name and room below 1000, while a rename
    // needs only a free name. "gain" against "Gain" shows that a name differing only in case
    // counts as taken.
    auto module = make<ZDSPCompilableComponent>(5);
    auto element = juce::parseXML("<COMPONENT DEF_ID=\"5\" DSP_TYPE=\"1\"/>");
    ASSERT_TRUE(module->ZloadXMLAttribute(*element));
    ZUniqueName names;
    int count = 998;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(module->ZsetThirdPartyControl(step.key, step.text, names, count), step.accepted);
        EXPECT_EQ(count, step.countAfter);
    }
    ASSERT_NE(module->ZgetThirdPartyControlList(), nullptr);
    EXPECT_EQ(module->ZgetThirdPartyControlList()->ZgetLimit(), 1000);
    // Renaming frees the old name, so Gain is gone from the registry and Volume is in.
    EXPECT_TRUE(names.ZhasName("Volume"));
    EXPECT_FALSE(names.ZhasName("Gain"));

    // The earlier family: a list of limit 100 and a device capacity of 100.
    auto earlier = make<ZDSPCompilableComponent>(5);
    ZUniqueName otherNames;
    int full = 100;
    // With no DSP_TYPE loaded, this module is in the earlier family, whose device capacity is 100:
    // a count of 100 refuses and a count of 3 accepts.
    EXPECT_FALSE(earlier->ZsetThirdPartyControl(1, "A", otherNames, full));
    int some = 3;
    EXPECT_TRUE(earlier->ZsetThirdPartyControl(1, "A", otherNames, some));
    EXPECT_EQ(earlier->ZgetThirdPartyControlList()->ZgetLimit(), 100);

    // Registration of the names into another registry, and its duplicate line.
    ZUniqueName fresh;
    // Registration copies the module's entry names into another registry; doing it twice logs,
    // because the names are already there.
    module->ZregisterThirdPartyControlNames(fresh);
    EXPECT_TRUE(fresh.ZhasName("Mute"));
    ZLogCapture log;
    module->ZregisterThirdPartyControlNames(fresh);
    EXPECT_FALSE(log.zmessages().isEmpty());

    // Removal of one key, of an unknown key, then of all.
    EXPECT_TRUE(module->ZremoveThirdPartyControl(0x0101, names, count));
    EXPECT_EQ(count, 999);
    EXPECT_FALSE(names.ZhasName("Volume"));
    EXPECT_FALSE(module->ZremoveThirdPartyControl(0x0101, names, count));
    EXPECT_TRUE(module->ZremoveThirdPartyControl(-1, names, count));
    EXPECT_EQ(count, 998);
    EXPECT_FALSE(names.ZhasName("Mute"));
    EXPECT_EQ(module->ZgetThirdPartyControlList()->ZgetEntryCount(), 0);
    int zero = 0;
    // The earlier module's list still holds A, yet a count already at 0 stays 0 after remove-all.
    EXPECT_TRUE(earlier->ZremoveThirdPartyControl(-1, otherNames, zero));
    EXPECT_EQ(zero, 0);
    auto without = make<ZDSPCompilableComponent>(5);
    // A module that never got a list reports false, even for remove-all.
    EXPECT_FALSE(without->ZremoveThirdPartyControl(-1, names, count));
}

namespace
{
// Stands for the device and the project above a module: records the requests that reach it.
class RequestRecorder : public TestContainer
{
public:
    // Each request is logged as one text line with the key, device ID and module component ID, and
    // the call returns answer, so a test can make the device refuse.
    bool ZaddThirdPartyControlEntry(juce::int64 key, int deviceID, int moduleCompID,
                                    const juce::String& displayName) override
    {
        requests.add("add " + juce::String(key) + " " + juce::String(deviceID) + " " + juce::String(moduleCompID) +
                     " " + displayName);
        return answer;
    }
    bool ZremoveThirdPartyControlEntry(juce::int64 key, int deviceID, int moduleCompID) override
    {
        requests.add("remove " + juce::String(key) + " " + juce::String(deviceID) + " " +
                     juce::String(moduleCompID));
        return answer;
    }
    juce::StringArray requests;
    bool answer = true;
};
} // namespace

TEST(ZDSP3rdPartyControlList, RequestsTravelUpTheComponentTree)
{
    // The recorder is the module's parent. Key 0x0102 arrives as 258, with device ID 0 and
    // component ID 12, and a refusal set on the recorder comes back from the module as false.
    RequestRecorder device;
    auto module = make<ZDSPCompilableComponent>(5);
    module->ZsetParent(&device);
    module->ZsetCompID(12);
    EXPECT_TRUE(module->ZaddToThirdPartyControlList(0x0102, "Gain"));
    EXPECT_TRUE(module->ZremoveFromThirdPartyControlList(-1));
    device.answer = false;
    EXPECT_FALSE(module->ZremoveFromThirdPartyControlList(0x0102));
    EXPECT_EQ(device.requests, juce::StringArray({"add 258 0 12 Gain", "remove -1 0 12", "remove 258 0 12"}));
    module->ZsetParent(nullptr);
    // Without anyone above, nobody handles the request.
    EXPECT_FALSE(module->ZaddToThirdPartyControlList(1, "X"));
}
