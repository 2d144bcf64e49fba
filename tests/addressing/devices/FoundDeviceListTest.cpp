// The sample found-device lists: one element of every identity kind with every attribute set, and
// the element of each kind's fresh record, byte for byte as the file format lays them out.
#include "addressing/devices/ZDanteDeviceID.h"
#include "addressing/devices/ZIP232DeviceID.h"
#include "addressing/devices/ZOstrelDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "addressing/devices/ZVendralDeviceID.h"

#include <gtest/gtest.h>

namespace
{
const char* const kinds[] = {"DEVICE",        "DEVICE_DANTE",  "DEVICE_IP232",
                             "DEVICE_QUENTA", "DEVICE_OSTREL", "DEVICE_VENDRAL"};

std::unique_ptr<ZDeviceID> makeIdentity(const juce::String& tag)
{
    if (tag == "DEVICE")
        return std::make_unique<ZDeviceID>();
    if (tag == "DEVICE_DANTE")
        return std::make_unique<ZDanteDeviceID>();
    if (tag == "DEVICE_IP232")
        return std::make_unique<ZIP232DeviceID>();
    if (tag == "DEVICE_QUENTA")
        return std::make_unique<ZQuentaDeviceID>();
    if (tag == "DEVICE_OSTREL")
        return std::make_unique<ZOstrelDeviceID>();
    if (tag == "DEVICE_VENDRAL")
        return std::make_unique<ZVendralDeviceID>();
    return nullptr;
}

juce::String golden(const char* fileName)
{
    return juce::File(ZGOLDEN_DIR).getChildFile(fileName).loadFileAsString();
}

juce::String written(ZDeviceID& identity)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(identity.ZwriteXML(out));
    return out.toString();
}

// Reads every element of the list into a record of its kind and writes the list again.
juce::String rewriteList(const juce::String& text, juce::StringArray* tags = nullptr)
{
    const auto root = juce::parseXML(text);
    EXPECT_NE(root, nullptr);
    if (root == nullptr)
        return {};
    juce::String result = "<" + root->getTagName() + ">";
    for (auto* child : root->getChildIterator())
    {
        auto identity = makeIdentity(child->getTagName());
        EXPECT_NE(identity, nullptr) << child->getTagName();
        if (identity == nullptr)
            continue;
        EXPECT_TRUE(identity->ZloadXML(*child));
        result += written(*identity);
        if (tags != nullptr)
            tags->add(child->getTagName());
    }
    return result + "\n</" + root->getTagName() + ">\n";
}
} // namespace

TEST(FoundDeviceList, FreshRecordsWriteTheGoldenElements)
{
    juce::String list = "<DEVICES>";
    for (const char* kind : kinds)
        list += written(*makeIdentity(kind));
    EXPECT_EQ(list + "\n</DEVICES>\n", golden("FreshDevices.xml"));
}

TEST(FoundDeviceList, EveryKindReadsAndWritesBackUnchanged)
{
    for (const char* fileName : {"Devices.xml", "FreshDevices.xml"})
    {
        const juce::String text = golden(fileName);
        juce::StringArray tags;
        EXPECT_EQ(rewriteList(text, &tags), text) << fileName;
        EXPECT_EQ(tags, juce::StringArray(kinds)) << fileName;
    }
}

TEST(FoundDeviceList, ARecordReadFromTheListEqualsItselfAndNotAFreshOne)
{
    const auto root = juce::parseXML(golden("Devices.xml"));
    ASSERT_NE(root, nullptr);
    for (auto* child : root->getChildIterator())
    {
        auto first = makeIdentity(child->getTagName());
        auto second = makeIdentity(child->getTagName());
        auto fresh = makeIdentity(child->getTagName());
        first->ZloadXML(*child);
        second->ZloadXML(*child);
        EXPECT_TRUE(first->ZisEqual(*second)) << child->getTagName();
        EXPECT_FALSE(first->ZisEqual(*fresh)) << child->getTagName();

        // A full copy compares equal; the main family's copy keeps the target's own upgrading flag,
        // which its comparison looks at.
        fresh->ZcopyFrom(*first, false);
        EXPECT_EQ(fresh->ZisEqual(*first), child->getTagName() != "DEVICE_QUENTA") << child->getTagName();
    }
}
