/*
 * Holds a parameter's four address bytes within its module. They are read under whichever
 * attribute naming ZDSPModuleReference::ZisLongForm detects and always written under the short
 * names. The bytes pack into one 32-bit value with the module type on top and the parameter at the
 * bottom. packedAddress caches it: ZcomputePackedAddress refreshes the cache, ZgetPackedAddress
 * computes only while it is -1, and no setter here clears it.
 */
#include "addressing/parameters/ZDSPModuleParamAddress.h"

#include "addressing/parameters/ParameterTextNumbers.h"
#include "addressing/parameters/ZDSPModuleReference.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/text/TextUtilities.h"

namespace names = zparamxml;

namespace
{
juce::uint8 readByte(const juce::XmlElement& element, const char* name)
{
    // Keeps the low 8 bits of the saturated number, so 300 reads as 44 and -1 as 255.
    return static_cast<juce::uint8>(zreadAttributeInt32(element, name));
}

bool writeByte(juce::OutputStream& out, const char* name, juce::uint8 value)
{
    return zwriteStringToStream(juce::String(" ") + name + "=\"" + juce::String(value) + "\"", out);
}
} // namespace

bool ZDSPModuleParamAddress::ZloadXMLAttribute(const juce::XmlElement& element)
{
    const bool longForm = ZDSPModuleReference::ZisLongForm(element);
    // The whole element is read under one naming, chosen by the presence of a module definition
    // name.
    moduleType = readByte(element, longForm ? names::longModuleType : names::moduleType);
    channel = readByte(element, longForm ? names::longChannel : names::channel);
    aux = readByte(element, longForm ? names::longAux : names::aux);
    param = readByte(element, longForm ? names::longParam : names::param);
    return true;
}

bool ZDSPModuleParamAddress::ZsaveXMLAttribute(juce::OutputStream& out) const
{
    // Only short names are written, so an element loaded in the long form is saved back in the
    // short form; writing stops at the first attribute the stream refuses.
    return writeByte(out, names::moduleType, moduleType) && writeByte(out, names::channel, channel) &&
           writeByte(out, names::aux, aux) && writeByte(out, names::param, param);
}

void ZDSPModuleParamAddress::ZsetPackedAddress(juce::uint32 packed)
{
    // Example: 0x03000005 gives module type 3, channel 0, aux 0 and parameter 5.
    moduleType = static_cast<juce::uint8>(packed >> 24);
    channel = static_cast<juce::uint8>(packed >> 16);
    aux = static_cast<juce::uint8>(packed >> 8);
    param = static_cast<juce::uint8>(packed);
}

juce::int32 ZDSPModuleParamAddress::ZcomputePackedAddress()
{
    // A module type of 128 or more sets the top bit, so the stored int32 is negative.
    const juce::uint32 packed = (static_cast<juce::uint32>(moduleType) << 24) |
                                (static_cast<juce::uint32>(channel) << 16) | (static_cast<juce::uint32>(aux) << 8) |
                                param;
    packedAddress = static_cast<juce::int32>(packed);
    return packedAddress;
}

juce::int32 ZDSPModuleParamAddress::ZgetPackedAddress()
{
    // Four 255 bytes pack to -1 themselves, so for that address the cache never holds and each
    // call packs again.
    return packedAddress == -1 ? ZcomputePackedAddress() : packedAddress;
}

void ZDSPModuleParamAddress::ZcopyFrom(const ZDSPModuleParamAddress& other)
{
    moduleType = other.moduleType;
    channel = other.channel;
    aux = other.aux;
    param = other.param;
}

bool ZDSPModuleParamAddress::ZisSameParamID(const ZDSPModuleParamAddress* other) const
{
    return other != nullptr && param == other->param;
}

bool ZDSPModuleParamAddress::ZisSameAux(const ZDSPModuleParamAddress* other) const
{
    return other != nullptr && aux == other->aux;
}

bool ZDSPModuleParamAddress::ZisSameChannel(const ZDSPModuleParamAddress* other) const
{
    return other != nullptr && channel == other->channel;
}

bool ZDSPModuleParamAddress::ZisSameModuleParameter(const ZDSPModuleParamAddress* other) const
{
    // Channel and auxiliary are left out, so the same parameter of the same module type on any
    // channel matches.
    return other != nullptr && moduleType == other->moduleType && param == other->param;
}

bool ZDSPModuleParamAddress::ZisEqual(const ZDSPModuleParamAddress* other) const
{
    return other != nullptr && moduleType == other->moduleType && channel == other->channel && aux == other->aux &&
           param == other->param;
}
