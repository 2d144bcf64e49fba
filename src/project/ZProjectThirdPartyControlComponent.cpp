/*
 * Holds one third-party control entry: a name from the named-component base, a DSP parameter
 * address and a display precision. The entry round-trips through the project file as attributes.
 * Before output, its device id can be exchanged for a physical one taken from a map, and
 * ZwriteConfigLine then renders the entry for the translator file. The two static comparators
 * provide the name order and the address order that the container's ZgetSortedControls picks
 * between.
 */
#include "project/ZProjectThirdPartyControlComponent.h"

#include "foundation/files/XmlFileHeader.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"

namespace
{
// Compares without subtracting, so values of any sign cannot overflow the int result.
int compareNumbers(juce::int64 a, juce::int64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

void ZProjectThirdPartyControlComponent::ZobjectClone(ZBaseObject* target, int option)
{
    // Null when target is not a third-party entry; in that case only the base part is cloned.
    auto* entry = zcloneTargetAs<ZProjectThirdPartyControlComponent>(
        target, "ZProjectThirdPartyControlComponent::ZobjectClone");
    ZNamedComponent::ZobjectClone(target, option);
    if (entry != nullptr)
        entry->parameter.ZcopyFrom(&parameter);
}

bool ZProjectThirdPartyControlComponent::ZloadXML(const juce::XmlElement& element)
{
    return ZNamedComponent::ZloadXML(element);
}

bool ZProjectThirdPartyControlComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZNamedComponent::ZloadXMLAttribute(element))
        return false;
    // The parameter reads its own attributes from the same element; precision defaults to 0 when
    // absent.
    parameter.ZloadDSPParamXMLAttribute(element);
    precision = element.getIntAttribute(ZProjectXml::PRECISION.name, 0);
    return true;
}

bool ZProjectThirdPartyControlComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                                  void* context2)
{
    return zsaveTaggedElement(*this, ZProjectXml::thirdPartyControlChildTag, stream, withDependents, context1, context2);
}

bool ZProjectThirdPartyControlComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // Written in this order: base attributes, then PRECISION, then the parameter's attributes; the
    // chain stops at the first failed write.
    return ZNamedComponent::ZsaveXMLAttribute(stream, context1, context2) &&
           zwriteXMLIntAttribute(stream, ZProjectXml::PRECISION, precision) &&
           parameter.ZsaveDSPParamXMLAttribute(stream);
}

bool ZProjectThirdPartyControlComponent::ZupdatePhysicalDeviceID(const ZPhysicalIDMap& physicalIDs)
{
    const auto deviceID = parameter.ZgetDeviceID();
    // Device id 0 is not looked up, and the physical id is left as it was.
    if (deviceID == 0)
        return false;
    const auto found = physicalIDs.find(deviceID);
    if (found == physicalIDs.end())
        return false;
    // Only the physical id changes; the designed device id stays for later lookups.
    parameter.ZsetPhysicalDeviceID(found->second);
    return true;
}

bool ZProjectThirdPartyControlComponent::ZwriteConfigLine(juce::OutputStream& stream) const
{
    // Names come from the user: escaped, so a quote cannot end the value; padded after escaping.
    const juce::String controlID = zescapeXMLString(name).paddedRight(' ', controlNameWidth);
    // DEV is the physical device id as 12 uppercase hex digits, zero-filled; for example 0x1A
    // prints as 0x00000000001A. A name that is already 32 characters or longer is not cut by
    // paddedRight.
    const juce::String line =
        "<DSP CONTROL_ID=\"" + controlID + "\" DEV=\"0x" +
        juce::String::formatted("%012llX", static_cast<unsigned long long>(parameter.ZgetPhysicalDeviceID())) +
        "\" NAME=\"" + zescapeXMLString(parameter.ZgetModuleName()) + "\" MT=\"" +
        juce::String(parameter.ZgetModuleType()) + "\" MOD=\"" + juce::String(parameter.ZgetModuleID()) +
        "\" CH=\"" + juce::String(parameter.ZgetChannelID()) + "\" AUX=\"" + juce::String(parameter.ZgetAuxID()) +
        "\" PARAM=\"" + juce::String(parameter.ZgetParamID()) + "\" PRECISION=\"" + juce::String(precision) +
        "\"></DSP>\n";
    return zwriteXMLText(stream, line);
}

int ZProjectThirdPartyControlComponent::zcompareByName(const ZProjectThirdPartyControlComponent& a,
                                                       const ZProjectThirdPartyControlComponent& b)
{
    return a.ZgetName().compare(b.ZgetName());
}

int ZProjectThirdPartyControlComponent::zcompareByAddress(const ZProjectThirdPartyControlComponent& a,
                                                          const ZProjectThirdPartyControlComponent& b)
{
    const auto& p = a.parameter;
    const auto& q = b.parameter;
    // Every field is widened to int64 so that all six go through the same comparison; the first
    // unequal field decides.
    const std::pair<juce::int64, juce::int64> parts[] = {{p.ZgetDeviceID(), q.ZgetDeviceID()},
                                                         {p.ZgetModuleID(), q.ZgetModuleID()},
                                                         {p.ZgetModuleType(), q.ZgetModuleType()},
                                                         {p.ZgetChannelID(), q.ZgetChannelID()},
                                                         {p.ZgetAuxID(), q.ZgetAuxID()},
                                                         {p.ZgetParamID(), q.ZgetParamID()}};
    for (const auto& [x, y] : parts)
        if (const int order = compareNumbers(x, y); order != 0)
            return order;
    return 0;
}
