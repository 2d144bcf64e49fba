#pragma once

#include "dsp/ZCompilableModuleServices.h"
#include "model/ZModuleConnectivityComponent.h"

#include <array>
#include <memory>

class ZCompilableIO;
class ZModulePreset;
class ZParameterDefinition;
class ZUniqueAudioIOBufferID;
class ZUniqueLogicIOBufferID;

// The base of every module a schematic compile places into a netlist (DSP modules, DSP I/O modules,
// control-logic blocks): its DSP type, its current parameter values (a preset with id 1000) and up
// to 200 presets, its editing attributes, the listeners told of value changes, the feedback-path
// check, and the module parameter files (*.dspxml). Abstract: the module kinds answer the
// processor type of their parameters. Owns its current values, presets and editing attributes;
// the listeners are only referred to. Message thread.
class ZCompilableComponent : public ZModuleConnectivityComponent, public virtual ZCompilableModuleServices
{
public:
    static constexpr int presetCount = 200;
    static constexpr int currentValuesID = 1000;
    // A preset of this id in a module of the older layout (DSP type 0) holds its current values.
    static constexpr int olderLayoutCurrentValuesID = 70;
    // Parameter files larger than this are refused before they are parsed.
    static constexpr juce::int64 maximumParameterFileSize = 64 * 1024 * 1024;

    ZCompilableComponent();
    ~ZCompilableComponent() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    // After the base element: with the content flag, the current values, presets 0 to 199 and the
    // editing attributes.
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    // The base rebuild, then the current values regenerated keeping known values (and read from
    // the definition's built-in parameter set when it has one).
    bool ZreConstructIOPointsFromDefinition() override;
    // False when target can be reached from this module along its output wires (this module
    // included); flag is ignored; mark is the check's own traversal mark (ZnewTraversalMark).
    bool ZisLoopFree(ZConnectivityComponent* target, int flag, int mark) override;
    // The same with a fresh mark.
    bool ZcheckNoFeedbackPath(ZConnectivityComponent* target);
    // A mark no earlier check used (a counter; 0 is never handed out).
    static int ZnewTraversalMark();

    virtual bool ZisSignalSource() const { return false; }
    virtual bool ZisSignalOutput() const { return false; }
    bool ZisSignalSourceAndOutput() const { return ZisSignalSource() && ZisSignalOutput(); }
    virtual int ZgetCore() const { return 0; }
    // The processor type of a parameter's address for its value type.
    virtual int ZgetParameterProcessorType(int valueType) const = 0;
    // The module kind's editing attributes, made on first use; none in the base.
    virtual ZBaseObject* ZobtainEditingAttributes() { return nullptr; }
    ZBaseObject* ZgetEditingAttributes() const { return editingAttributes.get(); }

    // ZCompilableComponentServices
    int ZgetDSPType() const override { return dspType; }
    void ZsetDSPType(int newDSPType) override { dspType = newDSPType; }

    // ZCompilableModuleServices
    bool ZhasPreset(int presetNumber) const override;
    bool ZdeletePreset(int presetNumber) override;
    void zcreateEmptyPreset(int presetNumber) override;
    bool ZcopyPreset(int fromPreset, int toPreset) override;
    bool ZsetCurrentValueToPreset(int presetNumber) override;
    void ZrecallPreset(int presetNumber) override;
    bool ZsetPresetValueByParameter(int presetNumber, int moduleType, int channel, int aux, int parameterNumber,
                                    const juce::var& value) override;
    // The group text must outlive the list.
    void ZcollectPresetValueList(juce::Array<ZKorvelModuleValue*>& list, const juce::String& groupText,
                                 int presetNumber) override;
    // deviceID is the physical device id of the device whose proxies give the values.
    void zreGenerateCurrentValueList(bool resetMode, bool deviceMode, juce::int64 deviceID) override;
    ZDSPModuleDefinition* ZgetDSPModuleDefinition() const override;
    // Empty here; the DSP modules answer their definition's name.
    juce::String ZgetDefinitionName() const override { return {}; }
    juce::String ZgetModuleName() const override { return ZgetName(); }
    void ZaddModuleComponentListener(ZModuleComponentListener* listener) override;
    void ZremoveModuleComponentListener(ZModuleComponentListener* listener) override;

    // Presets (numbers 0 to 199).
    void ZremovePreset(int presetNumber) { ZdeletePreset(presetNumber); }
    ZModulePreset* ZgetPreset(int presetNumber) const;
    bool ZpresetHasValue(int presetNumber, juce::int32 key) const;
    bool ZremovePresetValue(int presetNumber, juce::int32 key);
    bool ZstoreCurrentValueInPreset(int presetNumber, juce::int32 key);
    bool ZcopyCurrentValuesToCopyBuffer();
    bool ZisCopyBufferCompatible() const;
    // Applies a compatible copy buffer to the current values and tells the listeners; false when
    // the buffer does not fit (the editor shows its own message).
    bool ZpasteCopyBuffer();

    // Current values.
    ZModulePreset* ZgetCurrentValues() const { return currentValues.get(); }
    // Generates the current values from the definition (see the class notes in the source): in
    // reset mode every value takes its default; in device mode with a device id the live proxies'
    // values are taken.
    void zreGenerateCurrentValueList(bool resetMode, bool deviceMode, juce::uint16 deviceID,
                                     juce::int64 physicalDeviceID);
    // Resets the non-preset channel parameters of one channel to their defaults.
    void zreGenerateCurrentValueList(int channel);
    void ZresetChannelValues(int channel);
    void ZresetCurrentValuesToDefault();
    bool ZreadCurrentValuesFromDevice(juce::uint16 deviceID, juce::int64 physicalDeviceID);
    bool ZgetCurrentValue(juce::int32 key, juce::var& value) const;
    // Always reads aux 0.
    bool ZgetCurrentValueByParameter(int moduleType, int channel, int aux, int parameterNumber, juce::var& value) const;
    bool ZsetCurrentValue(juce::int32 key, const juce::var& value);
    bool ZsetModuleWideValue(int parameterNumber, const juce::var& value);
    void ZdeleteCurrentValueList();
    void ZremoveStalePresetValues();

    // Module parameter files. Each answers true on success, otherwise false with the message set
    // (a resource that does not parse is only logged).
    bool ZexportCurrentValueToFile(const juce::File& target, juce::String& message);
    bool ZimportCurrentValueFromFile(const juce::File& file, juce::String& message);
    bool ZimportCurrentValueFromResource(const juce::String& resourceName, juce::String& message);
    // The file's content after the temporary file was opened (header to footer), with its codes.
    bool ZwriteCurrentValueStream(juce::OutputStream& stream, juce::String& message);
    // Applies the first qualifying set of a parsed parameter file (its root) to the current values.
    bool ZimportCurrentValueFromElement(const juce::XmlElement& root, juce::String& message);

    // The built-in resource lookup of the parameter sets (the program's resources unless replaced).
    using ResourceLookup = const char* (*)(const char* name, int& size);
    static void ZsetResourceLookup(ResourceLookup lookup);

    // Other operations.
    int ZcountSetFlaggedParameters() const;
    void ZgetParameterRange(int parameterNumber, double& max, double& min, int& rawMax, int& rawMin,
                            juce::String& unit) const;
    juce::String ZgetParameterName(int parameterNumber) const;
    bool ZisPresetSupported() const;
    bool ZisExportConfigSupported() const;

    // Compile steps (see ZCompilableComponentCompile.cpp). The hop-count step and the buffer release
    // walk the schematic from their own work lists, so no chain of modules deepens the stack.
    // Resets the compile fields of the module and its points; counts the module and its points.
    virtual bool ZcompileInitialization(int& moduleCounter, int& pointCounter);
    // The hop-count step: true when the module has its hop count and every module it feeds was
    // finished; false when an input has none yet (the module is finished later).
    virtual bool ZgetInputHopCount();
    // Gives the module's points their buffers when hop is the module's hop count and it is ready,
    // then gives back what its placement freed.
    virtual void ZassignIOBuffer(int hop, juce::uint16& highestAudio, juce::uint16& highestLogic);
    // Gives back each buffer of the module whose every reader has been placed, and asks the modules
    // feeding it to do the same.
    virtual void ZisAllOutputLinkReleased();
    // No compilable input point (below the number of inputs) is connected.
    bool ZhasNoMarkedIO() const;
    void ZsetComponentInputIOBuffer(int index, juce::uint16 id);
    void ZsetComponentInputHopCount(int index, int count);

    // The module kinds' buffers: a fresh id for a connected output, the ids of unconnected outputs
    // and inputs, and giving an id back. highestAudio and highestLogic are raised to the largest
    // id handed out.
    virtual juce::uint16 ZgetNextIOBuffer(int pointType, juce::uint16& highestAudio, juce::uint16& highestLogic) = 0;
    virtual juce::uint16 ZgetEmptyOutputIOBuffer(int pointType, juce::uint16& highestAudio,
                                                 juce::uint16& highestLogic) = 0;
    virtual juce::uint16 ZgetEmptyInputIOBuffer(int pointType, juce::uint16& highestAudio,
                                                juce::uint16& highestLogic) = 0;
    virtual void ZreleaseIOBuffer(int pointType, juce::uint16 id) = 0;

    // Makes the pair the current pools of the compile (through the records' one-at-a-time guard);
    // false, logged, while another pair is current.
    static bool ZsetIOBufferPools(ZUniqueAudioIOBufferID& audio, ZUniqueLogicIOBufferID& logic);
    // Ends the current pair installed by ZsetIOBufferPools.
    static void ZclearIOBufferPools();

    // The requests for the module's third-party control list, passed up the component tree.
    bool ZaddToThirdPartyControlList(juce::int64 key, const juce::String& name);
    // A key of -1 removes every entry of the module.
    bool ZremoveFromThirdPartyControlList(juce::int64 key);

    bool ZisComputed() const { return computed; }
    bool ZisCompiled() const { return compiled; }
    bool ZisReady() const { return ready; }
    void ZsetReady(bool isReady) { ready = isReady; }
    bool ZisReleased() const { return released; }
    int ZgetLargestInputHopCount() const { return largestInputHopCount; }
    // The point at that index when it is compilable.
    ZCompilableIO* ZgetCompilableInput(int index) const;
    ZCompilableIO* ZgetCompilableOutput(int index) const;

    int ZgetBandCount() const { return bandCount; }
    void ZsetBandCount(int count) { bandCount = count; }
    void ZsetHopCount(int count) { hopCount = count; }
    int ZgetHopCount() const { return hopCount; }
    void ZsetCompiledID(juce::uint16 id) { compiledID = id; }
    juce::uint16 ZgetCompiledID() const { return compiledID; }
    // The channel count, aux count and parameter-list length of the last generation (-1 none).
    int ZgetGeneratedChannels() const { return generatedChannels; }
    int ZgetGeneratedAux() const { return generatedAux; }
    int ZgetGeneratedParameterCount() const { return generatedParameterCount; }

protected:
    // Tells every listener (last added first; one may remove itself) and marks the module changed
    // up the tree.
    void znotifyListeners(juce::uint32 key, bool all);
    // Tells every value listener (last added first) of a new number of frequencies.
    void znotifyFrequencyCount(int frequencies);
    // The channel and aux counts the current values are generated for.
    int zgetChannelCount() const;
    int zgetAuxCount() const;
    // A new preset made by the factory with this module as parent; null (logged by the factory).
    virtual std::unique_ptr<ZModulePreset> zmakePreset() const;
    // Preset n, made when absent; null for a number of 200 or more or a failing factory.
    ZModulePreset* zobtainPreset(int presetNumber);

    std::unique_ptr<ZBaseObject> editingAttributes;

private:
    // Steps 1 to 4 of the hop-count step: 0 not ready, 1 already compiled, 2 hop count set and the
    // destinations are to be walked.
    int zbeginHopCount();
    // Steps 1 and 2 of the release: false when the module had already released.
    bool zreleaseOutputs();

    bool zloadPresets(const juce::XmlElement& element);
    bool zloadEditingAttributes(const juce::XmlElement& element);
    void zstoreGenerationRecord();
    // False, with code DSP0010, without a DSP module definition or current values.
    bool zcanImport(juce::String& message) const;
    const ZParameterDefinition* zfindParameterDefinition(int parameterNumber) const;
    bool zapplyImportedValues(ZModulePreset& imported, const char* caller);
    bool zimportFromRoot(const juce::XmlElement& root, juce::String& message, const char* caller);

    juce::uint16 compiledID = 0;
    int hopCount = -1;
    int largestInputHopCount = 0;
    bool computed = false;
    bool compiled = false;
    bool ready = false;
    bool released = false;
    int dspType = 0;
    int bandCount = 0;
    std::unique_ptr<ZModulePreset> currentValues;
    std::array<std::unique_ptr<ZModulePreset>, presetCount> presets;
    int generatedChannels = -1;
    int generatedAux = -1;
    int generatedParameterCount = -1;
    juce::Array<ZModuleComponentListener*> listeners;
    int traversalMark = 0;
};
