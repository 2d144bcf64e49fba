/*
 * Tests how a built test module exports its current parameter values to a KORVEL XML file and
 * imports them back from files and resources. Files carry the common header of type 12,
 * DSP_PARAMETER elements naming the module and its group sizes, and PRESET elements whose ID 1000
 * holds DSP_V values. Failures come back as message texts: 291 and 292 for a wrong header or
 * element, and text 71 followed by a DSPxxxx code for the rest, with log lines for some steps.
 * Export goes through temp_DSPParameter.xml in the data folder, which is then copied over the
 * target.
 */
#include "compile/CompilableTestSupport.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include "dsp/values/ModuleParameterFile.h"
#include "dsp/values/ZModulePreset.h"
#include "foundation/files/XmlFileHeader.h"
#include "localisation/TextTables.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
juce::int32 key(int moduleType, int channel, int aux, int parameter)
{
    // Each part is cast to one byte before packing, so 255 fits while larger values would wrap.
    return ZKorvelModuleValue::zpackKey((juce::uint8)moduleType, (juce::uint8)channel, (juce::uint8)aux,
                                        (juce::uint8)parameter);
}

juce::var current(const ZCompilableComponent& module, juce::int32 k)
{
    juce::var v;
    // A missing key records a failure naming the key in hex and returns an empty var.
    EXPECT_TRUE(module.ZgetCurrentValue(k, v)) << juce::String::toHexString(k);
    return v;
}

juce::String code(const char* dspCode)
{
    // The message a coded failure leaves: message text 71, the code, then a newline.
    return zgetMessageText(71) + dspCode + "\n";
}

juce::String fileText(const juce::String& body, int type = 12)
{
    juce::MemoryOutputStream header;
    // Type 12 is what export writes; the import case with type 4 is refused.
    zwriteXMLFileHeader(header, type);
    return header.toString() + body + "</KORVEL>";
}

juce::String moduleSet(const juce::String& name, int inputs, const juce::String& presets)
{
    // Two blanks follow the element name, as the exported start tag has them; output groups and
    // aux are always 0 here.
    return "\n<DSP_PARAMETER  DSP_DEF_NAME=\"" + name + "\" NUM_IN_GROUP=\"" + juce::String(inputs) +
           "\" NUM_OUT_GROUP=\"0\" NUM_AUX=\"0\">" + presets + "\n</DSP_PARAMETER>\n";
}

class ModuleParameterFileTest : public ZFreshSettingsTest
{
protected:
    void SetUp() override
    {
        ZFreshSettingsTest::SetUp();
        // Two input groups and no output or aux groups; the ASSERT ends the test if building
        // fails.
        module = zmakeBuiltTestModule(2, 0, 0);
        ASSERT_NE(module, nullptr);
    }

    bool importText(const juce::String& text, juce::String& message)
    {
        // The text goes to in.dspxml each time, replacing the previous case's file.
        const auto file = temp.zwriteFile("in.dspxml", text);
        return module->ZimportCurrentValueFromFile(file, message);
    }

    std::unique_ptr<TestCompilableModule> module;
};
} // namespace

// The start tag as the layout gives it (two blanks after the element name), between the common
// header of type 12 and footer.
TEST_F(ModuleParameterFileTest, ExportLayout)
{
    // Aux 5 makes NUM_AUX differ from the 0 that moduleSet writes.
    auto sized = zmakeBuiltTestModule(2, 0, 5);
    const auto target = temp.zgetChild("out.dspxml");
    juce::String message("untouched");
    ASSERT_TRUE(sized->ZexportCurrentValueToFile(target, message));
    // A successful export leaves the message as it was.
    EXPECT_EQ(message, "untouched");

    juce::MemoryOutputStream values;
    // The values are written the same way export writes them, so the expected file is header,
    // start tag, these values, end tag and footer.
    ASSERT_TRUE(sized->ZgetCurrentValues()->ZsaveXML(values, true, nullptr, nullptr));
    const auto expected = fileText("\n<DSP_PARAMETER  DSP_DEF_NAME=\"TestModule\" NUM_IN_GROUP=\"2\" "
                                   "NUM_OUT_GROUP=\"0\" NUM_AUX=\"5\">" +
                                   values.toString() + "\n</DSP_PARAMETER>\n");
    EXPECT_EQ(target.loadFileAsString(), expected);
    juce::String application, version;
    int edition = 0;
    EXPECT_EQ(zreadXMLFileHeader(target, application, version, edition), 12);
    // The temporary file stays in the folder after a successful export.
    EXPECT_TRUE(temp.zgetChild("temp_DSPParameter.xml").existsAsFile());
}

TEST_F(ModuleParameterFileTest, ExportAndImportRoundTrip)
{
    // Channel 255 and a boolean value must both survive the file.
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 255, 0, 0), -9));
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 1), false));
    const auto target = temp.zgetChild("round.dspxml");
    juce::String message;
    ASSERT_TRUE(module->ZexportCurrentValueToFile(target, message));

    auto other = zmakeBuiltTestModule(2, 0, 0);
    juce::StringArray log;
    RecordingModuleListener listener(log, "l");
    other->ZaddModuleComponentListener(&listener);
    ASSERT_TRUE(other->ZimportCurrentValueFromFile(target, message));
    EXPECT_EQ(current(*other, key(0, 255, 0, 0)), juce::var(-9));
    EXPECT_EQ(current(*other, key(0, 1, 0, 1)), juce::var(false));
    EXPECT_TRUE(log.isEmpty()); // an import tells nobody
}

TEST_F(ModuleParameterFileTest, ImportMessages)
{
    const juce::String good = "<PRESET ID=\"1000\"><DSP_V C=\"255\" P=\"0\" V=\"4\"/></PRESET>";
    struct Case
    {
        const char* name;
        juce::String text;
        bool result;
        juce::String message;
    };
    // The first DSP_PARAMETER must match the module's name and input count or text 292 comes back;
    // the search then goes on through the elements for a PRESET with ID 1000, so an empty first
    // element is passed over.
    const Case cases[] = {
        {"another file type", fileText(moduleSet("TestModule", 2, good), 4), false, zgetMessageText(291)},
        {"no header", "<KORVEL>" + moduleSet("TestModule", 2, good) + "</KORVEL>", false, zgetMessageText(291)},
        {"first element of another module", fileText(moduleSet("Other", 2, good) + moduleSet("TestModule", 2, good)),
         false, zgetMessageText(292)},
        {"first element of another size", fileText(moduleSet("TestModule", 3, good)), false, zgetMessageText(292)},
        {"only presets other than 1000", fileText(moduleSet("TestModule", 2, "<PRESET ID=\"3\"/>")), false,
         code("DSP0010")},
        {"no element", fileText(""), false, code("DSP0010")},
        {"a later matching element", fileText(moduleSet("TestModule", 2, "") + moduleSet("TestModule", 2, good)), true,
         "untouched"},
    };
    for (const auto& c : cases)
    {
        // Failing imports set the message; the one success leaves it untouched.
        juce::String message("untouched");
        EXPECT_EQ(importText(c.text, message), c.result) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
    // Value 4 comes from the last case, the only import that succeeded.
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(4));

    juce::String message;
    // A missing file gives the same code as a file without a usable preset.
    EXPECT_FALSE(module->ZimportCurrentValueFromFile(temp.zgetChild("missing.dspxml"), message));
    EXPECT_EQ(message, code("DSP0010"));
    // A module without a definition refuses both directions: import with DSP0010 and export with
    // DSP0009.
    auto plain = zmakeTestModule(CompilableTestIDs::withoutDefinition);
    EXPECT_FALSE(plain->ZimportCurrentValueFromFile(temp.zwriteFile("x.dspxml", fileText("")), message));
    EXPECT_EQ(message, code("DSP0010"));
    EXPECT_FALSE(plain->ZexportCurrentValueToFile(temp.zgetChild("y.dspxml"), message));
    EXPECT_EQ(message, code("DSP0009"));
}

// Outside input: unknown keys and wrong kinds are dropped, integers and booleans limited to the
// parameter's range, absent keys keep their values; one WARNING line counts them.
TEST_F(ModuleParameterFileTest, ImportAppliesOnlyWhatFitsTheModule)
{
    // This key is absent from the file, so its 2 must survive the import.
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 6), 2));
    const juce::String presets = "<PRESET ID=\"1000\">"
                                 "<DSP_V C=\"255\" P=\"0\" V=\"50\"/>"          // limited to 10
                                 "<DSP_V C=\"0\" P=\"6\" V=\"-4\"/>"            // limited to 0
                                 "<DSP_V C=\"0\" P=\"1\" VT=\"1\" V=\"0\"/>"    // taken
                                 "<DSP_V C=\"255\" P=\"2\" V=\"3\"/>"           // kind 0 for a double: dropped
                                 "<DSP_V C=\"9\" P=\"1\" VT=\"1\" V=\"1\"/>"    // no such key: dropped
                                 "<DSP_V C=\"0\" P=\"3\" VT=\"3\" V=\"Text\"/>" // taken
                                 "</PRESET>";
    ZLogCapture log(2);
    juce::String message;
    ASSERT_TRUE(importText(fileText(moduleSet("TestModule", 2, presets)), message));
    // 50 above a top of 10 and -4 below a bottom of 0 make the two limited values; the double sent
    // as kind 0 and the unknown channel 9 make the two dropped ones.
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(10));
    EXPECT_EQ(current(*module, key(0, 0, 0, 6)), juce::var(0));
    EXPECT_EQ(current(*module, key(0, 1, 0, 6)), juce::var(2));
    EXPECT_EQ(current(*module, key(0, 0, 0, 1)), juce::var(false));
    // The refused value leaves the double at its earlier 0.5.
    EXPECT_EQ(current(*module, key(0, 255, 0, 2)), juce::var(0.5));
    EXPECT_EQ(current(*module, key(0, 0, 0, 3)), juce::var("Text"));
    EXPECT_FALSE(module->ZgetCurrentValues()->ZhasValue(key(0, 9, 0, 1)));
    EXPECT_EQ(log.zlevels(), juce::StringArray("WARNING"));
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZCompilableComponent::ZimportCurrentValueFromFile: 2 parameter "
                                                 "values dropped and 2 limited to their range"));
}

TEST_F(ModuleParameterFileTest, OversizedFileIsRefusedBeforeParsing)
{
    const auto file = temp.zwriteFile("big.dspxml", fileText(moduleSet("TestModule", 2, "")));
    // resize_file pads with zero bytes to 67108865, one byte over 64 MiB; the refusal comes before
    // any parse, so nothing is logged.
    std::filesystem::resize_file(file.getFullPathName().toStdString(), 64 * 1024 * 1024 + 1);
    ZLogCapture log;
    juce::String message;
    EXPECT_FALSE(module->ZimportCurrentValueFromFile(file, message));
    EXPECT_EQ(message, code("DSP0010"));
    EXPECT_TRUE(log.zmessages().isEmpty());
}

// Each step's code when the stream refuses a write of it.
TEST_F(ModuleParameterFileTest, WriteFailuresGiveTheirStepsCode)
{
    juce::MemoryOutputStream full;
    juce::String message;
    ASSERT_TRUE(module->ZwriteCurrentValueStream(full, message));

    juce::StringArray seen;
    for (int accepted = 0;; ++accepted)
    {
        // The stream accepts that many writes and refuses the next; the loop raises the count
        // until the whole write goes through.
        ZFailingOutputStream stream(accepted);
        juce::String stepMessage;
        ZLogCapture log;
        if (module->ZwriteCurrentValueStream(stream, stepMessage))
        {
            // The full run must give exactly the bytes of the unfailing write.
            EXPECT_EQ(stream.toString(), full.toString());
            break;
        }
        // Writing stops at the first refused write: one attempt past those accepted.
        EXPECT_EQ(stream.attempts, accepted + 1);
        // Only new messages are kept, in order of first appearance, so the steps' codes must come
        // in sequence.
        seen.addIfNotAlreadyThere(stepMessage);
        if (stepMessage == code("DSP0003"))
        {
            // Header and footer failures also log a line; the middle steps' logs are not checked.
            EXPECT_EQ(log.zmessages(), juce::StringArray("ZCompilableComponent::ZexportCurrentValueToFile: Error "
                                                         "writing header"));
        }
        if (stepMessage == code("DSP0007"))
        {
            EXPECT_EQ(log.zmessages(), juce::StringArray("ZCompilableComponent::ZexportCurrentValueToFile: Error "
                                                         "writing footer"));
        }
    }
    juce::StringArray expected;
    for (const char* step : {"DSP0003", "DSP0004", "DSP0005", "DSP0006", "DSP0007"})
        expected.add(code(step));
    // Five steps, DSP0003 to DSP0007, each reached by some refused write.
    EXPECT_EQ(seen, expected);
}

TEST_F(ModuleParameterFileTest, FailedReplaceKeepsTheTargetAndTheTemporaryFile)
{
    // The target's folder is a file: the replace cannot succeed.
    temp.zwriteFile("blocked", "a file");
    // Its parent path is a file, so the copy over the target fails after the temporary file is
    // written.
    const auto target = temp.zgetChild("blocked/out.dspxml");
    ZLogCapture log;
    juce::String message;
    EXPECT_FALSE(module->ZexportCurrentValueToFile(target, message));
    EXPECT_EQ(message, code("DSP0008"));
    EXPECT_TRUE(log.zmessages().contains("ZCompilableComponent::ZexportCurrentValueToFile: Error copying temp file"));
    // (The log capture keeps its own data folder.)
    EXPECT_TRUE(juce::File(zgetSystemSettings().dataFolder).getChildFile("temp_DSPParameter.xml").existsAsFile());

    // A target that exists stays as it was.
    const auto existing = temp.zwriteFile("kept.dspxml", "old");
    // A data folder under the blocking file cannot hold the temporary file, so export stops with
    // DSP0009 and the target keeps its text.
    zgetSystemSettings().dataFolder = temp.zgetChild("blocked/data").getFullPathName();
    EXPECT_FALSE(module->ZexportCurrentValueToFile(existing, message));
    EXPECT_EQ(message, code("DSP0009"));
    EXPECT_EQ(existing.loadFileAsString(), "old");

    // An empty or relative data folder gives the same code.
    for (const char* folder : {"", "relative/data"})
    {
        zgetSystemSettings().dataFolder = folder;
        message.clear();
        EXPECT_FALSE(module->ZexportCurrentValueToFile(existing, message)) << folder;
        EXPECT_EQ(message, code("DSP0009")) << folder;
    }
}

TEST_F(ModuleParameterFileTest, ImportFromResource)
{
    // Resources need no file header: the bare KORVEL root is accepted here, unlike the file case
    // without a header.
    zsetTestParameterResource("Good_Param_xml", "<KORVEL>" +
                                                    moduleSet("TestModule", 2,
                                                              "<PRESET ID=\"1000\"><DSP_V C=\"255\" P=\"0\" V=\"6\"/>"
                                                              "</PRESET>") +
                                                    "</KORVEL>");
    zsetTestParameterResource("Broken_Param_xml", "<KORVEL><DSP_PARAMETER");
    zsetTestParameterResource("Other_Param_xml", "<KORVEL>" + moduleSet("Other", 2, "") + "</KORVEL>");

    juce::String message("untouched");
    EXPECT_TRUE(module->ZimportCurrentValueFromResource("Good_Param_xml", message));
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(6));
    EXPECT_EQ(message, "untouched");

    // A wrong module name gives text 292, as with files.
    EXPECT_FALSE(module->ZimportCurrentValueFromResource("Other_Param_xml", message));
    EXPECT_EQ(message, zgetMessageText(292));

    for (const char* name : {"Broken_Param_xml", "Missing_Param_xml"})
    {
        ZLogCapture log;
        message = "untouched";
        // A parse failure and a missing resource both leave the message unchanged and log one line
        // naming the resource.
        EXPECT_FALSE(module->ZimportCurrentValueFromResource(name, message));
        EXPECT_EQ(message, "untouched");
        ASSERT_EQ(log.zmessages().size(), 1) << name;
        EXPECT_TRUE(log.zmessages()[0].startsWith(
            "ZCompilableComponent::ZimportCurrentValueFromResource: Cannot Parse XML from resource:" +
            juce::String(name) + " *** Error : "));
    }
    // Removes the three registered resources.
    zclearTestParameterResources();
}

TEST(ModuleParameterSetSearch, VisitsTheElementsInOrder)
{
    auto root = juce::parseXML("<KORVEL>" + moduleSet("M", 1, "<PRESET ID=\"1\"/><PRESET ID=\"1000\" X=\"a\"/>") +
                               moduleSet("M", 1, "<PRESET ID=\"1000\"/>") + "</KORVEL>");
    ASSERT_NE(root, nullptr);
    int made = 0;
    std::unique_ptr<ZModulePreset> found;
    const auto result = zfindModuleParameterSet(
        *root, {"M", 1, 0, 0},
        [&]
        {
            ++made;
            return std::make_unique<ZModulePreset>();
        },
        found);
    EXPECT_EQ(result, ZModuleParameterSetSearch::found);
    // Two calls, for ID 1 and then ID 1000 in the first element; the search stops there and never
    // builds the second element's preset.
    EXPECT_EQ(made, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ZgetPresetID(), 1000);
}
