#pragma once

#include <juce_core/juce_core.h>

// The PC's own identity as a device, as the settings record and the system device file use it.
// The device identities are built after the foundation, so the record holds the identity through
// this interface; the device identity base implements it.
class ZSystemDeviceIdentity
{
public:
    virtual ~ZSystemDeviceIdentity() = default;

    // Reads the identity's attributes from one element; attributes it does not know are ignored.
    virtual bool ZloadXML(const juce::XmlElement& element) = 0;
    // Writes the identity's attributes, each as " KEY=\"value\"", in the identity's own order;
    // false at the first refused write.
    virtual bool ZsaveXMLAttribute(juce::OutputStream& out) = 0;

    // Four address bytes, first dotted part first; the broadcast address follows.
    virtual void ZsetIPAddress(const juce::uint8* address) = 0;
    virtual void ZsetMacAddress(const juce::uint8* mac) = 0;
    virtual void ZsetID(juce::int64 physicalId) = 0;
    virtual juce::int64 ZgetID() const = 0;
    virtual void ZsetModelName(const juce::String& modelName) = 0;
    virtual juce::String ZgetModelName() const = 0;
    virtual void ZsetVersion(const juce::String& version) = 0;
    virtual void ZsetDeviceName(const juce::String& name) = 0;
    virtual juce::String ZgetName() const = 0;
};
