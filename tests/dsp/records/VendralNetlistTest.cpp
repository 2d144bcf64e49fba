/*
 * Builds the one-core Vendral netlist and checks its bytes, its parameter JSON text and its hash
 * against golden files. Each parameter entry becomes a JSON object with fixed keys and two-space
 * indentation; values are escaped as JSON strings and the kind number picks the target line. The
 * debug test writes the same entries to a text file in the test's temporary folder.
 */
#include "RecordTestSupport.h"

#include "support/ZFreshSettings.h"

using VendralNetlist = ZFreshSettingsTest;

TEST_F(VendralNetlist, NetlistAndParameterTextMatchTheirGoldenFiles)
{
    ZDSPVendralNetlist netlist;
    zbuildVendralGolden(netlist);
    const auto data = znetlistData(netlist);
    EXPECT_TRUE(zsameBytes(zreadGolden("VendralNetlist1Core.bin"), data.getData(), data.getSize()));
    const auto json = netlist.zgetParameterJSON();
    EXPECT_TRUE(zsameBytes(zreadGolden("VendralParameters.json"), json.toRawUTF8(), json.getNumBytesAsUTF8()));
    // md5sum of VendralParameters.json: the hash covers the parameter text, not the core blocks
    EXPECT_EQ(netlist.ZgetHash(), "dc75f0622d29f9eedde0b6914c70d0d0");
    EXPECT_EQ(netlist.ZgetStoredHash(), "dc75f0622d29f9eedde0b6914c70d0d0");

    // A new initialisation empties the text.
    netlist.ZinitializeNetlistHeader(goldenDeviceLow, goldenDeviceHigh, 1);
    // The expected value is the MD5 of empty input.
    EXPECT_EQ(netlist.ZgetHash(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(VendralNetlist, EntryValuesAreEscapedAsJSONStrings)
{
    struct Case
    {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"plain text", "plain text"}, {"say \"hi\"", "say \\\"hi\\\""},
        {"C:\\path", "C:\\\\path"},   {"two\nlines\r\ttab", "two\\nlines\\r\\ttab"},
        {"bell\x07", "bell\\u0007"},  {"gr\xc3\xbc\xc3\x9f", "gr\xc3\xbc\xc3\x9f"}, // non-ASCII text stays as it is
    };
    for (const auto& c : cases)
    {
        ZDSPVendralNetlist netlist;
        const auto value = juce::String::fromUTF8(c.value);
        EXPECT_TRUE(netlist.zaddParameterEntry(value, value, "/DSP/X/1/1/0/0/0", 1, value, "0", "1"));
        const auto written = juce::String::fromUTF8(c.written);
        // Each entry is one object with its keys in this order: resource, alias, dsp string,
        // target, default, min, max.
        const juce::String expected = "  {\n    \"resource\":\"" + written + "\",\n    \"alias\":\"" + written +
                                      "\",\n    \"dsp string\":\"/DSP/X/1/1/0/0/0\",\n    \"target\":\"rurov\",\n"
                                      "    \"default\":\"" +
                                      written + "\",\n    \"min\":\"0\",\n    \"max\":\"1\"\n  }";
        EXPECT_EQ(netlist.zgetParameterJSON(), expected) << c.value;
        // Whatever the values, the entries stay one valid JSON list.
        const auto parsed = juce::JSON::parse("[" + netlist.zgetParameterJSON() + "]");
        ASSERT_TRUE(parsed.isArray()) << c.value;
        EXPECT_EQ(parsed[0]["resource"].toString(), value) << c.value;
    }
}

TEST_F(VendralNetlist, TargetLineByKind)
{
    // Kind 0 gives zdsp1, 1 gives rurov and 2 gives zdsp2; kind -1 leaves the target line out.
    for (auto [kind, target] : {std::pair<int, const char*>{0, "zdsp1"}, {1, "rurov"}, {2, "zdsp2"}})
    {
        ZDSPVendralNetlist netlist;
        netlist.zaddParameterEntry("r", "a", "d", kind, "0", "0", "1");
        EXPECT_TRUE(netlist.zgetParameterJSON().contains(juce::String("\"target\":\"") + target + "\",\n")) << kind;
    }
    ZDSPVendralNetlist netlist;
    netlist.zaddParameterEntry("r", "a", "d", -1, "0", "0", "1");
    EXPECT_FALSE(netlist.zgetParameterJSON().contains("target"));
}

TEST_F(VendralNetlist, DebugFileMatchesItsGoldenText)
{
    ZDSPVendralNetlist netlist;
    zbuildVendralGolden(netlist);
    EXPECT_TRUE(netlist.ZwriteParameterDebugFile());
    // The file lands in the test's temporary folder as DSP_VendralParam.txt.
    const auto text = zfileBytes(temp.zgetChild("DSP_VendralParam.txt"));
    EXPECT_TRUE(zsameBytes(zreadGolden("VendralParamDebug.txt"), text.getData(), text.getSize()));
}
