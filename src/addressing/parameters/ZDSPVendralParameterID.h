#pragma once

#include "addressing/parameters/ZDSPModuleReference.h"
#include "addressing/parameters/ZDSPParameterID.h"
#include "addressing/parameters/ZVendralParameterPath.h"

// One parameter of the third processor family (element VENDRAL_CONTROL): the module reference, the
// control record, and the path "/rurov/module/control/offset" whose 64-bit hash is its key.
class ZDSPVendralParameterID : public ZDSPParameterID
{
public:
    ZDSPVendralParameterID();
    ~ZDSPVendralParameterID() override;

    bool ZloadDSPParamXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveDSPParamXML(juce::OutputStream& out) override;
    bool ZsaveDSPParamXMLAttribute(juce::OutputStream& out) override;

    bool ZisSameParameter(const ZDSPParameterID* other) const override;
    bool ZisSameDevice(const ZDSPParameterID* other) const override;
    void ZcopyFrom(const ZDSPParameterID* other) override;

    juce::int64 ZgetPhysicalDeviceID() const override { return moduleReference.physicalDeviceID; }
    juce::uint16 ZgetDeviceID() const override { return moduleReference.deviceID; }
    const juce::String& ZgetModuleName() const override { return moduleReference.moduleName; }
    void ZsetPhysicalDeviceID(juce::int64 physicalDeviceId) override;
    void ZsetDeviceID(juce::uint16 deviceId) override;

    juce::int64 ZcomputeParameterKey() override;
    // The 32-bit hash of the path as it stands (not cached, not rebuilt).
    juce::int32 ZgetParameterKey32() override;
    juce::int32 ZcomputeParameterKey32() override;
    bool ZacceptsValue(const juce::var& value) const override;

    // Rebuilds the path from the control record.
    virtual void ZupdatePathString();
    // Reads a "/rurov/" path into the control record (instance 1); false only without that prefix.
    // The path itself is rebuilt by the caller (ZupdatePathString or ZcomputeParameterKey).
    virtual bool ZparsePathString(const juce::String& path);

    // Each stores a changed value and then rebuilds the path; an unchanged value does nothing.
    void ZsetControlModule(const juce::String& module);
    void ZsetControlName(const juce::String& controlName);
    void ZsetOffset(juce::uint8 offset);

    const juce::String& ZgetParameterPath() const { return parameterPath; }
    ZDSPModuleReference& ZgetModuleReference() { return moduleReference; }
    ZVendralParameterPath& ZgetControl() { return control; }
    const ZVendralParameterPath& ZgetControl() const { return control; }

protected:
    juce::String parameterPath;
    ZDSPModuleReference moduleReference;
    ZVendralParameterPath control;
};
