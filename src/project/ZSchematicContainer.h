#pragma once

#include "dsp/ZModuleComponentListener.h"
#include "project/ZDocumentContainer.h"

#include <map>
#include <memory>

class ZDSPModuleServices;
struct ZXmlAttribute;
class ZKorvelModuleValue;
class ZPhysicalCardModuleServices;
class ZThirdPartyControlTable;
class ZDSP3rdPartyControlEntry;

// The DSP schematic of one designed DSP device: the DSP modules, the physical I/O card modules
// and their links are its children; four system modules (CPU, hardware, system, second-core
// system) are held beside them, found by the component ids 1 to 4 when no child has the id. It
// carries the device's resource header (DSP type, cores, sampling rate, capacities, the figures
// of the last calculation), is stored as its own element and as the stand-alone Schematic.xml,
// places and numbers the card modules of card-based devices and applies preset and third-party
// operations to all its modules. Message thread only.
class ZSchematicContainer : public ZDocumentContainer, public ZModuleComponentListener
{
public:
    static constexpr int memoryKindCount = 7;
    static constexpr int maxFigureCores = 3;
    static constexpr int ioKindCount = 21;
    // Component ids of the system modules, which new children never take.
    static constexpr juce::uint16 cpuModuleID = 1;
    static constexpr juce::uint16 hardwareModuleID = 2;
    static constexpr juce::uint16 systemModuleID = 3;
    static constexpr juce::uint16 systemCore2ModuleID = 4;
    static constexpr int noCardDefinitionID = 9999999;

    enum SystemRole
    {
        cpuRole,
        hardwareRole,
        systemRole,
        systemCore2Role,
        roleCount
    };

    ZSchematicContainer();
    ~ZSchematicContainer() override;

    // Container operations.
    bool ZcopyChildrenToContainer(ZBaseContainer* target) override;
    bool ZloadContainerXMLFromResource(const juce::String& name) override;
    bool ZloadContainerXMLFromDataBuffer(const juce::MemoryBlock& data) override;
    ZBaseObject* ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child) override;
    // The editor (object 220001) on this schematic, or null when the factory builds none.
    ZBaseObject* ZcreateSchematicEditor(ZBaseObject* parentObject);
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return (mask & (1u << 1)) != 0; }
    ZBaseObject* ZgetChild(juce::uint16 compID) override;
    const juce::String& ZgetChildName(juce::uint16 compID) override;
    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;

    // Design-object operations.
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZmarkChangedDown(bool changedState) override;

    // Module listener: a module's dimensions changed, so its resource need did.
    void ZmoduleDimensionChangedHandler(ZDSPModuleServices& module) override;

    // Header setters used by the device.
    void ZsetDSPResourceCapacity(juce::uint32 mipsCapacity, const juce::uint32 (&memoryCapacities)[memoryKindCount],
                                 int maxAudioIO, int maxNetworkIO, const juce::Array<int>& samplingRates);
    void ZsetDSPTypeAndCoreCount(int dspType, int cores);
    void ZsetSystemComponentChannels(juce::uint16 hardwareChannels, juce::uint16 systemChannels,
                                     juce::uint16 cpuChannels, juce::uint16 micPreChannels,
                                     juce::uint16 logicOutChannels);
    void ZsetHardwarePanelName(const juce::String& name) { hardwarePanelName = name; }
    void ZsetIOKindChannelCounts(int ioKind, int inputs, int outputs);
    void ZsetIOModulePointLabel(int ioKind, int direction, int index, const juce::String& label);

    // Stand-alone file.
    bool ZsaveSchematicXML(const juce::File& target);
    bool ZloadSchematicXML(const juce::File& file);

    // Checks and queries.
    int ZgetDSPType() const { return dspType; }
    int ZgetNumDSPCores() const { return numCores; }
    int ZgetSamplingRate() const { return samplingRate; }
    void ZgetSystemComponents(ZBaseObject*& system, ZBaseObject*& systemCore2) const;
    void ZgetLayoutComponents(ZBaseObject*& ioModule, ZBaseObject*& hardware, ZBaseObject*& system, ZBaseObject*& cpu,
                              juce::String& panelName);
    bool ZhasModuleCount(int objectID, int minimum);
    bool ZfindModuleOfDefinitions(const juce::Array<int>& definitionIDs, juce::String& name);
    bool ZcheckModuleSupport(const juce::String& processorName, juce::String& message);
    void ZapplySamplingRateToCards(int rateIndex);
    bool ZcheckCardsForSamplingRate(int rateIndex, juce::String& message);

    // Card modules.
    bool ZreplaceCardModuleToSchematic(int definitionID, int slot, int points);
    bool ZreplaceNetworkCardModuleToSchematic(int definitionID, int slot, int points);
    bool zclearCardModuleFromSchematic(int slot);
    bool zclearCardModuleFromSchematic();
    void zreOrderCardModulesInSchematic();
    void ZsetPhysicalIOCardModulePointLabel(int kindCode, int direction, int number, const juce::String& label);
    void ZassignCardIOBufferBase();

    // Presets and third-party control entries over every module.
    bool ZapplySchematicPreset(int presetNumber);
    bool ZdeleteSchematicPreset(int presetNumber);
    bool ZcopySchematicPreset(int fromPreset, int toPreset);
    bool ZsetCurrentValueToPreset(int presetNumber);
    bool ZhasSchematicPreset(int presetNumber);
    bool ZsetModulePresetValue(int presetNumber, juce::uint16 moduleID, int moduleType, int channel, int aux,
                               int parameterNumber, const juce::var& value);
    void ZcollectPresetValues(juce::Array<ZKorvelModuleValue*>& list, int presetNumber, const juce::String& context);
    bool ZregenerateCurrentValues(juce::int64 deviceID);
    bool ZremoveThirdPartyControlConfig(juce::int64 key, juce::uint16 moduleID, ZUniqueName& names, int& count);
    bool ZsetThirdPartyControlConfig(juce::int64 key, juce::uint16 moduleID, const ZDSP3rdPartyControlEntry& entry,
                                     ZUniqueName& names, int& count);
    void ZnumberThirdPartyControlEntries(ZThirdPartyControlTable& table, int& counter, const juce::String& tag);
    void ZcollectThirdPartyControlNames(ZUniqueName& names);
    void ZcountThirdPartyControlEntries(int& count);
    bool ZhasThirdPartyControlEntries();

    // Resource figures. Recalculates only while the resources-changed mark is set, and clears it;
    // the totals (MIPS with the core overheads, and per memory kind) come back through the outputs.
    void zcalculateResourceUsage(bool recalculate, int audioBuffers, int logicBuffers, juce::uint64& mipsTotal,
                                 juce::uint64 (&memoryTotals)[memoryKindCount]);
    void zcalculateResourceUsage();
    // One module's need with the MIPS and memory groups already counted on the core shared.
    void zgetModuleResourceNeed(ZDSPModuleServices& module, bool recalculate, juce::uint64& mipsNeed,
                                juce::uint64 (&memoryNeed)[memoryKindCount], juce::Array<int>& mipsGroups,
                                juce::Array<int>& memoryGroups);
    void zassignObjectPerCoreLimit(ZDSPModuleServices& module, juce::Array<int>& mipsGroups,
                                   juce::Array<int>& memoryGroups, std::map<int, int>& limitCounts);
    // Whether the module must start a new core; here: its kind is limited per core and none is left.
    virtual bool zmustStartNewCore(ZDSPModuleServices& module, const std::map<int, int>& limitCounts);
    virtual void zresetCoreAssignment() {}

    double ZgetMIPSUse(int core) const;
    double ZgetMemoryUse(int core, int memoryKind) const;
    double ZgetPhantomUse() const { return phantomUse; }
    void ZsetPhantomUse(double percent) { phantomUse = percent; }
    int ZgetAudioIOBuffers() const { return audioIOBuffers; }
    int ZgetLogicIOBuffers() const { return logicIOBuffers; }
    void ZsetIOBufferCounts(int audio, int logic);
    bool ZareResourcesChanged() const { return resourcesChanged; }
    void ZsetResourcesChanged() { resourcesChanged = true; }
    juce::uint32 ZgetMIPSCapacity() const { return mipsCapacity; }
    const juce::Array<int>& ZgetAllowedSamplingRates() const { return allowedSamplingRates; }
    const juce::String& ZgetHardwarePanelName() const { return hardwarePanelName; }
    const juce::String& ZgetElementTag() const { return elementTag; }
    int ZgetIOKindInputs(int ioKind) const;
    int ZgetIOKindOutputs(int ioKind) const;

    ZBaseObject* ZgetSystemModule(SystemRole role) const { return systemModules[role].get(); }

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;
    // The DSP modules an operation visits: hardware, system, second-core system, CPU, then the
    // DSP module children in child order.
    juce::Array<ZDSPModuleServices*> zgetVisitedModules();
    // The module with that component id, system modules first; null when none.
    ZDSPModuleServices* zfindModule(juce::uint16 compID);
    // The figures' denominator: cores limited to the range 1 to 3 for the loops.
    int zgetFigureCores() const;
    juce::uint64 zgetIOReserve(int audioBuffers, int logicBuffers) const;
    double zgetOverheadFactor() const;

    juce::String elementTag;

private:
    void zgiveCardsSystemModules();
    void zcalculateModuleResource(ZDSPModuleServices& module);
    bool zloadSystemGroup(const juce::XmlElement& group, SystemRole role);
    bool zwriteFigureList(juce::OutputStream& stream, const ZXmlAttribute& attribute, int memoryKind);
    // Card placement helpers.
    struct CardPlacement
    {
        int minInputX = 99999999;
        int maxInputBottom = -1;
        int maxOutputX = -1;
        int maxOutputBottom = -1;

        // Widens the extents by a card module that stays where it is.
        void zinclude(ZSizableComponent& sizable, ZPhysicalCardModuleServices& card);
    };
    // The start both replace operations share: the "no card" id clears the slot, and only the main
    // family's schematics take cards. Answers whether the caller goes on; `result` is its answer otherwise.
    bool zbeginCardReplace(int definitionID, int slot, const char* method, bool& result);
    void zplaceAsOutput(const CardPlacement& placement, int& x, int& y) const;
    void zplaceAsInput(const CardPlacement& placement, int& x, int& y) const;
    bool zbuildCardModule(int definitionID, int slot, int points, int x, int y);
    juce::uint16 znextOwnCompID();

    std::unique_ptr<ZBaseObject> systemModules[roleCount];
    juce::String hardwarePanelName;
    int ioKindInputs[ioKindCount] = {};
    int ioKindOutputs[ioKindCount] = {};
    int dspType = 0;
    int numCores = 1;
    int samplingRate = 0;
    juce::Array<int> allowedSamplingRates;
    juce::uint32 mipsCapacity = 0;
    juce::uint32 memoryCapacities[memoryKindCount] = {};
    int maxAudioIO = 0;
    int maxNetworkIO = 0;
    double mipsUse[maxFigureCores] = {};
    double memoryUse[maxFigureCores][memoryKindCount] = {};
    double phantomUse = -1.0;
    int audioIOBuffers = 0;
    int logicIOBuffers = 0;
    bool resourcesChanged = true;
    juce::uint16 highestChildCompID = systemCore2ModuleID;
};
