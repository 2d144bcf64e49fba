/*
 * Registers, once per process, the factory rows, DSP module definitions and resource lookup that
 * the compilable tests rely on, and defines the test module and the doubles declared in the
 * header. Registration parses an inline catalogue into the DSP definition library, replacing any
 * definition with the same id. It also installs a lookup that serves names stored by
 * zsetTestParameterResource before falling back to the program's named resources. The test module
 * passes buffer requests to the shared module buffer helpers and records every id it releases. The
 * live parameter double uses a second thread to tell whether its lock is held while it is read.
 */
#include "CompilableTestSupport.h"

#include "ConnectivityTestSupport.h"

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/DSPObjectFactoryRows.h"
#include "dsp/compile/ModuleIOBuffers.h"
#include "foundation/resources/ZNamedResource.h"
#include "model/ModelNameConstants.h"
#include "model/ZComponentEditingAttributes.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Each string is one DEFINITION element, parsed and loaded in order during registration.
const char* const catalogue[] = {
    // Every policy and value type, a meter, a non-preset channel parameter, one without a policy
    // and one without current value.
    "<DEFINITION ID=\"7200001\" NAME=\"TestModule\" DESC=\"Test module\">"
    "<IO G_0_T_0_IN=\"1\" G_0_T_0_OUT=\"1\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"5\" D_MIN=\"-10\" D_MAX=\"10\" PRECISION=\"1\" "
    "UNIT=\"dB\" DUPLICATE_POLICY=\"MODULE\"/>"
    "<DSP_PARAMETER ID=\"1\" NAME=\"Mute\" VT=\"1\" DEFAULT=\"1\" D_MAX=\"1\" LIMIT=\"TRUE\" "
    "DUPLICATE_POLICY=\"CHANNEL\"/>"
    "<DSP_PARAMETER ID=\"2\" NAME=\"Gain\" VT=\"2\" DEFAULT=\"0.5\" DUPLICATE_POLICY=\"AUX\"/>"
    "<DSP_PARAMETER ID=\"3\" NAME=\"Label\" VT=\"3\" DEFAULT=\"Hi\" DUPLICATE_POLICY=\"AUX_CHNL0\"/>"
    "<DSP_PARAMETER ID=\"4\" NAME=\"Curve\" VT=\"4\" DEFAULT=\"0102\" MODTYPE=\"130\" "
    "DUPLICATE_POLICY=\"CHANNEL_AUX\"/>"
    "<DSP_PARAMETER ID=\"5\" NAME=\"Meter\" VT=\"0\" MODTYPE=\"1\" DUPLICATE_POLICY=\"CHANNEL\"/>"
    "<DSP_PARAMETER ID=\"6\" NAME=\"Link\" VT=\"0\" DEFAULT=\"3\" D_MAX=\"9\" NO_PRESET=\"TRUE\" "
    "DUPLICATE_POLICY=\"CHANNEL\"/>"
    "<DSP_PARAMETER ID=\"7\" NAME=\"Unused\" VT=\"0\" DUPLICATE_POLICY=\"NONE\"/>"
    "<DSP_PARAMETER ID=\"8\" NAME=\"Scratch\" VT=\"0\" NON_CURRENT_VALUE_PARAM=\"TRUE\" "
    "DUPLICATE_POLICY=\"MODULE\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"7200003\" NAME=\"TestDefinedModule\" DEFINED_PARAM=\"TRUE\">"
    "<IO G_0_T_0_IN=\"1\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"1\" D_MAX=\"100\" DUPLICATE_POLICY=\"MODULE\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"7200004\" NAME=\"TestNoPresetModule\" NO_PRESET=\"TRUE\">"
    "<IO G_0_T_0_IN=\"1\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"1\" DUPLICATE_POLICY=\"MODULE\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"7200005\" NAME=\"GoldenModule\">"
    "<IO G_0_T_0_IN=\"1\" G_0_T_0_OUT=\"1\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"5\" D_MIN=\"-10\" D_MAX=\"10\" "
    "DUPLICATE_POLICY=\"MODULE\"/>"
    "<DSP_PARAMETER ID=\"1\" NAME=\"Mute\" VT=\"1\" DEFAULT=\"1\" DUPLICATE_POLICY=\"CHANNEL\"/>"
    "<DSP_PARAMETER ID=\"2\" NAME=\"Curve\" VT=\"4\" DEFAULT=\"0102\" MODTYPE=\"130\" "
    "DUPLICATE_POLICY=\"CHANNEL_AUX\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"7200007\" NAME=\"TestFlowModule\">"
    "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"1\" DUPLICATE_POLICY=\"MODULE\"/>"
    "</DEFINITION>",
};

// A function-local static, so the map exists on first use from any test.
std::map<juce::String, juce::String>& testResources()
{
    static std::map<juce::String, juce::String> resources;
    return resources;
}

// A stored name returns the stored string's UTF-8 text and its byte count; the pointer refers into
// the map, so it remains valid until that entry is replaced or cleared.
const char* lookUpTestResource(const char* name, int& size)
{
    const auto found = testResources().find(juce::String(name));
    if (found == testResources().end())
        return zgetNamedResource(name, size);
    size = static_cast<int>(found->second.getNumBytesAsUTF8());
    return found->second.toRawUTF8();
}
} // namespace

void TestCompilableModule::ZobjectInitialize()
{
    ZCompilableComponent::ZobjectInitialize();
    // The point tags come from the DSP module code tables, passed with a count of 9.
    zsetPointTags(zDSPModulePointCodesIn, zDSPModulePointCodesOut, zDSPModulePointCodesInOut, 9);
}

std::unique_ptr<ZModulePreset> TestCompilableModule::zmakePreset() const
{
    return failPresets ? nullptr : ZCompilableComponent::zmakePreset();
}

ZBaseObject* TestCompilableModule::ZobtainEditingAttributes()
{
    // Created lazily as object 231000 with this module as its parent, and kept in the member for
    // later calls.
    if (editingAttributes == nullptr)
        editingAttributes.reset(ZcreateObject(231000, this));
    return editingAttributes.get();
}

juce::uint16 TestCompilableModule::ZgetNextIOBuffer(int pointType, juce::uint16& highestAudio,
                                                   juce::uint16& highestLogic)
{
    // The method name is passed so the shared helper's messages name this override.
    return zgetNextModuleIOBuffer("TestCompilableModule::ZgetNextIOBuffer", pointType, highestAudio, highestLogic);
}

juce::uint16 TestCompilableModule::ZgetEmptyOutputIOBuffer(int pointType, juce::uint16&, juce::uint16&)
{
    // The last argument is false here for outputs and true in the input variant.
    return zgetEmptyModuleIOBuffer("TestCompilableModule::ZgetEmptyOutputIOBuffer", pointType, false);
}

juce::uint16 TestCompilableModule::ZgetEmptyInputIOBuffer(int pointType, juce::uint16&, juce::uint16&)
{
    return zgetEmptyModuleIOBuffer("TestCompilableModule::ZgetEmptyInputIOBuffer", pointType, true);
}

void TestCompilableModule::ZreleaseIOBuffer(int pointType, juce::uint16 id)
{
    // The id is recorded before it is handed on, so releasedIDs lists every release in call order.
    releasedIDs.push_back(id);
    zreleaseModuleIOBuffer("TestCompilableModule::ZreleaseIOBuffer", pointType, id);
}

void zregisterCompilableTestRows()
{
    // The static's initializer runs only on the first call, so repeated calls from tests register
    // nothing twice.
    static const bool registered = []
    {
        // The real points and wires first; the model's stand-ins fill the other kinds.
        zregisterDSPObjectFactoryRows();
        zregisterConnectivityTestRows();
        // Both the plain test module id and the flow module id create TestCompilableModule.
        zaddObjectFactoryRow({{CompilableTestIDs::module, CompilableTestIDs::flowModule}},
                             {"TestCompilableModule", zcreateObjectWithoutSource<TestCompilableModule>});
        auto* library =
            ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::dspLibraryKind);
        for (const char* text : catalogue)
        {
            auto element = juce::parseXML(juce::String(text));
            auto* definition = new ZDSPModuleDefinition();
            // ZloadXML returns the definition's id; any definition already under that id is
            // removed before the new one is added.
            const int id = definition->ZloadXML(element.get());
            library->ZremoveDefinitionByID(id);
            library->zaddDefinition(definition);
        }
        // This kind gets a definition that is not a DSP module definition.
        zaddTestDefinition(CompilableTestIDs::withoutDefinition, "TestPlainModule", "Not a DSP module");
        // From here on, resource lookups pass through lookUpTestResource.
        ZCompilableComponent::ZsetResourceLookup(&lookUpTestResource);
        return true;
    }();
    juce::ignoreUnused(registered);
}

std::unique_ptr<TestCompilableModule> zmakeTestModule(int objectID, ZBaseObject* parent)
{
    zregisterCompilableTestRows();
    auto* object = ZBaseObject::ZcreateObject(objectID, parent);
    auto* module = dynamic_cast<TestCompilableModule*>(object);
    if (module == nullptr)
        delete object;
    return std::unique_ptr<TestCompilableModule>(module);
}

std::unique_ptr<TestCompilableModule> zmakeBuiltTestModule(int inputs, int outputs, int bands, int objectID)
{
    auto module = zmakeTestModule(objectID);
    if (module != nullptr)
    {
        module->zsetCounts(inputs, outputs, bands);
        // A failed rebuild records a non-fatal failure, yet the module is still returned.
        EXPECT_TRUE(module->ZreConstructIOPointsFromDefinition());
    }
    return module;
}

void RecordingModuleListener::ZcurrentValueUpdatedHandler(juce::uint32 key, bool all)
{
    // Each entry is the listener's name, the key in hex, and " all" when the notice covers every
    // value.
    log.add(name + " " + juce::String::toHexString(key) + (all ? " all" : ""));
    if (removeFrom != nullptr)
    {
        // Removes the chosen listener, or itself, while being notified; clearing removeFrom limits
        // this to the first call.
        removeFrom->ZremoveModuleComponentListener(toRemove != nullptr ? toRemove : this);
        removeFrom = nullptr;
    }
}

juce::var TestLiveParameter::ZgetCurrentValue() const
{
    bool takenElsewhere = false;
    // A second thread tries the lock and the caller waits for it; the attempt fails only if
    // another thread holds the lock, so success means the read ran without it.
    std::thread other(
        [&]
        {
            takenElsewhere = lock.tryEnter();
            if (takenElsewhere)
                lock.exit();
        });
    other.join();
    ++(takenElsewhere ? readsWithoutLock : readsUnderLock);
    return value;
}

ZDSPLiveParameter* TestProxyLookup::ZfindDSPProxy(juce::uint16 deviceID, juce::int64 physicalDeviceID,
                                                  ZDSPParameterID& parameter)
{
    // Only Korvel parameter ids are handled; any other kind records a failure and returns null.
    auto* korvel = dynamic_cast<ZDSPKorvelParameterID*>(&parameter);
    EXPECT_NE(korvel, nullptr);
    if (korvel == nullptr)
        return nullptr;
    // The lookup is recorded before the table is searched, so misses are logged too.
    lookups.push_back({deviceID, physicalDeviceID, korvel->ZgetModuleID(), korvel->ZgetModuleType(),
                       korvel->ZgetChannelID(), korvel->ZgetAuxID(), korvel->ZgetParamID(), korvel->ZgetDSPType(),
                       korvel->ZgetProcessorType(), korvel->ZgetModuleName()});
    // A parameter number missing from the table gives null.
    const auto found = byParameter.find(korvel->ZgetParamID());
    return found == byParameter.end() ? nullptr : found->second;
}

void zsetTestParameterResource(const juce::String& name, const juce::String& content)
{
    // Storing under an existing name replaces the earlier content.
    testResources()[name] = content;
}

void zclearTestParameterResources()
{
    // Afterwards every name falls through to the program's resources.
    testResources().clear();
}
