#pragma once

#include "dsp/ZDSPLiveParameter.h"
#include "dsp/ZDSPProxyLookup.h"
#include "dsp/ZModuleComponentListener.h"
#include "dsp/compile/ZCompilableComponent.h"
#include "dsp/values/ZModulePreset.h"

#include <map>
#include <vector>

// A small concrete module kind over the compilable component, built from a test catalogue, and
// doubles of the module listener and of the live-proxy lookup.

namespace CompilableTestIDs
{
// One parameter per duplicate policy and value type (see the catalogue in the source).
constexpr int module = 7200001;
// DEFINED_PARAM: reads its built-in parameter set "TestDefinedModule_Param_xml".
constexpr int definedModule = 7200003;
// NO_PRESET.
constexpr int noPresetModule = 7200004;
// Three parameters, for the golden module.
constexpr int goldenModule = 7200005;
// A module kind without a DSP module definition.
constexpr int withoutDefinition = 7200006;
// One audio input per NUM_IN and one audio output per NUM_OUT, for schematics.
constexpr int flowModule = 7200007;
} // namespace CompilableTestIDs

class TestCompilableModule : public ZCompilableComponent
{
public:
    // The point element names of the DSP modules.
    void ZobjectInitialize() override;
    int ZgetParameterProcessorType(int valueType) const override { return valueType == 4 ? 2 : 0; }
    ZBaseObject* ZobtainEditingAttributes() override;
    // The DSP modules' buffers from the current pools; signal source and output as set below.
    juce::uint16 ZgetNextIOBuffer(int pointType, juce::uint16& highestAudio, juce::uint16& highestLogic) override;
    juce::uint16 ZgetEmptyOutputIOBuffer(int pointType, juce::uint16&, juce::uint16&) override;
    juce::uint16 ZgetEmptyInputIOBuffer(int pointType, juce::uint16&, juce::uint16&) override;
    void ZreleaseIOBuffer(int pointType, juce::uint16 id) override;
    bool ZisSignalSource() const override { return signalSource; }
    bool ZisSignalOutput() const override { return signalOutput; }
    bool signalSource = false;
    bool signalOutput = false;
    // Every id given back, in order.
    std::vector<juce::uint16> releasedIDs;

    // The factory's preset, or nothing while failPresets is set.
    std::unique_ptr<ZModulePreset> zmakePreset() const override;
    bool failPresets = false;

    void zsetCounts(int inputs, int outputs, int bands)
    {
        numInputs = inputs;
        numOutputs = outputs;
        ZsetBandCount(bands);
    }
};

void zregisterCompilableTestRows();

// A module made through the factory (no points, no values yet) with an optional parent.
std::unique_ptr<TestCompilableModule> zmakeTestModule(int objectID = CompilableTestIDs::module,
                                                      ZBaseObject* parent = nullptr);
// The same with its points rebuilt (which generates its current values) for the given counts.
std::unique_ptr<TestCompilableModule> zmakeBuiltTestModule(int inputs, int outputs, int bands,
                                                           int objectID = CompilableTestIDs::module);

// Records each notice; can remove itself or another listener on its first call.
class RecordingModuleListener : public ZModuleComponentListener
{
public:
    RecordingModuleListener(juce::StringArray& sharedLog, const juce::String& listenerName)
        : log(sharedLog), name(listenerName)
    {
    }
    void ZcurrentValueUpdatedHandler(juce::uint32 key, bool all) override;

    juce::StringArray& log;
    juce::String name;
    ZCompilableComponent* removeFrom = nullptr;
    ZModuleComponentListener* toRemove = nullptr;
};

// A live parameter whose value getter checks that another thread cannot take its lock (so that the
// caller holds it).
class TestLiveParameter : public ZDSPLiveParameter
{
public:
    explicit TestLiveParameter(const juce::var& initial) : value(initial) {}
    const juce::CriticalSection& ZgetValueLock() const override { return lock; }
    juce::var ZgetCurrentValue() const override;

    juce::var value;
    mutable int readsUnderLock = 0;
    mutable int readsWithoutLock = 0;

private:
    juce::CriticalSection lock;
};

// Answers from a table keyed by parameter number and records every lookup.
class TestProxyLookup : public ZDSPProxyLookup
{
public:
    struct Lookup
    {
        juce::uint16 deviceID;
        juce::int64 physicalDeviceID;
        int moduleID;
        int moduleType;
        int channel;
        int aux;
        int parameter;
        int dspType;
        int processorType;
        juce::String moduleName;
    };

    ZDSPLiveParameter* ZfindDSPProxy(juce::uint16 deviceID, juce::int64 physicalDeviceID,
                                     ZDSPParameterID& parameter) override;

    std::map<int, TestLiveParameter*> byParameter;
    std::vector<Lookup> lookups;
};

// Installs a lookup for its lifetime.
struct ScopedProxyLookup
{
    explicit ScopedProxyLookup(ZDSPProxyLookup* lookup) { ZDSPProxyLookup::ZinstallLookup(lookup); }
    ~ScopedProxyLookup() { ZDSPProxyLookup::ZinstallLookup(nullptr); }
};

// Serves the built-in parameter sets of the tests by name (and the program's otherwise).
void zsetTestParameterResource(const juce::String& name, const juce::String& content);
void zclearTestParameterResources();
