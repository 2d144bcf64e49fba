#pragma once

#include "addressing/parameters/ZDSPModuleParamAddress.h"
#include "dsp/values/ZModuleValue.h"

class ZDSPModuleDefinition;
class ZParameterDefinition;

// The module value every preset holds: a value at the four-byte address of its parameter inside
// the module (module type, channel, aux, parameter number), keyed by the packed address. Channel
// 255 stands for the whole module. Written as a DSP_V element.
class ZKorvelModuleValue : public ZModuleValue
{
public:
    // Kind 0, the integer 0, address 0.
    ZKorvelModuleValue();
    ZKorvelModuleValue(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 parameter,
                       const juce::var& newValue);
    // The address is the key's four bytes, the module type in the top byte.
    ZKorvelModuleValue(juce::int32 key, const juce::var& newValue);
    ~ZKorvelModuleValue() override = default;

    bool ZloadXML(const juce::XmlElement& element) override;
    // VT (default 0) as the kind, V converted by it, then the address in its short or long form.
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream) override;
    // The address, VT only when the kind is not 0, and V escaped.
    bool ZsaveXMLAttribute(juce::OutputStream& stream) override;
    // Also the address when the other is a module value of this kind.
    void ZcopyFrom(const ZModuleValue& other) override;
    const juce::var& ZgetVariant() const override { return value; }
    int ZgetValueKind() const override { return valueKind; }
    void ZsetVariant(const juce::var& newValue) override;
    juce::int32 ZgetKey() override;
    juce::int32 ZrecomputeKey() override;
    void ZresetDescription() override;

    // The packed key of an address.
    static juce::int32 zpackKey(juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 parameter);

    const ZDSPModuleParamAddress& ZgetAddress() const { return address; }
    juce::uint8 ZgetModuleType() const { return address.moduleType; }
    juce::uint8 ZgetChannel() const { return address.channel; }
    juce::uint8 ZgetAux() const { return address.aux; }
    juce::uint8 ZgetParameterNumber() const { return address.param; }

    // The display fields of a listing (see ZModulePreset::ZcollectValueList).
    void zfillDescription(const juce::String* group, const juce::String* module, bool useAux,
                          const ZParameterDefinition& parameter);
    int ZgetDisplayChannel() const { return displayChannel; }
    int ZgetDisplayAux() const { return displayAux; }
    const juce::String* ZgetParameterName() const { return parameterName; }
    const juce::String& ZgetValueText() const { return valueText; }

private:
    int displayChannel = 0;
    int displayAux = 0;
    const juce::String* parameterName = nullptr; // the parameter definition's
    juce::String valueText;
    ZDSPModuleParamAddress address;
};

// Orders two values of a listing: 0 unless both are ZKorvelModuleValue with group text and module
// name; then by group text, module name, display channel, display aux and parameter number.
int ZcompareModuleValues(const ZModuleValue* a, const ZModuleValue* b);
