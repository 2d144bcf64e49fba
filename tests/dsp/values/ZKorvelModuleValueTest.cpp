/*
 * Tests ZKorvelModuleValue, one DSP value made of a packed 32-bit key and a variant whose kind (0
 * to 4 in these tests) follows the variant's type. The key holds module type, channel, aux and
 * parameter number as bytes from high to low, so the address 1, 255, 0, 7 packs to 0x01FF0007.
 * Most tests go through the helpers below, which write a value with ZsaveXML and read one with
 * ZloadXML. Other tests check description filling and listing order, which need a parameter
 * definition to be loaded first.
 */
#include "DSPTestSupport.h"
#include "support/ZFailingOutputStream.h"

#include "definitions/dsp/ZDSPParameterDefinition.h"
#include "dsp/values/ZKorvelModuleValue.h"

#include <gtest/gtest.h>

namespace
{
// Returns whatever text was written. A failed save is recorded as a test failure, but the partial
// text is still returned.
juce::String saveValue(ZKorvelModuleValue& value)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(value.ZsaveXML(out));
    return out.toUTF8();
}

// If parsing fails, this returns a default value rather than null, so callers can always
// dereference the result.
std::unique_ptr<ZKorvelModuleValue> readValue(const juce::String& text)
{
    auto element = zparseTestXml(text);
    auto value = std::make_unique<ZKorvelModuleValue>();
    if (element != nullptr)
    {
        EXPECT_TRUE(value->ZloadXML(*element));
    }
    return value;
}

// Builds a binary var, which these tests treat as kind 4. Each list entry adds one byte, copied
// from the first byte of the int's storage, so entries are meant to be 0 to 255.
juce::var bytes(std::initializer_list<int> list)
{
    juce::MemoryBlock block;
    for (int b : list)
        block.append(&b, 1);
    return juce::var(block);
}
} // namespace

// One value of each kind, written by hand from the element layout; read back and written again.
TEST(ZKorvelModuleValue, GoldenValueOfEachKind)
{
    std::vector<std::unique_ptr<ZKorvelModuleValue>> values;
    // Kinds 0 to 3 come from the address constructor. The string holds every XML special character
    // so that escaping is covered by the golden text.
    values.push_back(std::make_unique<ZKorvelModuleValue>(0, 1, 2, 3, juce::var(42)));
    values.push_back(std::make_unique<ZKorvelModuleValue>(1, 255, 0, 7, juce::var(true)));
    values.push_back(std::make_unique<ZKorvelModuleValue>(2, 0, 4, 9, juce::var(-0.25)));
    values.push_back(std::make_unique<ZKorvelModuleValue>(0, 3, 0, 1, juce::var("a<b & \"c\" 'd'>")));
    // The binary value uses the raw-key constructor with the top bit set, so its module type byte
    // is 0x80.
    values.push_back(std::make_unique<ZKorvelModuleValue>(0x80000000, bytes({0x0a, 0xff, 0x00})));

    // The golden file holds the five elements back to back with no root element. That is why they
    // are wrapped in ROOT before parsing.
    const auto golden = zreadDSPGoldenFile("module_values.xml");
    juce::String written;
    for (auto& value : values)
        written += saveValue(*value);
    EXPECT_EQ(written, golden);

    auto root = zparseTestXml("<ROOT>" + golden + "</ROOT>");
    ASSERT_NE(root, nullptr);
    juce::String again;
    int n = 0;
    for (auto* child : root->getChildIterator())
    {
        ZKorvelModuleValue read;
        ASSERT_TRUE(read.ZloadXML(*child));
        ASSERT_LT(n, (int)values.size());
        EXPECT_EQ(read.ZgetValueKind(), values[(size_t)n]->ZgetValueKind());
        EXPECT_EQ(read.ZgetKey(), values[(size_t)n]->ZgetKey());
        // Kind 4 variants are not compared directly. Their round trip is proved by the rewritten
        // text matching the golden text.
        if (read.ZgetValueKind() != 4)
        {
            EXPECT_EQ(read.ZgetVariant(), values[(size_t)n]->ZgetVariant());
        }
        again += saveValue(read);
        ++n;
    }
    // ASSERT_LT above catches extra elements; this check catches missing ones.
    EXPECT_EQ(n, 5);
    EXPECT_EQ(again, golden);
}

TEST(ZKorvelModuleValue, ReadingByKind)
{
    struct Case
    {
        const char* element;
        int kind;
        juce::var value;
    };
    // Without VT the kind is 0. Kind 0 reads "true" as 0. Kind 1 is true only for "1", so "2" and
    // "true" read false. Kind 3 decodes entities. An empty element gives kind 0 with value 0.
    const Case cases[] = {
        {"<DSP_V V=\"12\"/>", 0, 12},
        {"<DSP_V V=\"true\"/>", 0, 0},
        {"<DSP_V VT=\"1\" V=\"1\"/>", 1, true},
        {"<DSP_V VT=\"1\" V=\"2\"/>", 1, false},
        {"<DSP_V VT=\"1\" V=\"true\"/>", 1, false},
        {"<DSP_V VT=\"2\" V=\"2.5\"/>", 2, 2.5},
        {"<DSP_V VT=\"3\" V=\"x &amp; y\"/>", 3, "x & y"},
        {"<DSP_V/>", 0, 0},
    };
    for (const auto& c : cases)
    {
        auto value = readValue(c.element);
        EXPECT_EQ(value->ZgetValueKind(), c.kind) << c.element;
        EXPECT_EQ(value->ZgetVariant(), c.value) << c.element;
    }
}

TEST(ZKorvelModuleValue, AddressForms)
{
    // Short form: MT, C, A and P are the four key bytes, so 3, 4, 5, 6 pack to 0x03040506.
    auto shortForm = readValue("<DSP_V MT=\"3\" C=\"4\" A=\"5\" P=\"6\" V=\"0\"/>");
    EXPECT_EQ(shortForm->ZgetKey(), 0x03040506);

    // With a non-empty MOD_DEF_NAME, MOD_TYPE, CHNL_ID, AUX_ID and PARAM_ID are used and the MT,
    // C, A, P attributes of 7 are ignored. So 2, 1, 0, 9 give 0x02010009.
    auto longForm = readValue("<DSP_V MOD_DEF_NAME=\"Mixer\" MOD_TYPE=\"2\" CHNL_ID=\"1\" AUX_ID=\"0\" PARAM_ID=\"9\" "
                              "MT=\"7\" C=\"7\" A=\"7\" P=\"7\" V=\"0\"/>");
    EXPECT_EQ(longForm->ZgetModuleType(), 2);
    EXPECT_EQ(longForm->ZgetKey(), 0x02010009);

    // An empty MOD_DEF_NAME is the short form.
    auto emptyName = readValue("<DSP_V MOD_DEF_NAME=\"\" MOD_TYPE=\"2\" MT=\"7\" V=\"0\"/>");
    EXPECT_EQ(emptyName->ZgetModuleType(), 7);
}

TEST(ZKorvelModuleValue, KeysAndConstructors)
{
    // The plain 0 becomes an int variant, which is kind 0.
    ZKorvelModuleValue byAddress(1, 255, 0, 7, 0);
    EXPECT_EQ(byAddress.ZgetKey(), 0x01FF0007);
    // The raw-key constructor takes a signed int32, hence the cast. The key splits back into 0xFE,
    // 1, 2, 3, and the string makes it kind 3.
    ZKorvelModuleValue byKey(static_cast<juce::int32>(0xFE010203), juce::var("t"));
    EXPECT_EQ(byKey.ZgetModuleType(), 0xFE);
    EXPECT_EQ(byKey.ZgetChannel(), 1);
    EXPECT_EQ(byKey.ZgetAux(), 2);
    EXPECT_EQ(byKey.ZgetParameterNumber(), 3);
    EXPECT_EQ(byKey.ZgetValueKind(), 3);
    // A default value has key 0, kind 0 and an int 0 variant.
    ZKorvelModuleValue empty;
    EXPECT_EQ(empty.ZgetKey(), 0);
    EXPECT_EQ(empty.ZgetValueKind(), 0);
    EXPECT_EQ(empty.ZgetVariant(), juce::var(0));
}

TEST(ZKorvelModuleValue, SetVariantDerivesTheKind)
{
    ZKorvelModuleValue value;
    // An int64 beyond 32 bits still counts as kind 0, and a void var gives kind 4, the same as
    // binary data.
    const std::pair<juce::var, int> cases[] = {{juce::var(5), 0},      {juce::var((juce::int64)1 << 40), 0},
                                               {juce::var(false), 1},  {juce::var(0.5), 2},
                                               {juce::var("text"), 3}, {bytes({1}), 4},
                                               {juce::var(), 4}};
    for (const auto& [variant, kind] : cases)
    {
        // One value is reused for every case, so each case shows the kind is worked out again
        // rather than left over.
        value.ZsetVariant(variant);
        EXPECT_EQ(value.ZgetValueKind(), kind) << variant.toString();
    }
}

TEST(ZKorvelModuleValue, CopyTakesKindValueAndAddress)
{
    ZKorvelModuleValue source(4, 3, 2, 1, juce::var(0.75));
    ZKorvelModuleValue target;
    // The target starts at key 0, so the copied key proves the address is copied, not only the
    // variant.
    ASSERT_EQ(target.ZgetKey(), 0);
    target.ZcopyFrom(source);
    EXPECT_EQ(target.ZgetKey(), 0x04030201);
    EXPECT_EQ(target.ZgetValueKind(), 2);
    EXPECT_EQ(target.ZgetVariant(), juce::var(0.75));
}

TEST(ZKorvelModuleValue, WriterStopsAtTheFirstRefusedWrite)
{
    ZKorvelModuleValue value(1, 2, 3, 4, juce::var(true));
    // The full output of an unrestricted save is the reference text.
    juce::MemoryOutputStream counting;
    ASSERT_TRUE(value.ZsaveXML(counting));
    for (int accepted = 0; accepted < 8; ++accepted)
    {
        // The stream is built with the number of writes it accepts. A failed save must stop right
        // after the first refused write, so attempts equal accepted plus one. A successful save
        // must match the reference.
        ZFailingOutputStream out(accepted);
        const bool ok = value.ZsaveXML(out);
        if (!ok)
        {
            EXPECT_EQ(out.attempts, accepted + 1);
        }
        else
        {
            EXPECT_EQ(out.toString(), counting.toString());
        }
    }
}

TEST(ZKorvelModuleValue, ListingOrder)
{
    const juce::String groupA("A"), groupB("B"), moduleX("X"), moduleY("Y");
    auto parameter = std::make_unique<ZDSPParameterDefinition>();
    // The parameter's dB unit is what makes the value text "1dB" below.
    auto element = zparseTestXml("<DSP_PARAMETER ID=\"3\" NAME=\"Gain\" UNIT=\"dB\" D_MAX=\"10\"/>");
    parameter->ZloadXML(element.get());

    // Each value has module type 0 and the variant 1. With a null group no description is filled,
    // which the last case uses.
    auto described = [&](const juce::String* group, const juce::String* module, int channel, int aux, int number)
    {
        auto value = std::make_unique<ZKorvelModuleValue>(0, (juce::uint8)channel, (juce::uint8)aux,
                                                          (juce::uint8)number, juce::var(1));
        if (group != nullptr)
            value->zfillDescription(group, module, true, *parameter);
        return value;
    };

    auto base = described(&groupA, &moduleX, 1, 1, 1);
    struct Case
    {
        std::unique_ptr<ZKorvelModuleValue> other;
        int sign;
    };
    // Order is group, then module, then channel, aux and parameter number. Against base A, X, 1,
    // 1, 1, the entry A, X, 0, 9, 9 sorts before base because channel outranks aux and number. An
    // undescribed value compares equal.
    Case cases[] = {
        {described(&groupB, &moduleX, 0, 0, 0), -1}, {described(&groupA, &moduleY, 0, 0, 0), -1},
        {described(&groupA, &moduleX, 2, 0, 0), -1}, {described(&groupA, &moduleX, 1, 2, 0), -1},
        {described(&groupA, &moduleX, 1, 1, 2), -1}, {described(&groupA, &moduleX, 1, 1, 1), 0},
        {described(&groupA, &moduleX, 0, 9, 9), 1},  {described(nullptr, nullptr, 9, 9, 9), 0},
    };
    for (auto& c : cases)
    {
        const int result = ZcompareModuleValues(base.get(), c.other.get());
        // Only the sign of the comparison is fixed, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
    // Comparing with null gives 0 rather than an order.
    EXPECT_EQ(ZcompareModuleValues(base.get(), nullptr), 0);
    EXPECT_EQ(*base->ZgetParameterName(), "Gain");
    EXPECT_EQ(base->ZgetValueText(), "1dB");
    // Resetting clears the filled flag, drops the group text to null and empties the value text.
    base->ZresetDescription();
    EXPECT_FALSE(base->ZisDisplayFilled());
    EXPECT_EQ(base->ZgetGroupText(), nullptr);
    EXPECT_TRUE(base->ZgetValueText().isEmpty());
}
