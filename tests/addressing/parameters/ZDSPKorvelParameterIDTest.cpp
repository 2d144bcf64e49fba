/*
 * Tests the Korvel parameter address: how it builds and parses slash paths from its processor type
 * and module parts, and how its 64-bit key comes either from packed bytes (DSP type 0) or from a
 * path hash (types 1 and 2). Keys are cached, and part setters leave the old key until
 * ZcomputeParameterKey runs, while ZsetProcessorType rebuilds the path and key at once. It also
 * pins the short and long XML forms, clamping of numbers on load, which parts each comparison
 * reads, the packed-address helper and the log line.
 */
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "addressing/parameters/ParameterPaths.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Returns the written element after expecting the save to succeed, so a failed save still shows as
// a test failure.
juce::String written(ZDSPParameterID& id)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(id.ZsaveDSPParamXML(out));
    return out.toString();
}

// ASSERT_NE inside a void helper only returns from the helper. A parse failure is reported, but
// the calling test keeps running.
void loadFrom(ZDSPParameterID& id, const juce::String& xml)
{
    const auto element = juce::parseXML(xml);
    ASSERT_NE(element, nullptr) << xml;
    EXPECT_TRUE(id.ZloadDSPParamXML(*element));
}

// Sets the name and the five numeric module parts in path order. Device IDs, DSP type and
// processor type stay at their defaults.
void setParts(ZDSPKorvelParameterID& id, const juce::String& name, juce::uint16 moduleId, juce::uint8 type,
              juce::uint8 channel, juce::uint8 aux, juce::uint8 param)
{
    id.ZsetModuleName(name);
    id.ZsetModuleID(moduleId);
    id.ZsetModuleType(type);
    id.ZsetChannelID(channel);
    id.ZsetAuxID(aux);
    id.ZsetParamID(param);
}

// The reference value for path keys: JUCE's 64-bit hash of the path text.
juce::int64 textHash64(const juce::String& text)
{
    return text.hashCode64();
}
} // namespace

TEST(ZDSPKorvelParameterID, BuildsPathsForEveryProcessorType)
{
    struct Case
    {
        int processorType;
        const char* path;
    } cases[] = {{0, "/DSP/Gain1/12/3/0/0/5"},
                 {1, "/CTL/Gain1/12/3/0/0/5"},
                 {2, "/D_B/Gain1/12/3/0/0/5"},
                 {7, "/DSP/Gain1/12/3/0/0/5"}};
    // Processor type 0, and an unknown type such as 7, fall back to the DSP prefix; 1 selects CTL
    // and 2 selects D_B.
    for (const auto& c : cases)
        EXPECT_EQ(zbuildQuentaParameterPath(c.processorType, "Gain1", 12, 3, 0, 0, 5), c.path);
    // Parts are written as plain decimals without padding, up to 65535 for the module ID and 255
    // for each byte part.
    EXPECT_EQ(zbuildQuentaParameterPath(0, "M", 65535, 255, 255, 255, 255), "/DSP/M/65535/255/255/255/255");
}

TEST(ZDSPKorvelParameterID, TheEarlierFamilyKeyJoinsTheNameHashAndThePackedBytes)
{
    struct Case
    {
        juce::uint8 bytes[4];
        juce::uint64 key;
    } cases[] = {{{0, 0, 0, 5}, 0x7EE42C6700000005ull},
                 {{0x80, 1, 2, 3}, 0x7EE42C6680010203ull},
                 {{0x7F, 0xFF, 0xFF, 0xFF}, 0x7EE42C677FFFFFFFull}};
    // With the default DSP type 0, the key is an upper word plus the four bytes packed high to low
    // as module type, channel, aux and param. The upper word stays fixed here because only the
    // bytes change. The packed value is added as signed, so in the second case the 0x80 type byte
    // makes it negative and the upper word drops by one, from 0x7EE42C67 to 0x7EE42C66.
    for (const auto& c : cases)
    {
        ZDSPKorvelParameterID id;
        setParts(id, "MatrixM0", 25, c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]);
        EXPECT_EQ(static_cast<juce::uint64>(id.ZcomputeParameterKey()), c.key);
        // The 32-bit key is the low half of the 64-bit key.
        EXPECT_EQ(static_cast<juce::uint32>(id.ZgetParameterKey32()), static_cast<juce::uint32>(c.key));
    }
    // The device ids are never part of the key.
    ZDSPKorvelParameterID a, b;
    setParts(a, "MatrixM0", 25, 0, 0, 0, 5);
    setParts(b, "MatrixM0", 25, 0, 0, 0, 5);
    b.ZsetPhysicalDeviceID(99);
    b.ZsetDeviceID(4);
    EXPECT_EQ(a.ZgetParameterKey(), b.ZgetParameterKey());
}

TEST(ZDSPKorvelParameterID, PathKeysHashThePathByCodePoints)
{
    // DSP types 1 and 2 both key by path. The path keeps the /DSP prefix because the processor
    // type is still 0, so the DSP type never appears in it.
    for (const int dspType : {1, 2})
    {
        ZDSPKorvelParameterID id;
        setParts(id, "Gain1", 12, 3, 0, 0, 5);
        id.ZsetDSPType(dspType);
        EXPECT_EQ(id.ZgetParameterPath(), "/DSP/Gain1/12/3/0/0/5");
        EXPECT_EQ(id.ZgetParameterKey(), 0x3369b26bf2a0e023ll);
    }
    ZDSPKorvelParameterID id;
    // The name holds a non-ASCII character given as UTF-8 bytes. This checks that the key hashes
    // the decoded text rather than its bytes.
    setParts(id, juce::String(juce::CharPointer_UTF8("G\xc3\xa4in")), 12, 3, 0, 0, 5);
    id.ZsetDSPType(1);
    EXPECT_EQ(static_cast<juce::uint64>(id.ZgetParameterKey()), 0xc7a65674b7c8f665ull);
}

TEST(ZDSPKorvelParameterID, SettersLeaveTheKeyStaleUntilItIsComputed)
{
    // Both the packed key (type 0) and the path key (type 1) stay cached. After the module type
    // and param change, ZgetParameterKey still returns the old value until ZcomputeParameterKey
    // rebuilds it and refreshes the cache.
    for (const int dspType : {0, 1})
    {
        ZDSPKorvelParameterID id;
        setParts(id, "Gain1", 12, 3, 0, 0, 5);
        id.ZsetDSPType(dspType);
        const juce::int64 before = id.ZgetParameterKey();
        id.ZsetModuleType(4);
        id.ZsetParamID(6);
        EXPECT_EQ(id.ZgetParameterKey(), before) << dspType;
        const juce::int64 after = id.ZcomputeParameterKey();
        EXPECT_NE(after, before);
        EXPECT_EQ(id.ZgetParameterKey(), after);
    }
}

TEST(ZDSPKorvelParameterID, AFreshKeyIsComputedOnFirstUse)
{
    ZDSPKorvelParameterID id;
    setParts(id, "MatrixM0", 25, 0, 0, 0, 5);
    // A fresh address has no cached key, so the first ZgetParameterKey computes it and matches the
    // first packed-key case above.
    EXPECT_EQ(static_cast<juce::uint64>(id.ZgetParameterKey()), 0x7EE42C6700000005ull);
    ZDSPKorvelParameterID unknownType;
    // An unknown DSP type such as 9 yields unsetKey instead of a key.
    unknownType.ZsetDSPType(9);
    EXPECT_EQ(unknownType.ZcomputeParameterKey(), ZDSPParameterID::unsetKey);
}

TEST(ZDSPKorvelParameterID, TheProcessorTypeReachesThePathOnlyThroughItsSetter)
{
    ZDSPKorvelParameterID id;
    setParts(id, "Gain1", 12, 3, 0, 0, 5);
    id.ZsetDSPType(1);
    const juce::int64 dspKey = id.ZgetParameterKey();
    // Unlike the part setters, ZsetProcessorType rebuilds the path and key at once, so the next
    // ZgetParameterKey already hashes the CTL path.
    id.ZsetProcessorType(1);
    EXPECT_EQ(id.ZgetParameterPath(), "/CTL/Gain1/12/3/0/0/5");
    EXPECT_EQ(id.ZgetParameterKey(), textHash64("/CTL/Gain1/12/3/0/0/5"));
    EXPECT_NE(id.ZgetParameterKey(), dspKey);

    // A module part changed through a setter is noticed through the snapshot.
    id.ZsetParamID(6);
    // ZcomputeParameterKey rebuilds the path from the current parts before hashing, so param 6
    // shows in both the key and the stored path.
    EXPECT_EQ(id.ZcomputeParameterKey(), textHash64("/CTL/Gain1/12/3/0/0/6"));
    EXPECT_EQ(id.ZgetParameterPath(), "/CTL/Gain1/12/3/0/0/6");
}

TEST(ZDSPKorvelParameterID, ParsesPathsAndLeavesTheStatedFieldsOnFailure)
{
    struct Case
    {
        // Parsing writes each part as it reads it and stops at the first missing or empty segment.
        // For example, /CTL/X/1/2/3/4 sets processor type, name, ID, type and channel, then fails
        // with aux and param still 9. An unknown lowercase prefix changes nothing at all.
        const char* path;
        bool ok;
        int processorType;
        const char* name;
        // Numbers use the clamping reader and are then cut to the field width. So 012 gives 12,
        // param 300 gives 300 & 0xFF = 44, -1 gives 255, a non-digit gives 0, and the overlong
        // last number clamps to the int32 maximum, whose low byte is 255.
        int moduleId, type, channel, aux, param;
        const char* storedPath;
    } cases[] = {
        {"/DSP/Gain1/012/3/0/0/5", true, 0, "Gain1", 12, 3, 0, 0, 5, "/DSP/Gain1/12/3/0/0/5"},
        {"/D_B/Blk/7/1/2/3/300", true, 2, "Blk", 7, 1, 2, 3, 44, "/D_B/Blk/7/1/2/3/44"},
        {"/CTL/X/1/2/3/4", false, 1, "X", 1, 2, 3, 9, 9, ""},
        {"/DSP/G/1/2/3/4/", false, 0, "G", 1, 2, 3, 4, 9, ""},
        {"/dsp/Gain1/12/3/0/0/5", false, 9, "old", 9, 9, 9, 9, 9, ""},
        {"/DSP/", false, 0, "old", 9, 9, 9, 9, 9, ""},
        {"/DSP/G", false, 0, "old", 9, 9, 9, 9, 9, ""},
        {"/DSP//x/ 4/-1/a/99999999999999", true, 0, "", 0, 4, 255, 0, 255, "/DSP//0/4/255/0/255"},
    };
    for (const auto& c : cases)
    {
        ZDSPKorvelParameterID id;
        setParts(id, "old", 9, 9, 9, 9, 9);
        // DSP type 1 lets parsing run at all, and processor type 9 shows whether the prefix was
        // taken.
        id.ZsetDSPType(1);
        id.ZsetProcessorType(9);
        const juce::String before = id.ZgetParameterPath();
        EXPECT_EQ(id.ZparseParameterPath(c.path), c.ok) << c.path;
        EXPECT_EQ(id.ZgetProcessorType(), c.processorType) << c.path;
        EXPECT_EQ(id.ZgetModuleName(), c.name) << c.path;
        EXPECT_EQ(id.ZgetModuleID(), c.moduleId) << c.path;
        EXPECT_EQ(id.ZgetModuleType(), c.type) << c.path;
        EXPECT_EQ(id.ZgetChannelID(), c.channel) << c.path;
        EXPECT_EQ(id.ZgetAuxID(), c.aux) << c.path;
        EXPECT_EQ(id.ZgetParamID(), c.param) << c.path;
        // Only a successful parse replaces the stored path, and it stores the rebuilt, normalized
        // text rather than the input.
        EXPECT_EQ(id.ZgetParameterPath(), c.ok ? juce::String(c.storedPath) : before) << c.path;
    }
}

TEST(ZDSPKorvelParameterID, ParsingNeedsAPathDSPType)
{
    ZDSPKorvelParameterID id;
    id.ZsetModuleName("old");
    // With the default DSP type 0, parsing is refused before any field is written, so the
    // processor type and the name stay as they were.
    EXPECT_FALSE(id.ZparseParameterPath("/CTL/Gain1/12/3/0/0/5"));
    EXPECT_EQ(id.ZgetProcessorType(), 0);
    EXPECT_EQ(id.ZgetModuleName(), "old");
}

TEST(ZDSPKorvelParameterID, ModuleNamesFromCTextKeepAtMostEightBytes)
{
    struct Case
    {
        const char* text;
        int bytes;
    } cases[] = {{"GEQ____0X", 8},
                 {"AB\xff"
                  "DEFGHI",
                  2},
                 {"MatrixM0", 8},
                 {"Ab\xff"
                  "d",
                  4},
                 {"", 0}};
    for (const auto& c : cases)
    {
        ZDSPKorvelParameterID id;
        // At most eight bytes are kept. The nine-byte texts shrink to eight, or to the two bytes
        // before 0xFF, while the four-byte text keeps its 0xFF.
        id.ZsetModuleNameText(c.text);
        EXPECT_EQ(id.ZgetModuleName().length(), c.bytes) << c.text;
    }
    ZDSPKorvelParameterID id;
    id.ZsetModuleNameText("Ab\xff");
    EXPECT_EQ(id.ZgetModuleName()[2], static_cast<juce::juce_wchar>(0xFF)) << "0xFF kept in a short name";
}

TEST(ZDSPKorvelParameterID, WritesTheShortFormAndLeavesOutZeroIds)
{
    ZDSPKorvelParameterID id;
    setParts(id, "MatrixM0", 25, 0, 0, 0, 5);
    id.ZsetDeviceID(4);
    // MID and DEVICE_PERM_ID are written only when nonzero, and a zero physical ID is left out.
    // DSP_TYPE, MN, MT, C, A and P appear even on the fresh address.
    EXPECT_EQ(written(id), "\n<DSP_CONTROL DSP_TYPE=\"0\" MN=\"MatrixM0\" MID=\"25\" DEVICE_PERM_ID=\"4\" MT=\"0\" "
                           "C=\"0\" A=\"0\" P=\"5\">\n</DSP_CONTROL>");
    ZDSPKorvelParameterID fresh;
    EXPECT_EQ(written(fresh),
              "\n<DSP_CONTROL DSP_TYPE=\"0\" MN=\"\" MT=\"0\" C=\"0\" A=\"0\" P=\"0\">\n</DSP_CONTROL>");
}

TEST(ZDSPKorvelParameterID, ReadsTheLongFormWhenItHasAModuleDefinitionName)
{
    ZDSPKorvelParameterID id;
    // A non-empty MOD_DEF_NAME selects the long form: MOD_ID, DEV_ID, MOD_TYPE and CHNL_ID are
    // read, and MN and MT are ignored. DEVICE_PHYSICAL_ID is not read in this form, so it stays 0.
    // Wider values are cut to the field, so 70000 becomes 4464 and channel 300 becomes 44.
    loadFrom(id, "<DSP_CONTROL MOD_DEF_NAME=\"Gain1\" MOD_ID=\"70000\" DEV_ID=\"3\" MN=\"Other\" "
                 "DEVICE_PHYSICAL_ID=\"55\" MOD_TYPE=\"2\" CHNL_ID=\"300\" AUX_ID=\"4\" PARAM_ID=\"5\" MT=\"9\"/>");
    EXPECT_EQ(id.ZgetModuleName(), "Gain1");
    EXPECT_EQ(id.ZgetModuleID(), 70000 & 0xFFFF);
    EXPECT_EQ(id.ZgetDeviceID(), 3);
    EXPECT_EQ(id.ZgetPhysicalDeviceID(), 0);
    EXPECT_EQ(id.ZgetModuleType(), 2);
    EXPECT_EQ(id.ZgetChannelID(), 300 & 0xFF);

    ZDSPKorvelParameterID shortForm;
    // An empty MOD_DEF_NAME counts as absent, so the short attributes are read.
    loadFrom(shortForm, "<DSP_CONTROL MOD_DEF_NAME=\"\" MN=\"Other\" MT=\"9\" MOD_TYPE=\"2\"/>");
    EXPECT_EQ(shortForm.ZgetModuleName(), "Other");
    EXPECT_EQ(shortForm.ZgetModuleType(), 9);
}

TEST(ZDSPKorvelParameterID, NumbersReadLikeAtoiButNeverWrapFromOverlongDigits)
{
    struct Case
    {
        const char* value;
        int moduleId;
    } cases[] = {{"12", 12},
                 {" 12x", 12},
                 {"-1", 65535},
                 {"abc", 0},
                 {"65536", 0},
                 {"4294967297", 65535},
                 {"99999999999999999999999", 65535}};
    // Each text goes through the clamping decimal reader, and then the low 16 bits are kept. So -1
    // gives 65535 and 65536 wraps to 0, while 4294967297 and longer texts first clamp to the int32
    // maximum, whose low 16 bits are 65535.
    for (const auto& c : cases)
    {
        ZDSPKorvelParameterID id;
        loadFrom(id, juce::String("<DSP_CONTROL MID=\"") + c.value + "\"/>");
        EXPECT_EQ(id.ZgetModuleID(), c.moduleId) << c.value;
    }
}

TEST(ZDSPKorvelParameterID, SaveLoadSaveIsIdenticalForEveryField)
{
    ZDSPKorvelParameterID id;
    setParts(id, "Mix<&>\"'", 65535, 200, 1, 2, 3);
    id.ZsetPhysicalDeviceID(-2); // written unsigned, read back bit for bit
    id.ZsetDeviceID(65535);
    id.ZsetDescriptionName("Main \"gain\"");
    id.ZsetDSPType(1);
    id.ZsetProcessorType(2);
    const juce::String first = written(id);
    // Reserved XML characters in MN are escaped, and QNT_PROC_T comes before DSP_TYPE when a
    // processor type is set.
    EXPECT_TRUE(first.contains("QNT_PROC_T=\"2\" DSP_TYPE=\"1\" MN=\"Mix&lt;&amp;&gt;&quot;&apos;\""));
    EXPECT_TRUE(first.contains("DEVICE_PHYSICAL_ID=\"18446744073709551614\""));

    ZDSPKorvelParameterID back;
    loadFrom(back, first);
    EXPECT_EQ(written(back), first);
    EXPECT_TRUE(back.ZisSameParameter(&id));
    // The rebuilt path holds the unescaped name and the D_B prefix of processor type 2.
    EXPECT_EQ(back.ZgetParameterPath(), "/D_B/Mix<&>\"'/65535/200/1/2/3");
    EXPECT_EQ(back.ZgetParameterKey(), id.ZgetParameterKey());
}

TEST(ZDSPKorvelParameterID, AFailedWriteReportsFalse)
{
    ZDSPKorvelParameterID id;
    setParts(id, "Gain1", 12, 3, 0, 0, 5);
    id.ZsetProcessorType(1);
    id.ZsetPhysicalDeviceID(7);
    id.ZsetDeviceID(2);
    id.ZsetDescriptionName("d");
    juce::MemoryOutputStream all;
    // A full save into memory must succeed first, so any failure below comes from the refusing
    // stream and not from the address.
    ASSERT_TRUE(id.ZsaveDSPParamXML(all));
    for (int accepted = 0; accepted < 13; ++accepted)
    {
        // Each stream accepts `accepted` writes and refuses the next one. The save must return
        // false, and the attempt count of accepted + 1 shows it writes nothing after the first
        // refusal.
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(id.ZsaveDSPParamXML(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}

TEST(ZDSPKorvelParameterID, EachComparisonLooksAtItsOwnParts)
{
    ZDSPKorvelParameterID base;
    setParts(base, "Gain1", 12, 3, 4, 5, 6);
    base.ZsetPhysicalDeviceID(100);
    base.ZsetDeviceID(2);

    enum Change
    {
        none,
        physical,
        device,
        moduleId,
        name,
        type,
        channel,
        aux,
        param,
        dspType,
        processorType
    };
    struct Case
    {
        Change change;
        bool sameParameter, sameName, sameDevice, sameModuleId, sameModuleParam, sameChannel, sameAux, sameParam;
    } cases[] = {
        {none, true, true, true, true, true, true, true, true},
        {physical, false, true, false, true, true, true, true, true},
        {device, false, true, false, true, true, true, true, true},
        {moduleId, false, true, true, false, true, true, true, true},
        {name, false, false, true, true, false, true, true, true},
        {type, false, true, true, true, false, true, true, true},
        {channel, false, true, true, true, true, false, true, true},
        {aux, false, true, true, true, true, true, false, true},
        {param, false, true, true, true, false, true, true, false},
        {dspType, false, true, true, true, true, true, true, true},
        {processorType, false, true, true, true, true, true, true, true},
    };
    // The table shows which parts each comparison reads. ZisSameModuleParameter uses name, module
    // type and param but not channel or aux, ZisSameDevice uses both device IDs, and a changed DSP
    // or processor type is caught only by ZisSameParameter.
    for (const auto& c : cases)
    {
        ZDSPKorvelParameterID other;
        // Copying base first means exactly one part differs in each case.
        other.ZcopyFrom(&base);
        switch (c.change)
        {
        case physical:
            other.ZsetPhysicalDeviceID(101);
            break;
        case device:
            other.ZsetDeviceID(3);
            break;
        case moduleId:
            other.ZsetModuleID(13);
            break;
        case name:
            other.ZsetModuleName("Gain2");
            break;
        case type:
            other.ZsetModuleType(9);
            break;
        case channel:
            other.ZsetChannelID(9);
            break;
        case aux:
            other.ZsetAuxID(9);
            break;
        case param:
            other.ZsetParamID(9);
            break;
        case dspType:
            other.ZsetDSPType(1);
            break;
        case processorType:
            other.ZsetProcessorType(1);
            break;
        case none:
            break;
        }
        // c.change streams as its enum number, which identifies the failing row.
        EXPECT_EQ(base.ZisSameParameter(&other), c.sameParameter) << c.change;
        EXPECT_EQ(base.ZisSameModuleName(&other), c.sameName) << c.change;
        EXPECT_EQ(base.ZisSameDevice(&other), c.sameDevice) << c.change;
        EXPECT_EQ(base.ZisSameModuleID(&other), c.sameModuleId) << c.change;
        EXPECT_EQ(base.ZisSameModuleParameter(&other), c.sameModuleParam) << c.change;
        EXPECT_EQ(base.ZisSameChannel(&other), c.sameChannel) << c.change;
        EXPECT_EQ(base.ZisSameAux(&other), c.sameAux) << c.change;
        EXPECT_EQ(base.ZisSameParamID(&other), c.sameParam) << c.change;
    }
    // A null other never compares as the same.
    EXPECT_FALSE(base.ZisSameParameter(nullptr));
    EXPECT_FALSE(base.ZisSameChannel(nullptr));
}

TEST(ZDSPKorvelParameterID, EmptyModuleNamesAreNeverTheSame)
{
    ZDSPKorvelParameterID a, b;
    // Two fresh addresses have empty module names, which never match, so every name-based
    // comparison is false. The device comparison does not use the name, so it is true.
    EXPECT_FALSE(a.ZisSameParameter(&b));
    EXPECT_FALSE(a.ZisSameModuleName(&b));
    EXPECT_FALSE(a.ZisSameModuleParameter(&b));
    EXPECT_TRUE(a.ZisSameDevice(&b));
}

TEST(ZDSPKorvelParameterID, MeterParametersAreThoseOfModuleTypeOne)
{
    ZDSPKorvelParameterID id;
    id.ZsetModuleType(1);
    EXPECT_TRUE(id.ZisMeterParameter());
    EXPECT_FALSE(id.ZisControlParameter());
    id.ZsetModuleType(2);
    EXPECT_FALSE(id.ZisMeterParameter());
    EXPECT_TRUE(id.ZisControlParameter());
    // This kind accepts even a string value.
    EXPECT_TRUE(id.ZacceptsValue(juce::var("anything")));
}

TEST(ZDSPKorvelParameterID, PackedAddressesUnpackIntoTheFourBytes)
{
    ZDSPModuleParamAddress address;
    // Splits the 32-bit value into four bytes, module type highest and param lowest;
    // ZgetPackedAddress rebuilds the same value from them.
    address.ZsetPackedAddress(0x80010203u);
    EXPECT_EQ(address.packedAddress, -1) << "the cache is not touched";
    EXPECT_EQ(address.moduleType, 0x80);
    EXPECT_EQ(address.param, 3);
    EXPECT_EQ(static_cast<juce::uint32>(address.ZgetPackedAddress()), 0x80010203u);
}

TEST(ZDSPKorvelParameterID, TheAddressLogLineHasEveryPartInOrder)
{
    // Collects the log messages written while it lives, so the test can read the line
    // zformatParameterAddressText emits.
    ZLogCapture log;
    ZDSPKorvelParameterID id;
    setParts(id, "Gain1", 12, 3, 4, 5, 6);
    // The -1 shows in the line as 18446744073709551615, so the physical ID is printed unsigned.
    // Only the DSP type is set, so the processor type reads 0.
    id.ZsetPhysicalDeviceID(-1);
    id.ZsetDSPType(1);
    id.zformatParameterAddressText();
    const juce::StringArray lines = log.zmessages();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], "Ostrel DSP Parameter: Protocol Type: 1 Quenta processor type: 0 Protocol Target String: "
                        "/DSP/Gain1/12/3/4/5/6 Physical Device: 18446744073709551615 mod ID:12 ->Gain1 ModType:3 "
                        "Ch:4 Aux:5 Param:6");
}
