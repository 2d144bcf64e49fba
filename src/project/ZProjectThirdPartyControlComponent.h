#pragma once

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "model/ZNamedComponent.h"

#include <unordered_map>

// One entry of a third-party control list: a DSP parameter of a device in the site, the control
// name under which an outside controller addresses it, and its display precision.
class ZProjectThirdPartyControlComponent : public ZNamedComponent
{
public:
    using ZPhysicalIDMap = std::unordered_map<juce::uint16, juce::int64>;

    static constexpr int controlNameWidth = 32;

    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    ZDSPKorvelParameterID& ZgetParameterID() { return parameter; }
    const ZDSPKorvelParameterID& ZgetParameterID() const { return parameter; }
    void ZcopyParameterFrom(const ZDSPParameterID* source) { parameter.ZcopyFrom(source); }
    int ZgetPrecision() const { return precision; }
    void ZsetPrecision(int newPrecision) { precision = newPrecision; }

    // Takes the physical id of the address's designed device from the map; false for device id 0
    // or a device the map does not hold.
    bool ZupdatePhysicalDeviceID(const ZPhysicalIDMap& physicalIDs);
    // The entry's line of the device's translator file.
    bool ZwriteConfigLine(juce::OutputStream& stream) const;

    // The two orders of the site manager's table: <0, 0 or >0.
    static int zcompareByName(const ZProjectThirdPartyControlComponent& a, const ZProjectThirdPartyControlComponent& b);
    // By device id, then module id, module type, channel, auxiliary and parameter number.
    static int zcompareByAddress(const ZProjectThirdPartyControlComponent& a,
                                 const ZProjectThirdPartyControlComponent& b);

private:
    ZDSPKorvelParameterID parameter;
    int precision = 0;
};
