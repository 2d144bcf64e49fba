#pragma once

#include "dsp/compile/ZCompilableComponent.h"

#include <memory>

class ZDSP3rdPartyControlList;
class ZModuleComponentListener;
class ZUniqueName;

// The design object of every module placed in a DSP schematic (processing modules, I/O modules and
// I/O card modules): its number of frequencies, its validity, the module listeners the schematic
// registers, and the buffers its points take from the compile's current audio and logic pools
// (point type 0 audio, 1 and 6 logic). Writes its own COMPONENT element. Message thread.
class ZDSPModuleComponent : public ZCompilableComponent
{
public:
    ZDSPModuleComponent();
    ~ZDSPModuleComponent() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    // The compilable component, then the first DSP_3RDPARTY_LIST child only.
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    juce::String ZgetDefinitionName() const override;
    // The number of frequencies as row 12, 168 (module 125) or 180 (modules 65 and 66, which add
    // rows 181 and 182), or row 211 for module 151; editable only with both permissions.
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    // Rows 12, 168 and 180: the new number of frequencies (ZchangeFrequencyCount).
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    int ZgetParameterProcessorType(int valueType) const override { return valueType == 4 ? 2 : 0; }
    ZBaseObject* ZobtainEditingAttributes() override;

    juce::uint16 ZgetNextIOBuffer(int pointType, juce::uint16& highestAudio, juce::uint16& highestLogic) override;
    juce::uint16 ZgetEmptyOutputIOBuffer(int pointType, juce::uint16& highestAudio,
                                         juce::uint16& highestLogic) override;
    juce::uint16 ZgetEmptyInputIOBuffer(int pointType, juce::uint16& highestAudio,
                                        juce::uint16& highestLogic) override;
    void ZreleaseIOBuffer(int pointType, juce::uint16 id) override;

    // The I/O modules and cards answer their own counts and offset.
    virtual int ZgetActiveInputCount() const { return -1; }
    virtual int ZgetActiveOutputCount() const { return -1; }
    virtual int ZgetChannelOffset() const { return 0; }

    // 1 with the definition's IS_SIGNAL_SOURCE, 0 without, 99 without a DSP module definition.
    int ZgetSignalSourceState() const;
    // The label of an existing point below the point count; a text of blanks clears it.
    void ZsetInputPointLabel(int index, const juce::String& text);
    void ZsetOutputPointLabel(int index, const juce::String& text);
    // Whether the object id is one of the input card modules'.
    static bool zisSpecialCardModuleID(int objectID);

    // Sets the number of frequencies (both fields), regenerates the current values, tells the
    // value listeners when tellValueListeners, and marks the module changed.
    void ZchangeFrequencyCount(int count, bool tellValueListeners);
    // The length in 32-bit words of the module-wide data block (parameter 6); 0 without one.
    int ZgetDataBlockWordCount() const;
    int ZgetFrequencyCount() const { return frequencyCount; }
    bool ZisValid() const { return valid; }
    void ZsetValid(bool isValid) { valid = isValid; }

    // The module's third-party control list, or null.
    ZDSP3rdPartyControlList* ZgetThirdPartyControlList() const { return thirdPartyList.get(); }
    // Adds or renames the entry of the key (making the list when there is none, with the limit of
    // the module's family); names and count are the device's. Marks the module changed.
    bool ZsetThirdPartyControl(juce::int32 key, const juce::String& name, ZUniqueName& names, int& count);
    // Key -1 removes every entry. False without a list or such an entry.
    bool ZremoveThirdPartyControl(juce::int32 key, ZUniqueName& names, int& count);
    // Adds every entry's name to the registry (a duplicate is logged by the registry).
    void ZregisterThirdPartyControlNames(ZUniqueName& names) const;
    // The number of entries the device may hold in all: its family's configuration record's.
    int ZgetThirdPartyCapacity() const;
    // The name of the entry with the key; empty and false without a list or such an entry.
    bool ZgetThirdPartyControlName(juce::int32 key, juce::String& name) const;

    // Told of a new size, last registered first.
    void ZaddModuleListener(ZModuleComponentListener* listener);
    void ZremoveModuleListener(ZModuleComponentListener* listener);
    bool ZhasModuleListener(const ZModuleComponentListener* listener) const;

protected:
    // The attributes a compilable module adds after INVALID.
    virtual bool zsaveCompilableAttributes(juce::OutputStream&) { return true; }

private:
    int frequencyCount = 0;
    bool valid = true;
    std::unique_ptr<ZDSP3rdPartyControlList> thirdPartyList;
    juce::Array<ZModuleComponentListener*> moduleListeners;
};
