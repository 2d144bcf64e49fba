#pragma once

#include <juce_core/juce_core.h>

// The abstract root of every parameter address: a description name, a cached 64-bit lookup key
// and the one interface (XML, comparisons on chosen address parts, address getters and setters,
// copy, keys, value check) through which the rest of the program handles any kind of parameter.
// Setters never refresh a key: whoever changes address parts calls ZcomputeParameterKey before the
// key is used again. No lock: an ID is used by the thread that owns its holder.
class ZDSPParameterID
{
public:
    // The key caches hold this while no key has been computed.
    static constexpr juce::int64 unsetKey = -1;

    ZDSPParameterID();
    virtual ~ZDSPParameterID();

    virtual bool ZloadDSPParamXML(const juce::XmlElement& element);
    virtual bool ZloadDSPParamXMLAttribute(const juce::XmlElement& element);
    // The base writes the attributes, DESC_NAME last when not empty, and the ">" that ends the start
    // tag; a subclass writes "\n<" and its element name before and "\n</name>" after.
    virtual bool ZsaveDSPParamXML(juce::OutputStream& out);
    virtual bool ZsaveDSPParamXMLAttribute(juce::OutputStream& out);

    virtual bool ZisMeterParameter() const;
    virtual bool ZisControlParameter() const;
    virtual bool ZisSameParameter(const ZDSPParameterID* other) const;
    virtual bool ZisSameModuleName(const ZDSPParameterID* other) const;
    virtual bool ZisSameDevice(const ZDSPParameterID* other) const;
    virtual bool ZisSameModuleID(const ZDSPParameterID* other) const;
    virtual bool ZisSameModuleParameter(const ZDSPParameterID* other) const;
    virtual bool ZisSameChannel(const ZDSPParameterID* other) const;
    virtual bool ZisSameAux(const ZDSPParameterID* other) const;
    virtual bool ZisSameParamID(const ZDSPParameterID* other) const;
    // Copies the address, never the key caches; the copy computes its keys on first use.
    virtual void ZcopyFrom(const ZDSPParameterID* other);

    virtual juce::int64 ZgetPhysicalDeviceID() const;
    virtual juce::uint16 ZgetDeviceID() const;
    virtual juce::uint16 ZgetModuleID() const;
    virtual const juce::String& ZgetModuleName() const;
    virtual juce::uint8 ZgetModuleType() const;
    virtual juce::uint8 ZgetChannelID() const;
    virtual juce::uint8 ZgetAuxID() const;
    virtual juce::uint8 ZgetParamID() const;

    virtual void ZsetPhysicalDeviceID(juce::int64 physicalDeviceId);
    virtual void ZsetDeviceID(juce::uint16 deviceId);
    virtual void ZsetModuleID(juce::uint16 moduleId);
    virtual void ZsetModuleNameText(const char* text);
    virtual void ZsetModuleName(const juce::String& name);
    virtual void ZsetModuleType(juce::uint8 moduleType);
    virtual void ZsetChannelID(juce::uint8 channel);
    virtual void ZsetAuxID(juce::uint8 aux);
    virtual void ZsetParamID(juce::uint8 param);

    // The cached key, computed and stored first when unset.
    virtual juce::int64 ZgetParameterKey();
    // Computes the key from the current address, stores and returns it.
    virtual juce::int64 ZcomputeParameterKey();
    virtual juce::int32 ZgetParameterKey32();
    virtual juce::int32 ZcomputeParameterKey32();

    virtual bool ZacceptsValue(const juce::var& value) const = 0;

    const juce::String& ZgetDescriptionName() const { return descriptionName; }
    void ZsetDescriptionName(const juce::String& name) { descriptionName = name; }

protected:
    // A cache counts as unset while both of its 32-bit halves are all ones.
    static bool zisKeyUnset(juce::int64 key) { return key == unsetKey; }
    // One " NAME=\"value\"" piece, the value escaped.
    static bool zwriteAttribute(juce::OutputStream& out, const char* name, const juce::String& value);
    // "\n<name", the base frame (attributes, DESC_NAME, ">"), "\n</name>".
    bool zwriteElement(juce::OutputStream& out, const char* elementName);

    juce::String descriptionName;
    juce::int64 parameterKey = unsetKey;

private:
    JUCE_DECLARE_NON_COPYABLE(ZDSPParameterID)
};
