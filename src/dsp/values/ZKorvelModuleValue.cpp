/*
 * A module value stores a variant, its kind code and the four-byte parameter address, and reads
 * and writes itself as a DSP_V element. Presets key it by the packed form of the address; the load
 * and copy paths set that packed form to -1 after replacing the address bytes. For listings,
 * zfillDescription caches display fields once and ZcompareModuleValues orders values by them.
 */
#include "dsp/values/ZKorvelModuleValue.h"

#include "definitions/dsp/ZParameterDefinition.h"
#include "dsp/values/DSPModuleXmlNames.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"
#include "model/ModelXmlWriting.h"

ZKorvelModuleValue::ZKorvelModuleValue() = default;

ZKorvelModuleValue::ZKorvelModuleValue(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux,
                                       juce::uint8 parameter, const juce::var& newValue)
{
    address.moduleType = moduleType;
    address.channel = channel;
    address.aux = aux;
    address.param = parameter;
    ZsetVariant(newValue);
}

ZKorvelModuleValue::ZKorvelModuleValue(juce::int32 key, const juce::var& newValue)
{
    // The key goes in as its unsigned bit pattern, so a negative key (top byte 0x80 or more) keeps
    // its module type byte.
    address.ZsetPackedAddress(static_cast<juce::uint32>(key));
    ZsetVariant(newValue);
}

bool ZKorvelModuleValue::ZloadXML(const juce::XmlElement& element)
{
    return ZloadXMLAttribute(element);
}

bool ZKorvelModuleValue::ZloadXMLAttribute(const juce::XmlElement& element)
{
    // The kind is read first because V's text is converted according to it; a missing VT gives
    // kind 0.
    valueKind = element.getIntAttribute(ZDSPXml::VT.name, 0);
    zconvertStringToVar(value, valueKind, element.getStringAttribute(ZDSPXml::V.name));
    address.ZloadXMLAttribute(element);
    // The address bytes were just replaced, so the packed address is set to -1 rather than left at
    // its earlier value.
    address.packedAddress = -1;
    return true;
}

bool ZKorvelModuleValue::ZsaveXML(juce::OutputStream& stream)
{
    return zwriteXMLText(stream, juce::String("\n<") + ZDSPXml::DSP_V) && ZsaveXMLAttribute(stream) &&
           zwriteXMLText(stream, juce::String("></") + ZDSPXml::DSP_V + ">");
}

bool ZKorvelModuleValue::ZsaveXMLAttribute(juce::OutputStream& stream)
{
    if (!address.ZsaveXMLAttribute(stream))
        return false;
    // VT is left out for kind 0, which the loader's default restores, so the text reads back to
    // the same kind.
    if (valueKind != 0 && !zwriteXMLIntAttribute(stream, ZDSPXml::VT, valueKind))
        return false;
    return zwriteXMLText(stream, juce::String(ZDSPXml::V.token) +
                                     zescapeXMLString(zconvertVarToString(valueKind, value)) + ZDSPXml::closingQuote);
}

void ZKorvelModuleValue::ZcopyFrom(const ZModuleValue& other)
{
    ZModuleValue::ZcopyFrom(other);
    // A value of any other class copies only what the base copies, and this address is left as it
    // was.
    if (const auto* korvel = dynamic_cast<const ZKorvelModuleValue*>(&other))
    {
        address.ZcopyFrom(korvel->address);
        address.packedAddress = -1;
    }
}

void ZKorvelModuleValue::ZsetVariant(const juce::var& newValue)
{
    // The kind follows the variant, so a later save writes a VT that converts V back to the same
    // type.
    valueKind = zkindOfVariant(newValue);
    value = newValue;
}

juce::int32 ZKorvelModuleValue::ZgetKey()
{
    return address.ZgetPackedAddress();
}

juce::int32 ZKorvelModuleValue::ZrecomputeKey()
{
    return address.ZcomputePackedAddress();
}

void ZKorvelModuleValue::ZresetDescription()
{
    displayFilled = false;
    groupText = nullptr;
    moduleName = nullptr;
    displayChannel = 0;
    displayAux = 0;
    parameterName = nullptr;
    valueText.clear();
}

juce::int32 ZKorvelModuleValue::zpackKey(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux,
                                         juce::uint8 parameter)
{
    // Example: type 0x12, channel 0xFF, aux 0, parameter 3 packs to 0x12FF0003; a type of 0x80 or
    // more gives a negative key.
    return static_cast<juce::int32>((static_cast<juce::uint32>(moduleType) << 24) |
                                    (static_cast<juce::uint32>(channel) << 16) | (static_cast<juce::uint32>(aux) << 8) |
                                    parameter);
}

void ZKorvelModuleValue::zfillDescription(const juce::String* group, const juce::String* module, bool useAux,
                                          const ZParameterDefinition& parameter)
{
    groupText = group;
    moduleName = module;
    displayFilled = true;
    displayChannel = address.channel;
    // -1 marks a module without aux, which sorts before every real aux in ZcompareModuleValues.
    displayAux = useAux ? static_cast<int>(address.aux) : -1;
    parameterName = &parameter.ZgetName();
    // The variant is read as an int to look up its text, and the unit is appended. The group and
    // module strings are kept only as pointers, so they must outlive this value.
    valueText = parameter.getValueText(static_cast<int>(value)) + parameter.ZgetUnit();
}

int ZcompareModuleValues(const ZModuleValue* a, const ZModuleValue* b)
{
    const auto* first = dynamic_cast<const ZKorvelModuleValue*>(a);
    const auto* second = dynamic_cast<const ZKorvelModuleValue*>(b);
    // Values that lack any of these pieces compare equal instead of failing.
    if (first == nullptr || second == nullptr || first->ZgetGroupText() == nullptr ||
        first->ZgetModuleName() == nullptr || second->ZgetGroupText() == nullptr || second->ZgetModuleName() == nullptr)
        return 0;

    if (const int byGroup = first->ZgetGroupText()->compare(*second->ZgetGroupText()); byGroup != 0)
        return byGroup;
    if (const int byModule = first->ZgetModuleName()->compare(*second->ZgetModuleName()); byModule != 0)
        return byModule;
    if (first->ZgetDisplayChannel() != second->ZgetDisplayChannel())
        return first->ZgetDisplayChannel() < second->ZgetDisplayChannel() ? -1 : 1;
    if (first->ZgetDisplayAux() != second->ZgetDisplayAux())
        return first->ZgetDisplayAux() < second->ZgetDisplayAux() ? -1 : 1;
    // The last tie-break uses the address's parameter byte, not a display field.
    if (first->ZgetParameterNumber() != second->ZgetParameterNumber())
        return first->ZgetParameterNumber() < second->ZgetParameterNumber() ? -1 : 1;
    return 0;
}
