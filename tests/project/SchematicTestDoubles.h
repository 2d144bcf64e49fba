/*
 * Test classes for the DSP modules a schematic holds. TestDSPModuleOn implements the DSP module
 * service interfaces on a chosen base component. It answers from plain public fields and records
 * the schematic's calls in counters, lists and sets that the tests inspect. The card,
 * earlier-family I/O and AW classes add their own service interfaces and fields on top of it. The
 * factory builds each from the ids registered in zregisterSchematicTestRows, and each writes
 * itself as a COMPONENT element around its base's XML.
 */
#pragma once

#include "dsp/ZAWModuleServices.h"
#include "dsp/ZDSPModuleServices.h"
#include "dsp/ZModuleComponentListener.h"
#include "dsp/ZOstrelIOModuleServices.h"
#include "dsp/ZPhysicalCardModuleServices.h"
#include "model/ZNamedComponent.h"

#include <map>
#include <set>

// Stand-ins for the DSP module classes the schematic holds: a DSP module that records what the
// schematic asks of it, a physical card module, an earlier-family I/O module and an Audio Weaver
// module. Each is written as a COMPONENT element with its DEF_ID, so schematics round-trip.

namespace SchematicTestIDs
{
constexpr int dspModule = 7300001;      // a compilable DSP module
constexpr int plainModule = 7300002;    // a DSP module that is not compilable
constexpr int notAModule = 7300003;     // a design object that is no DSP module
constexpr int ostrelIOModule = 7300004; // an earlier-family I/O module
constexpr int quentaHardware = 65519;
constexpr int quentaSystem = 65518;
constexpr int quentaCPU = 65517;
constexpr int awScaler = 2057; // an Audio Weaver module with a catalogue entry
} // namespace SchematicTestIDs

// Registers the stand-in rows (once): the test ids, the main family's system module ids, every
// card definition id and the Audio Weaver id above.
void zregisterSchematicTestRows();

// On a named component by default; on a connectivity stand-in where a test needs real points.
template <typename Base> class TestDSPModuleOn : public Base, public virtual ZDSPModuleServices
{
public:
    using ZDSPModuleServices::memoryKindCount;
    using ZDSPModuleServices::presetCount;

    // Wraps the base's output in a COMPONENT element; the closing tag is written only when the
    // base save succeeded, and the result is false if either step fails.
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override
    {
        stream << "\n<COMPONENT";
        return Base::ZsaveXML(stream, withDependents, context1, context2) &&
               stream.writeText("\n</COMPONENT>", false, false, nullptr);
    }

    // ZCompilableComponentServices
    int ZgetDSPType() const override { return dspType; }
    void ZsetDSPType(int type) override { dspType = type; }

    // ZCompilableModuleServices
    bool ZhasPreset(int n) const override { return presets.count(n) != 0; }
    // Returns whether preset n existed before it was erased.
    bool ZdeletePreset(int n) override { return presets.erase(n) != 0; }
    // Numbers at or above presetCount are ignored.
    void zcreateEmptyPreset(int n) override
    {
        if (n < presetCount)
            presets.insert(n);
    }
    // Logs "copy" before anything else, so a forced failure still shows in calls. The target
    // mirrors the source: it gains the preset when from exists and loses it otherwise, so copying
    // an empty 3 onto a stored 5 removes 5.
    bool ZcopyPreset(int from, int to) override
    {
        calls.add("copy");
        if (failCopy)
            return false;
        if (presets.count(from) != 0)
            presets.insert(to);
        else
            presets.erase(to);
        return true;
    }
    bool ZsetCurrentValueToPreset(int n) override
    {
        presets.insert(n);
        return true;
    }
    void ZrecallPreset(int n) override { recalled.add(n); }
    // Setting a parameter also marks preset n as present and stores the value under the pair (n,
    // parameterNumber); the other numbers are ignored.
    bool ZsetPresetValueByParameter(int n, int, int, int, int parameterNumber, const juce::var& value) override
    {
        presets.insert(n);
        presetValues[{n, parameterNumber}] = value;
        return true;
    }
    // Records only the preset number; nothing is added to the list.
    void ZcollectPresetValueList(juce::Array<ZKorvelModuleValue*>&, const juce::String&, int n) override
    {
        collected.add(n);
    }
    // Keeps only the latest arguments.
    void zreGenerateCurrentValueList(bool reset, bool device, juce::int64 id) override
    {
        regenerated = {reset, device, id};
    }
    ZDSPModuleDefinition* ZgetDSPModuleDefinition() const override { return moduleDefinition; }
    juce::String ZgetDefinitionName() const override { return {}; }
    // Reports the base component's name as the module name.
    juce::String ZgetModuleName() const override { return Base::ZgetName(); }
    void ZaddModuleComponentListener(ZModuleComponentListener*) override {}
    void ZremoveModuleComponentListener(ZModuleComponentListener*) override {}

    // ZDSPModuleServices
    bool ZisCompilableDSPModule() const override { return compilable; }
    // Null listeners are dropped, and the same listener can be added twice; removal takes out
    // every copy.
    void ZaddModuleListener(ZModuleComponentListener* listener) override
    {
        if (listener != nullptr)
            moduleListeners.add(listener);
    }
    void ZremoveModuleListener(ZModuleComponentListener* listener) override
    {
        moduleListeners.removeAllInstancesOf(listener);
    }
    bool ZhasModuleListener(const ZModuleComponentListener* listener) const override
    {
        // The const_cast is needed because contains takes the non-const element type; nothing is
        // modified.
        return moduleListeners.contains(const_cast<ZModuleComponentListener*>(listener));
    }
    // Counts calls and keeps the last rate code; the other arguments are ignored.
    void ZcalculateModuleResource(juce::uint32, const juce::uint32 (&)[memoryKindCount], int code) override
    {
        ++resourceCalculations;
        lastRateCode = code;
    }
    juce::uint32 ZgetMIPSNeed() const override { return mipsNeed; }
    // Kinds outside 0 to 6 report no need instead of indexing past memoryNeed.
    juce::uint32 ZgetMemoryNeed(int kind) const override { return kind >= 0 && kind < 7 ? memoryNeed[kind] : 0; }
    int ZgetCore() const override { return core; }
    void ZsetCore(int newCore) override { core = newCore; }
    void ZsetModuleSupported(bool isSupported) override { supported = isSupported; }
    int ZgetChannelCount() const override { return channels; }
    void ZsetChannelCount(int count) override { channels = count; }
    // Counts rebuilds and always reports success.
    bool ZrebuildPointsFromDefinition() override
    {
        ++rebuilds;
        return true;
    }
    void ZsetHardwareChannelLimits(juce::uint16 micPre, juce::uint16 logicOut) override
    {
        micPreLimit = micPre;
        logicOutLimit = logicOut;
    }
    bool ZremoveFromThirdPartyControlList(juce::int64 key) override
    {
        removedFromList.add(key);
        return true;
    }
    // Logs the call and fails when the key has no entry; otherwise it lowers count without going
    // below zero, so 3 becomes 2 and 0 stays 0.
    bool ZremoveThirdPartyConfig(juce::int64 key, ZUniqueName&, int& count) override
    {
        calls.add("remove3rd");
        if (thirdPartyEntries.erase(key) == 0)
            return false;
        count = juce::jmax(0, count - 1);
        return true;
    }
    // Only the key is kept; the entry, the name set and the count are left untouched.
    bool ZsetThirdPartyConfig(juce::int64 key, const ZDSP3rdPartyControlEntry&, ZUniqueName&, int&) override
    {
        thirdPartyEntries.insert(key);
        return true;
    }
    void ZcollectThirdPartyNames(ZUniqueName&) const override {}
    // Records where numbering started and moves the shared counter past this module's entries:
    // with the counter at 1 and two entries, numberedFrom gets 1 and the counter becomes 3.
    void ZnumberThirdPartyEntries(ZThirdPartyControlTable&, int& counter, const juce::String&) override
    {
        numberedFrom.add(counter);
        counter += static_cast<int>(thirdPartyEntries.size());
    }
    bool ZhasThirdPartyControlList() const override { return !thirdPartyEntries.empty(); }
    int ZgetThirdPartyControlCount() const override { return static_cast<int>(thirdPartyEntries.size()); }

    int dspType = 0;
    // TestPlainModule and TestCardModule set this to false in their constructors.
    bool compilable = true;
    bool failCopy = false;
    bool supported = true;
    std::set<int> presets;
    std::map<std::pair<int, int>, juce::var> presetValues;
    juce::Array<int> recalled;
    juce::Array<int> collected;
    juce::StringArray calls;
    // Value-initialised to false, false and 0 until zreGenerateCurrentValueList runs.
    std::tuple<bool, bool, juce::int64> regenerated{};
    ZDSPModuleDefinition* moduleDefinition = nullptr;
    juce::Array<ZModuleComponentListener*> moduleListeners;
    int resourceCalculations = 0;
    // Stays -1 until ZcalculateModuleResource has run.
    int lastRateCode = -1;
    juce::uint32 mipsNeed = 0;
    // Seven kinds, matching the bound checked in ZgetMemoryNeed.
    juce::uint32 memoryNeed[7] = {};
    int core = -1;
    int channels = 0;
    int rebuilds = 0;
    juce::uint16 micPreLimit = 0;
    juce::uint16 logicOutLimit = 0;
    juce::Array<juce::int64> removedFromList;
    std::set<juce::int64> thirdPartyEntries;
    juce::Array<int> numberedFrom;
};

using TestDSPModule = TestDSPModuleOn<ZNamedComponent>;

// Behaves like the DSP module but reports itself as not compilable.
class TestPlainModule : public TestDSPModule
{
public:
    TestPlainModule() { compilable = false; }
};

class TestCardModule : public TestDSPModule, public ZPhysicalCardModuleServices
{
public:
    // Cards are not compilable either; their class, kind code and direction come from
    // ZobjectInitialize.
    TestCardModule() { compilable = false; }

    // The class, kind code and direction follow the definition id the factory built.
    void ZobjectInitialize() override;

    CardClass ZgetCardClass() const override { return cardClass; }
    int ZgetCardSlot() const override { return slot; }
    int ZgetPointsPerCard() const override { return pointsPerCard; }
    int ZgetTypeOrder() const override { return typeOrder; }
    void ZsetTypeOrder(int order) override { typeOrder = order; }
    bool ZisInputCard() const override { return input; }
    int ZgetCardKindCode() const override { return kindCode; }
    juce::uint16 ZgetIOBufferBase() const override { return bufferBase; }
    void ZsetIOBufferBase(juce::uint16 base) override { bufferBase = base; }
    void ZsetSystemModules(ZDSPModuleServices* hw, ZDSPModuleServices* sys, ZDSPModuleServices* cpu) override
    {
        hardware = hw;
        system = sys;
        cpuModule = cpu;
    }
    // A new points-per-card value also sets the channel count and counts as a rebuild, while the
    // same value only moves the slot: from the default 8, a call of (2, 8) changes only the slot
    // and (2, 16) also rebuilds.
    void ZsetCardSlot(int newSlot, int points) override
    {
        slot = newSlot;
        if (points != pointsPerCard)
        {
            pointsPerCard = points;
            channels = points;
            ++rebuilds;
        }
    }
    void ZresetCardChannels() override { ++channelResets; }
    // Gives 1 for input cards and 0 for output cards.
    int ZgetSignalSourceState() const override { return input ? 1 : 0; }
    // Labels are kept by point index, and a later label replaces an earlier one.
    void ZsetInputPointLabel(int index, const juce::String& label) override { inputLabels[index] = label; }
    void ZsetOutputPointLabel(int index, const juce::String& label) override { outputLabels[index] = label; }

    CardClass cardClass = CardClass::audio;
    int slot = -1;
    int pointsPerCard = 8;
    int typeOrder = -1;
    bool input = false;
    int kindCode = 4;
    juce::uint16 bufferBase = 0xFFFF;
    ZDSPModuleServices* hardware = nullptr;
    ZDSPModuleServices* system = nullptr;
    ZDSPModuleServices* cpuModule = nullptr;
    int channelResets = 0;
    std::map<int, juce::String> inputLabels;
    std::map<int, juce::String> outputLabels;
};

// Adds the I/O kind and the input and output counts, all held in plain fields; ioKind starts at 4.
class TestOstrelIOModule : public TestDSPModule, public ZOstrelIOModuleServices
{
public:
    int ZgetIOKind() const override { return ioKind; }
    int ZgetInputCount() const override { return inputs; }
    int ZgetOutputCount() const override { return outputs; }
    void ZsetInputCount(int count) override { inputs = count; }
    void ZsetOutputCount(int count) override { outputs = count; }

    int ioKind = 4;
    int inputs = 0;
    int outputs = 0;
};

class TestAWModule : public TestDSPModule, public ZAWModuleServices
{
public:
    int ZgetNumChannels() const override { return numChannels; }
    void ZsetNumChannels(int count) override { numChannels = count; }
    // Starts at -1, which the JSON import test relies on to see that the import set 0 or 4.
    int numChannels = -1;
};
