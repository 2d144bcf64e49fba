/*
 * Tests the Vendral address, whose path is /rurov/ followed by control module, control name and
 * offset, and whose key is the 64-bit hash of that path. It covers building and parsing paths,
 * writing and reading HANDLE and MASK, when the stored path is rebuilt, which fields comparison
 * and copy use, and the control hash that fills lookup maps. It also tests the local kind, which
 * keeps any path text it is given and compares only its local data fields.
 */
#include "addressing/parameters/ParameterPaths.h"
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "addressing/parameters/ZDSPVendralLocalParameterID.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

namespace
{
juce::String written(ZDSPParameterID& id)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(id.ZsaveDSPParamXML(out));
    return out.toString();
}

void loadFrom(ZDSPParameterID& id, const juce::String& xml)
{
    const auto element = juce::parseXML(xml);
    ASSERT_NE(element, nullptr) << xml;
    EXPECT_TRUE(id.ZloadDSPParamXML(*element));
}

// Control module, control name and offset go through their setters, so the stored path is already
// built when fill returns, as the path check after it shows.
void fill(ZDSPVendralParameterID& id)
{
    id.ZgetModuleReference().moduleName = "Scaler1";
    id.ZgetModuleReference().moduleID = 3;
    id.ZsetPhysicalDeviceID(77);
    id.ZsetDeviceID(2);
    auto& control = id.ZgetControl();
    control.instance = 1;
    control.handle = 0x1234;
    control.mask = -1;
    id.ZsetControlModule("Scaler");
    id.ZsetControlName("masterGain");
    id.ZsetOffset(0);
}
} // namespace

TEST(ZDSPVendralParameterID, BuildsTheExamplePathAndKeysIt)
{
    EXPECT_EQ(zbuildVendralParameterPath("Scaler", "masterGain", 0), "/rurov/Scaler/masterGain/0");
    EXPECT_EQ(zbuildVendralParameterPath("M", "c", 255), "/rurov/M/c/255");
    ZDSPVendralParameterID id;
    fill(id);
    EXPECT_EQ(id.ZgetParameterPath(), "/rurov/Scaler/masterGain/0");
    EXPECT_EQ(static_cast<juce::uint64>(id.ZgetParameterKey()), 0xc9fdd1cb0c1a846bull);
    // The 32-bit key is JUCE's 32-bit hash of the same path text.
    EXPECT_EQ(id.ZgetParameterKey32(), juce::String("/rurov/Scaler/masterGain/0").hashCode());
}

TEST(ZDSPVendralParameterID, ParsesPathsAsTheReaderAlwaysHas)
{
    struct Case
    {
        // Only the case-sensitive /rurov prefix is required. With two segments the module is empty
        // and the control name is /rurov, three segments leave an empty control name, and offset
        // 300 keeps its low byte, 44.
        const char* path;
        bool ok;
        const char* module;
        const char* control;
        int offset;
    } cases[] = {
        {"/rurov/Scaler/masterGain/0", true, "Scaler", "masterGain", 0},
        {"/rurov/Eq/band/300", true, "Eq", "band", 44},
        {"/rurov/Scaler", true, "", "/rurov", 0},
        {"/rurov/Scaler/gain", true, "Scaler", "", 0},
        {"/rurov/", true, "", "/rurov", 0},
        {"/Rurov/Scaler/masterGain/0", false, "old", "oldName", 9},
        {"/zdsp/x", false, "old", "oldName", 9},
    };
    for (const auto& c : cases)
    {
        ZDSPVendralParameterID id;
        id.ZgetControl().module = "old";
        id.ZgetControl().controlName = "oldName";
        id.ZgetControl().offset = 9;
        EXPECT_EQ(id.ZparsePathString(c.path), c.ok) << c.path;
        EXPECT_EQ(id.ZgetControl().module, c.module) << c.path;
        EXPECT_EQ(id.ZgetControl().controlName, c.control) << c.path;
        EXPECT_EQ(id.ZgetControl().offset, c.offset) << c.path;
        // A successful parse sets the instance to 1; a failed one leaves the default 0.
        EXPECT_EQ(id.ZgetControl().instance, c.ok ? 1 : 0) << c.path;
        EXPECT_TRUE(id.ZgetParameterPath().isEmpty()) << "the parser leaves the path to the caller";
    }
    ZDSPVendralParameterID id;
    ASSERT_TRUE(id.ZparsePathString("/rurov/Scaler/masterGain/0"));
    // The key computed after parsing builds the path from the parsed parts and equals the key fill
    // gives.
    EXPECT_EQ(static_cast<juce::uint64>(id.ZcomputeParameterKey()), 0xc9fdd1cb0c1a846bull);
}

TEST(ZDSPVendralParameterID, WritesHandleAndMaskInHexAndReadsThemBack)
{
    ZDSPVendralParameterID id;
    fill(id);
    // MOD is written from the control record and escaped, so a direct change shows even without
    // the setter.
    id.ZgetControl().module = "A&B";
    id.ZsetDescriptionName("Gain");
    const juce::String xml = written(id);
    // HANDLE and MASK are written as 0x plus eight lowercase hex digits, so mask -1 becomes
    // 0xffffffff. MID, DEVICE_PHYSICAL_ID, DEVICE_PERM_ID and DESC_NAME are left out when zero or
    // empty, as the fresh element below shows.
    EXPECT_EQ(xml, "\n<VENDRAL_CONTROL MN=\"Scaler1\" MID=\"3\" DEVICE_PHYSICAL_ID=\"77\" DEVICE_PERM_ID=\"2\" "
                   "INST=\"1\" MOD=\"A&amp;B\" CTL_NAME=\"masterGain\" HANDLE=\"0x00001234\" MASK=\"0xffffffff\" "
                   "OFFSET=\"0\" DESC_NAME=\"Gain\">\n</VENDRAL_CONTROL>");
    ZDSPVendralParameterID back;
    loadFrom(back, xml);
    EXPECT_EQ(back.ZgetControl().handle, 0x1234);
    EXPECT_EQ(back.ZgetControl().mask, -1);
    EXPECT_TRUE(back.ZisSameParameter(&id));
    EXPECT_EQ(written(back), xml);

    ZDSPVendralParameterID fresh;
    EXPECT_EQ(written(fresh), "\n<VENDRAL_CONTROL MN=\"\" INST=\"0\" MOD=\"\" CTL_NAME=\"\" HANDLE=\"0x00000000\" "
                              "MASK=\"0x00000000\" OFFSET=\"0\">\n</VENDRAL_CONTROL>");
}

TEST(ZDSPVendralParameterID, ReadsHandlesInEitherForm)
{
    struct Case
    {
        // HANDLE and MASK share the hex-or-decimal reader. A 0x or 0X prefix reads hex clamped to
        // 32 bits, anything else reads decimal, and a bare prefix or a non-number reads as 0.
        const char* text;
        juce::int32 value;
    } cases[] = {{"0x00001234", 0x1234}, {"0XFFFFFFFF", -1}, {"4660", 4660}, {"-2", -2},
                 {"0x1ffffffff", -1},    {"0x", 0},          {"", 0},        {"zz", 0}};
    for (const auto& c : cases)
    {
        ZDSPVendralParameterID id;
        loadFrom(id, juce::String("<VENDRAL_CONTROL HANDLE=\"") + c.text + "\" MASK=\"" + c.text + "\"/>");
        EXPECT_EQ(id.ZgetControl().handle, c.value) << c.text;
        EXPECT_EQ(id.ZgetControl().mask, c.value) << c.text;
    }
}

TEST(ZDSPVendralParameterID, AFreshlyLoadedIDHasTheEmptyPathUntilAKeyIsComputed)
{
    ZDSPVendralParameterID id;
    loadFrom(id, "<VENDRAL_CONTROL MN=\"S\" MOD=\"Scaler\" CTL_NAME=\"masterGain\" OFFSET=\"0\"/>");
    // Loading computes no key, so the 32-bit key still reads 0.
    EXPECT_EQ(id.ZgetParameterKey32(), 0);
    id.ZsetOffset(0);
    EXPECT_TRUE(id.ZgetParameterPath().isEmpty()) << "an unchanged offset does not rebuild the path";
    // ZgetParameterKey finds no key, so it builds the path from the loaded control record and
    // hashes it; the path appears only now.
    EXPECT_EQ(static_cast<juce::uint64>(id.ZgetParameterKey()), 0xc9fdd1cb0c1a846bull);
    EXPECT_EQ(id.ZgetParameterPath(), "/rurov/Scaler/masterGain/0");
}

TEST(ZDSPVendralParameterID, HandleAndMaskDifferenceKeepsTheKeyButNotTheEquality)
{
    ZDSPVendralParameterID a, b;
    fill(a);
    fill(b);
    EXPECT_TRUE(a.ZisSameParameter(&b));
    b.ZgetControl().handle = 5;
    // The key uses only module, control name and offset, so a different handle keeps it, while
    // ZisSameParameter also compares the handle.
    EXPECT_EQ(a.ZcomputeParameterKey(), b.ZcomputeParameterKey());
    EXPECT_FALSE(a.ZisSameParameter(&b));

    ZDSPVendralParameterID unnamedA, unnamedB;
    // Default addresses have empty module names and so never count as the same.
    EXPECT_FALSE(unnamedA.ZisSameParameter(&unnamedB));
}

TEST(ZDSPVendralParameterID, ComparesAndCopiesOneFieldAtATime)
{
    ZDSPVendralParameterID base;
    fill(base);
    using Change = void (*)(ZDSPVendralParameterID&);
    const Change changes[] = {
        [](ZDSPVendralParameterID& id) { id.ZsetPhysicalDeviceID(78); },
        [](ZDSPVendralParameterID& id) { id.ZsetDeviceID(3); },
        [](ZDSPVendralParameterID& id) { id.ZgetModuleReference().moduleID = 4; },
        [](ZDSPVendralParameterID& id) { id.ZgetModuleReference().moduleName = "Other"; },
        [](ZDSPVendralParameterID& id) { id.ZgetControl().instance = 2; },
        [](ZDSPVendralParameterID& id) { id.ZsetControlModule("M"); },
        [](ZDSPVendralParameterID& id) { id.ZsetControlName("c"); },
        [](ZDSPVendralParameterID& id) { id.ZgetControl().mask = 1; },
        [](ZDSPVendralParameterID& id) { id.ZsetOffset(1); },
    };
    for (size_t i = 0; i < std::size(changes); ++i)
    {
        ZDSPVendralParameterID other;
        // Copying from the same kind carries every field checked here, so each copy starts equal
        // to base.
        other.ZcopyFrom(&base);
        EXPECT_TRUE(other.ZisSameParameter(&base)) << i;
        changes[i](other);
        EXPECT_FALSE(other.ZisSameParameter(&base)) << i;
        // Only the first two changes touch the device IDs, so ZisSameDevice is false for them and
        // true for the rest. Each single change is enough to break ZisSameParameter.
        EXPECT_EQ(other.ZisSameDevice(&base), i > 1) << i;
    }
}

TEST(ZDSPVendralParameterID, OtherKindsAreNeverTheSame)
{
    ZDSPVendralParameterID vendral;
    fill(vendral);
    ZDSPKorvelParameterID korvel;
    korvel.ZsetModuleName("Scaler1");
    korvel.ZsetPhysicalDeviceID(77);
    korvel.ZsetDeviceID(2);
    const std::pair<ZDSPParameterID*, ZDSPParameterID*> pairs[] = {{&vendral, &korvel}, {&korvel, &vendral}};
    // Each comparison runs in both directions, so neither kind may report a match as the receiver.
    for (const auto& [a, b] : pairs)
    {
        EXPECT_FALSE(a->ZisSameParameter(b));
        EXPECT_FALSE(a->ZisSameDevice(b));
        EXPECT_FALSE(a->ZisSameModuleName(b));
        EXPECT_FALSE(a->ZisSameModuleID(b));
        EXPECT_FALSE(a->ZisSameModuleParameter(b));
        EXPECT_FALSE(a->ZisSameChannel(b));
        EXPECT_FALSE(a->ZisSameAux(b));
        EXPECT_FALSE(a->ZisSameParamID(b));
    }
    // Copying across kinds takes only the description.
    korvel.ZsetDescriptionName("K");
    vendral.ZcopyFrom(&korvel);
    EXPECT_EQ(vendral.ZgetDescriptionName(), "K");
    // The physical ID and control module keep the values fill gave them.
    EXPECT_EQ(vendral.ZgetPhysicalDeviceID(), 77);
    EXPECT_EQ(vendral.ZgetControl().module, "Scaler");
}

TEST(ZDSPVendralParameterID, TheControlHashFillsTheLookupMaps)
{
    ZVendralParameterPath control;
    control.instance = 1;
    control.module = "Scaler";
    control.controlName = "masterGain";
    control.handle = -1;
    control.mask = 255;
    control.offset = 2;
    // The hash covers instance, module, control name, handle as unsigned, mask and offset, joined
    // by slashes. Computing it records each field under that hash for the look-ups.
    const juce::int32 hash = control.ZgetControlHash();
    EXPECT_EQ(hash, juce::String("1/Scaler/masterGain/4294967295/255/2").hashCode());
    EXPECT_EQ(control.ZlookUpModule(hash), "Scaler");
    EXPECT_EQ(control.ZlookUpControlName(hash), "masterGain");
    EXPECT_EQ(control.ZlookUpHandle(hash), -1);
    EXPECT_EQ(control.ZlookUpMask(hash), 255);
    EXPECT_EQ(control.ZlookUpOffset(hash), 2);
    // The cached hash ignores the change until ZcomputeControlHash runs. The entries stored under
    // the old hash remain, so the old offset 2 is still found.
    control.offset = 3;
    EXPECT_EQ(control.ZgetControlHash(), hash) << "cached until recomputed";
    EXPECT_NE(control.ZcomputeControlHash(), hash);
    EXPECT_EQ(control.ZlookUpOffset(hash), 2);
}

TEST(ZDSPVendralLocalParameterID, KeepsItsPathAndComparesOnlyItsLocalFields)
{
    ZDSPVendralLocalParameterID a, b;
    // The local kind accepts either prefix and stores the path text exactly as given.
    EXPECT_TRUE(a.ZparsePathString("/zdsp/local/level"));
    EXPECT_TRUE(b.ZparsePathString("/rurov/other/x/1"));
    EXPECT_EQ(a.ZgetParameterPath(), "/zdsp/local/level");
    // Its key is the 64-bit hash of the stored text.
    EXPECT_EQ(a.ZcomputeParameterKey(), juce::String("/zdsp/local/level").hashCode64());
    EXPECT_EQ(a.ZgetParameterPath(), "/zdsp/local/level") << "the key does not rebuild the path";
    // The two differ only in path, and the local kind compares its local fields rather than the
    // path, so they count as the same.
    EXPECT_TRUE(a.ZisSameParameter(&b));

    using Change = void (*)(ZDSPVendralLocalParameterID&);
    const Change changes[] = {
        [](ZDSPVendralLocalParameterID& id) { id.localDataName = "n"; },
        [](ZDSPVendralLocalParameterID& id) { id.secondText = "s"; },
        [](ZDSPVendralLocalParameterID& id) { id.thirdText = "t"; },
        [](ZDSPVendralLocalParameterID& id) { id.valueKind = 1; },
        [](ZDSPVendralLocalParameterID& id) { id.value = juce::var("0"); },
        [](ZDSPVendralLocalParameterID& id) { id.maximum = 1; },
        [](ZDSPVendralLocalParameterID& id) { id.minimum = -1; },
    };
    for (size_t i = 0; i < std::size(changes); ++i)
    {
        ZDSPVendralLocalParameterID other;
        // Each fresh address differs from a in one local field; copying it must carry that field
        // across.
        changes[i](other);
        EXPECT_FALSE(other.ZisSameParameter(&a)) << i;
        ZDSPVendralLocalParameterID copy;
        copy.ZcopyFrom(&other);
        EXPECT_TRUE(copy.ZisSameParameter(&other)) << i;
    }

    // Against a plain Vendral ID the control record decides.
    ZDSPVendralParameterID plain;
    EXPECT_FALSE(a.ZisSameParameter(&plain));
}

TEST(ZDSPVendralLocalParameterID, AcceptsValuesByKind)
{
    struct Case
    {
        // Kind 0 takes only int or int64 values from minimum to maximum inclusive, rejecting
        // doubles and strings. Kind 1 takes only booleans, kind 2 only strings, and kind 3
        // nothing.
        int kind;
        int minimum, maximum;
        juce::var value;
        bool accepted;
    } cases[] = {
        {0, 0, 0, juce::var(0), true},
        {0, 0, 0, juce::var(1), false},
        {0, -5, 5, juce::var(-5), true},
        {0, -5, 5, juce::var(6), false},
        {0, -5, 5, juce::var(juce::int64(5)), true},
        {0, 0, 10, juce::var(3.0), false},
        {0, 0, 10, juce::var("3"), false},
        {1, 0, 0, juce::var(true), true},
        {1, 0, 0, juce::var(1), false},
        {2, 0, 0, juce::var("x"), true},
        {2, 0, 0, juce::var(1), false},
        {3, 0, 0, juce::var(0), false},
    };
    for (const auto& c : cases)
    {
        ZDSPVendralLocalParameterID id;
        id.valueKind = c.kind;
        id.minimum = c.minimum;
        id.maximum = c.maximum;
        EXPECT_EQ(id.ZacceptsValue(c.value), c.accepted) << c.kind << " " << c.value.toString();
    }
    ZDSPVendralParameterID plain;
    // The plain Vendral kind accepts any value, even an empty var.
    EXPECT_TRUE(plain.ZacceptsValue(juce::var()));
}

TEST(ZDSPVendralParameterID, AFailedWriteReportsFalse)
{
    ZDSPVendralParameterID id;
    fill(id);
    id.ZsetDescriptionName("d");
    // Every cut-off from zero to twelve accepted writes must fail the save and stop it at the
    // refusal.
    for (int accepted = 0; accepted < 13; ++accepted)
    {
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(id.ZsaveDSPParamXML(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}
