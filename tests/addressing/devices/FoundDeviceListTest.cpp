// The sample found-device lists: one element of every identity kind with every attribute set, and
// the element of each kind's fresh record, byte for byte as the file format lays them out.
#include "addressing/devices/ZDanteDeviceID.h"
#include "addressing/devices/ZIP232DeviceID.h"
#include "addressing/devices/ZOstrelDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "addressing/devices/ZVendralDeviceID.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

#include <iterator>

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
        EXPECT_EQ(tags, juce::StringArray(kinds, static_cast<int>(std::size(kinds)))) << fileName;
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

TEST(FoundDeviceList, EveryKindStopsWritingAtTheFirstRefusedWrite)
{
    const auto root = juce::parseXML(golden("Devices.xml"));
    ASSERT_NE(root, nullptr);
    for (auto* child : root->getChildIterator())
    {
        auto identity = makeIdentity(child->getTagName());
        identity->ZloadXML(*child);
        ZFailingOutputStream all(1 << 20);
        ASSERT_TRUE(identity->ZwriteXML(all));
        for (int accepted = 0; accepted < all.attempts; ++accepted)
        {
            ZFailingOutputStream out(accepted);
            EXPECT_FALSE(identity->ZwriteXML(out)) << child->getTagName() << " " << accepted;
            EXPECT_EQ(out.attempts, accepted + 1) << child->getTagName() << " " << accepted;
        }
    }
}

TEST(FoundDeviceList, ComparisonAndCopyAcrossKindsTouchOnlyTheBase)
{
    const auto root = juce::parseXML(golden("Devices.xml"));
    ASSERT_NE(root, nullptr);
    for (auto* child : root->getChildIterator())
        for (const char* otherKind : kinds)
        {
            if (child->getTagName() == otherKind)
                continue;
            auto source = makeIdentity(child->getTagName());
            source->ZloadXML(*child);
            auto target = makeIdentity(otherKind);
            const juce::String freshText = written(*target);
            target->ZcopyFrom(*source, false);

            // The base fields came over: a base record holding them equals a base copy of the source.
            ZDeviceID sourceBase, targetBase;
            sourceBase.ZcopyFrom(*source, false);
            targetBase.ZcopyFrom(*target, false);
            EXPECT_TRUE(sourceBase.ZisEqual(targetBase)) << child->getTagName() << " into " << otherKind;
            EXPECT_EQ(source->ZgetPresetHash(7), target->ZgetPresetHash(7));
            // A plain base compares on the base only; any family compares false with another kind.
            if (juce::String(otherKind) != "DEVICE")
                EXPECT_FALSE(target->ZisEqual(*source)) << child->getTagName() << " with " << otherKind;
            // The family's own attributes stayed those of the fresh record.
            auto baseOnly = makeIdentity(otherKind);
            baseOnly->ZDeviceID::ZcopyFrom(*source, false);
            EXPECT_EQ(written(*target), written(*baseOnly)) << child->getTagName() << " into " << otherKind;
            EXPECT_NE(written(*target), freshText);
        }
}
