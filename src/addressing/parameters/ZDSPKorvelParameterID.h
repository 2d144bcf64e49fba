#pragma once

#include "addressing/parameters/ZDSPModuleParamAddress.h"
#include "addressing/parameters/ZDSPModuleReference.h"
#include "addressing/parameters/ZDSPParameterID.h"

// One parameter of the maker's own processors (element DSP_CONTROL). DSP type 0 (earlier family)
// addresses it by module id and name and the four address bytes, keyed by the name hash and the
// packed bytes; DSP types 1 and 2 by the path text built from the same parts, keyed by the path's
// 64-bit hash. The path is rebuilt lazily: changes of the module parts show in the snapshot, changes
// of the DSP and processor types only through the dirty flag their setters raise.
class ZDSPKorvelParameterID : public ZDSPParameterID
{
public:
    // DSP types: which addressing is in force.
    static constexpr int earlierFamily = 0;
    static constexpr int mainFamily = 1;
    static constexpr int thirdFamily = 2;
    // The earlier family's module names are at most this many bytes.
    static constexpr int moduleNameBytes = 8;

    ZDSPKorvelParameterID();
    ~ZDSPKorvelParameterID() override;

    bool ZloadDSPParamXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveDSPParamXML(juce::OutputStream& out) override;
    bool ZsaveDSPParamXMLAttribute(juce::OutputStream& out) override;

    bool ZisMeterParameter() const override;
    bool ZisControlParameter() const override;
    bool ZisSameParameter(const ZDSPParameterID* other) const override;
    bool ZisSameModuleName(const ZDSPParameterID* other) const override;
    bool ZisSameDevice(const ZDSPParameterID* other) const override;
    bool ZisSameModuleID(const ZDSPParameterID* other) const override;
    bool ZisSameModuleParameter(const ZDSPParameterID* other) const override;
    bool ZisSameChannel(const ZDSPParameterID* other) const override;
    bool ZisSameAux(const ZDSPParameterID* other) const override;
    bool ZisSameParamID(const ZDSPParameterID* other) const override;
    void ZcopyFrom(const ZDSPParameterID* other) override;

    juce::int64 ZgetPhysicalDeviceID() const override { return moduleReference.physicalDeviceID; }
    juce::uint16 ZgetDeviceID() const override { return moduleReference.deviceID; }
    juce::uint16 ZgetModuleID() const override { return moduleReference.moduleID; }
    const juce::String& ZgetModuleName() const override { return moduleReference.moduleName; }
    juce::uint8 ZgetModuleType() const override { return address.moduleType; }
    juce::uint8 ZgetChannelID() const override { return address.channel; }
    juce::uint8 ZgetAuxID() const override { return address.aux; }
    juce::uint8 ZgetParamID() const override { return address.param; }

    // None of these touches a key or the dirty flag.
    void ZsetPhysicalDeviceID(juce::int64 physicalDeviceId) override;
    void ZsetDeviceID(juce::uint16 deviceId) override;
    void ZsetModuleID(juce::uint16 moduleId) override;
    // At most the first 8 bytes, cut earlier at a 0xFF byte; a text of 8 bytes or fewer is taken whole.
    void ZsetModuleNameText(const char* text) override;
    void ZsetModuleName(const juce::String& name) override;
    void ZsetModuleType(juce::uint8 moduleType) override;
    void ZsetChannelID(juce::uint8 channel) override;
    void ZsetAuxID(juce::uint8 aux) override;
    void ZsetParamID(juce::uint8 param) override;

    juce::int64 ZgetParameterKey() override;
    juce::int64 ZcomputeParameterKey() override;
    // The packed address.
    juce::int32 ZgetParameterKey32() override;
    juce::int32 ZcomputeParameterKey32() override;
    bool ZacceptsValue(const juce::var& value) const override;

    // Each stores a changed type, marks the path dirty, and recomputes the key in every case.
    void ZsetDSPType(int newDSPType);
    void ZsetProcessorType(int newProcessorType);
    int ZgetDSPType() const { return dspType; }
    int ZgetProcessorType() const { return processorType; }
    // The path as last built.
    const juce::String& ZgetParameterPath() const { return parameterPath; }

    // Only for DSP types 1 and 2. Takes the processor type from the prefix at once, then the module
    // name, module id, module type, channel, auxiliary and parameter in turn; a failure leaves the
    // fields read so far changed. On success the canonical path is built; the key is not computed.
    bool ZparseParameterPath(const juce::String& path);

    // One ERROR line naming every address part, for the export of a unit's own design.
    void zformatParameterAddressText() const;

    const ZDSPModuleReference& ZgetModuleReference() const { return moduleReference; }
    const ZDSPModuleParamAddress& ZgetAddress() const { return address; }

private:
    void zrebuildParameterPath();
    juce::int64 zearlierFamilyKey(juce::int32 packed) const;
    bool zusesPath() const { return dspType == mainFamily || dspType == thirdFamily; }

    ZDSPModuleReference moduleReference;
    ZDSPModuleParamAddress address;
    int dspType = earlierFamily;
    int processorType = 0;
    juce::String parameterPath;
    bool pathDirty = true;
    // The parts the path was last built from.
    juce::String snapshotModuleName;
    juce::uint16 snapshotModuleId = 0;
    juce::uint8 snapshotBytes[4] = {};
};
