// Every parameter element kind, fresh and with every field set, against its golden bytes; each one
// read back and written again gives the same bytes.
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "addressing/parameters/ZDSPVendralLocalParameterID.h"
#include "addressing/parameters/ZGraphControlReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Reads a golden file as text from the parameters folder under ZGOLDEN_DIR. For a missing file
// JUCE returns an empty string, so the comparison fails instead of throwing.
juce::String golden(const juce::String& name)
{
    return juce::File(ZGOLDEN_DIR).getChildFile("parameters").getChildFile(name).loadFileAsString();
}

// Builds a Korvel address with every field away from its default. The module name and description
// hold each of the five characters XML escapes, and the module ID and module type sit at the top
// of their ranges.
std::unique_ptr<ZDSPParameterID> fullMainFamily()
{
    auto id = std::make_unique<ZDSPKorvelParameterID>();
    id->ZsetModuleName("Gain<&>\"'1");
    id->ZsetModuleID(65535);
    id->ZsetPhysicalDeviceID(0x0123456789abcdefll);
    id->ZsetDeviceID(4);
    id->ZsetModuleType(255);
    id->ZsetChannelID(1);
    id->ZsetAuxID(2);
    id->ZsetParamID(3);
    id->ZsetDescriptionName("Level & \"mute\"");
    id->ZsetDSPType(1);
    id->ZsetProcessorType(2);
    return id;
}

// Fills any Vendral kind the same way, so the plain and local kinds can be held to one golden
// file. The physical ID of -1 and the top-bit mask check that negative values keep their bits
// through writing and reading.
template <typename Vendral> std::unique_ptr<ZDSPParameterID> fullVendral()
{
    auto id = std::make_unique<Vendral>();
    id->ZgetModuleReference().moduleName = "Scaler<1>";
    id->ZgetModuleReference().moduleID = 3;
    id->ZsetPhysicalDeviceID(-1);
    id->ZsetDeviceID(65535);
    auto& control = id->ZgetControl();
    control.instance = 255;
    control.module = "Sc&ler";
    control.controlName = "master\"Gain'";
    control.handle = 0x7fabcdef;
    // The literal does not fit a signed 32-bit int, so it is cast from unsigned, giving the
    // negative value with only the top and bottom bits set.
    control.mask = static_cast<juce::int32>(0x80000001u);
    control.offset = 255;
    id->ZsetDescriptionName("<desc>");
    return id;
}

// Default-constructs a kind. This gives both the empty element the fresh cases write and the empty
// target each case reads back into.
template <typename Kind> std::unique_ptr<ZDSPParameterID> fresh()
{
    return std::make_unique<Kind>();
}

// One golden case: make builds the address whose element is compared, and makeFresh builds an
// empty address of the same kind to load that element into.
struct ParameterCase
{
    const char* file;
    std::function<std::unique_ptr<ZDSPParameterID>()> make;
    std::function<std::unique_ptr<ZDSPParameterID>()> makeFresh;
};

const ParameterCase parameterCases[] = {
    {"DSP_CONTROL-fresh.xml", fresh<ZDSPKorvelParameterID>, fresh<ZDSPKorvelParameterID>},
    {"DSP_CONTROL-full.xml", fullMainFamily, fresh<ZDSPKorvelParameterID>},
    {"VENDRAL_CONTROL-fresh.xml", fresh<ZDSPVendralParameterID>, fresh<ZDSPVendralParameterID>},
    {"VENDRAL_CONTROL-full.xml", fullVendral<ZDSPVendralParameterID>, fresh<ZDSPVendralParameterID>},
    // The local-data fields are not part of the element.
    {"VENDRAL_CONTROL-full.xml", fullVendral<ZDSPVendralLocalParameterID>, fresh<ZDSPVendralLocalParameterID>},
};
} // namespace

TEST(ParameterElementsGolden, EachParameterKindWritesItsGoldenBytesAndReadsBackTheSame)
{
    for (const auto& c : parameterCases)
    {
        const auto id = c.make();
        juce::MemoryOutputStream out;
        ASSERT_TRUE(id->ZsaveDSPParamXML(out));
        // Streaming the file name marks which case failed, since every case runs inside this one
        // test.
        EXPECT_EQ(out.toString(), golden(c.file)) << c.file;

        const auto element = juce::parseXML(out.toString());
        ASSERT_NE(element, nullptr) << c.file;
        const auto back = c.make();
        // The element is loaded into an empty address rather than one already holding the values,
        // so only what the element carries can make the second write match the first.
        const auto reread = c.makeFresh();
        ASSERT_TRUE(reread->ZloadDSPParamXML(*element));
        juce::MemoryOutputStream again;
        ASSERT_TRUE(reread->ZsaveDSPParamXML(again));
        EXPECT_EQ(again.toString(), out.toString()) << c.file;
        // The fresh cases have empty module names, and two empty names never count as the same
        // parameter. For those cases only the byte and description checks apply.
        EXPECT_TRUE(reread->ZisSameParameter(back.get()) || back->ZgetModuleName().isEmpty()) << c.file;
        EXPECT_EQ(reread->ZgetDescriptionName(), back->ZgetDescriptionName()) << c.file;
    }
}

TEST(ParameterElementsGolden, TheGraphReferenceWritesItsGoldenBytesAndReadsBackTheSame)
{
    ZGraphControlReference full;
    full.graphType = 5;
    full.moduleID = 65535;
    full.moduleDefName = "Hp\"Filter&";
    full.gainParam = 0;
    full.freqParam = 1;
    full.bandParam = 2;
    full.slopeParam = 3;
    full.angleParam = 4;
    full.bypassParam = 5;
    full.typeParam = 32767;
    full.numBands = 255;
    const struct
    {
        const char* file;
        const ZGraphControlReference* graph;
    } cases[] = {{"GRAPH_CONTROL-fresh.xml", nullptr}, {"GRAPH_CONTROL-full.xml", &full}};
    for (const auto& c : cases)
    {
        ZGraphControlReference fresh;
        // A nullptr entry stands for a default-constructed reference, which is made anew in each
        // pass of the loop.
        const ZGraphControlReference& graph = c.graph != nullptr ? *c.graph : fresh;
        juce::MemoryOutputStream out;
        ASSERT_TRUE(graph.ZsaveXML(out));
        EXPECT_EQ(out.toString(), golden(c.file)) << c.file;
    }
    // Type 5 reads back its own roles only and one band.
    ZGraphControlReference back;
    juce::MemoryOutputStream out;
    ASSERT_TRUE(full.ZsaveXML(out));
    // The parse result is dereferenced without a check. This step therefore relies on the full
    // reference writing parseable XML, whose bytes the golden comparison above already pins.
    ASSERT_TRUE(back.ZloadXML(*juce::parseXML(out.toString())));
    EXPECT_EQ(back.moduleDefName, full.moduleDefName);
    EXPECT_EQ(back.typeParam, 32767);
    EXPECT_EQ(back.gainParam, -1);
    EXPECT_EQ(back.numBands, 1);
}
