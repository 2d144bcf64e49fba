/*
 * Tests the AudioWeaver definitions. It checks how class-id hex texts are read, how a module
 * definition reads its parameters and refuses duplicate or out-of-range ids, and how the library
 * indexes modules by class id. The index is tested both for entries loaded one at a time and for a
 * built-in catalogue.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/audioweaver/AudioWeaverText.h"
#include "definitions/audioweaver/ZAWDSPDefinitionLibrary.h"
#include "definitions/audioweaver/ZAWDSPModuleDefinition.h"

#include <gtest/gtest.h>

namespace
{
// Wraps the given children in one module element. The text is held in a static string so the
// returned pointer outlives the call, but each call overwrites it, so the pointer holds only until
// the next call.
const char* moduleWith(const char* children)
{
    static juce::String text;
    text =
        juce::String("<DEFINITION ID=\"2057\" NAME=\"AWScaler\" CLASS_ID=\"0xBEEF0809\">") + children + "</DEFINITION>";
    return text.toRawUTF8();
}
} // namespace

// Characters that are not hex digits, such as the 'x' of 0x or a space, are skipped. A ninth digit
// is shifted out of 32 bits, so "1BEEF0809" keeps BEEF0809. Texts with no digits give 0.
TEST(AudioWeaverText, HexTextsSkipOtherCharactersAndKeepTheLastEightDigits)
{
    const struct
    {
        const char* text;
        juce::uint32 value;
    } cases[] = {
        {"0xBEEF0809", 0xBEEF0809u},
        {"BEEF0809", 0xBEEF0809u},
        {"beef0809", 0xBEEF0809u},
        {"12 34", 0x1234u},
        {"1BEEF0809", 0xBEEF0809u},
        {"", 0u},
        {"xyz", 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zreadAudioWeaverHex(c.text), c.value) << c.text;
    // The same class id written as its decimal value.
    EXPECT_EQ(zreadAudioWeaverHex("0xBEEF0809"), 3203336201u);
}

// Three parameters share no ids, and two of them share a name, so name lookup must choose between
// equal names.
TEST(ZAWDSPModuleDefinition, ReadsClassIdAndFindsParametersByIdAndName)
{
    ZReadDefinition<ZAWDSPModuleDefinition> read(
        moduleWith("<AW_DSP_PARAMETER ID=\"0\" NAME=\"gain\"/><AW_DSP_PARAMETER ID=\"1\" NAME=\"gain\"/>"
                   "<AW_DSP_PARAMETER ID=\"2\" NAME=\"mute\"/>"));
    ASSERT_EQ(read.result, 2057);
    EXPECT_EQ(read.definition.ZgetClassId(), 0xBEEF0809u);
    EXPECT_EQ(read.definition.ZgetClassIdText(), "0xBEEF0809");
    EXPECT_EQ(read.definition.getParameterIds(), juce::Array<int>({0, 1, 2}));
    // Two parameters of one name: both by id, the first by name.
    EXPECT_EQ(read.definition.getParameterByName("gain"), read.definition.getParameter(0));
    EXPECT_EQ(read.definition.getParameterByName("mute"), read.definition.getParameter(2));
    EXPECT_EQ(read.definition.getParameterByName("none"), nullptr);
}

// A plain DSP_PARAMETER child is read too, taking id 3, so the AW child "b" with id 3 is refused.
// Ids 200 and -1 are refused as well, with the same duplicate message.
TEST(ZAWDSPModuleDefinition, RefusesDuplicateAndUncarriableParameterIds)
{
    ZLogCapture log;
    ZReadDefinition<ZAWDSPModuleDefinition> read(
        moduleWith("<DSP_PARAMETER ID=\"3\" NAME=\"a\"/><AW_DSP_PARAMETER ID=\"3\" NAME=\"b\"/>"
                   "<AW_DSP_PARAMETER ID=\"200\" NAME=\"c\"/><AW_DSP_PARAMETER ID=\"-1\" NAME=\"d\"/>"));
    // Only the first id 3 survives, so neither "b" nor "c" can be found by name.
    EXPECT_EQ(read.definition.getParameterIds(), juce::Array<int>({3}));
    EXPECT_EQ(read.definition.getParameterByName("b"), nullptr);
    EXPECT_EQ(read.definition.getParameterByName("c"), nullptr);
    const auto lines = log.zmessages();
    EXPECT_TRUE(lines.contains("ZAWDSPModuleDefinition->ZloadXML: Duplicate parameter ID :3"));
    // 200 does not fit the one-byte key: it reads as -56 and is refused.
    EXPECT_TRUE(lines.contains("ZAWDSPModuleDefinition->ZloadXML: Duplicate parameter ID :-56"));
    EXPECT_TRUE(lines.contains("ZAWDSPModuleDefinition->ZloadXML: Duplicate parameter ID :-1"));
}

// Class-id texts go through the hex reader, so "BEEF0001" and "0xbeef0001" give one key, and the
// second load replaces the first in the index. The third load reuses id 2: it still returns true,
// but its class id 0xBEEF0002 never reaches the index.
TEST(ZAWDSPDefinitionLibrary, TheLaterEntryOfAClassIdWinsTheIndex)
{
    ZAWDSPDefinitionLibrary library;
    const auto first = zparseElement("<DEFINITION ID=\"1\" NAME=\"A\" CLASS_ID=\"BEEF0001\"/>");
    const auto second = zparseElement("<DEFINITION ID=\"2\" NAME=\"B\" CLASS_ID=\"0xbeef0001\"/>");
    const auto duplicate = zparseElement("<DEFINITION ID=\"2\" NAME=\"C\" CLASS_ID=\"0xbeef0002\"/>");
    ASSERT_TRUE(library.zloadComponentDefinition(first.get()));
    ASSERT_TRUE(library.zloadComponentDefinition(second.get()));
    {
        ZLogCapture log;
        EXPECT_TRUE(library.zloadComponentDefinition(duplicate.get())); // refused id: not indexed
    }
    ASSERT_NE(library.getDefinitionByClassId(0xBEEF0001u), nullptr);
    EXPECT_EQ(library.getDefinitionByClassId(0xBEEF0001u)->ZgetID(), 2);
    EXPECT_EQ(library.getDefinitionByClassId(0xBEEF0002u), nullptr);
    // Clearing the library empties the class-id index as well as the entries.
    library.ZclearLibrary();
    EXPECT_EQ(library.getDefinitionByClassId(0xBEEF0001u), nullptr);
}

// Loads a built-in catalogue and checks that five of its modules resolve alike by id, name and
// class id, each with at least one parameter.
TEST(ZAWDSPDefinitionLibrary, TheBuiltInModulesResolveByIdNameAndClassId)
{
    ZAWDSPDefinitionLibrary library;
    ASSERT_TRUE(library.ZloadLibraryXML("KorvelRUROVComponentConf_xml"));
    const struct
    {
        int id;
        juce::uint32 classId;
    } modules[] = {
        {2057, 0xBEEF0809u}, {2067, 0xBEEF0813u}, {2068, 0xBEEF0814u}, {2076, 0xBEEF081Cu}, {2155, 0xBEEF086Bu}};
    for (const auto& m : modules)
    {
        auto* byClass = library.getDefinitionByClassId(m.classId);
        ASSERT_NE(byClass, nullptr) << m.id;
        EXPECT_EQ(byClass->ZgetID(), m.id);
        // For example, 0xBEEF0809 masked to 0x0809 is 2057, the module id.
        EXPECT_EQ(byClass->ZgetClassId() & 0xFFFFu, static_cast<juce::uint32>(m.id)); // id = low 16 bits
        EXPECT_EQ(library.ZfindDefinition(m.id), byClass);
        EXPECT_EQ(library.ZfindDefinitionByName(byClass->ZgetName()), byClass);
        EXPECT_FALSE(byClass->getParameterIds().isEmpty());
    }
    library.ZclearLibrary();
}
