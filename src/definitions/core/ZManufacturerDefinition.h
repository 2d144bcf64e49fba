#pragma once

#include "definitions/core/ZObjectDefinition.h"

// A catalogue entry that names who makes the equipment, for which brand edition and region.
class ZManufacturerDefinition : public ZObjectDefinition
{
public:
    int ZloadXML(const juce::XmlElement* element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream) override;
    void ZcopyDefinition(ZObjectDefinition* target) override;
    void ZsetCustomDefaults() override;

    const juce::String& ZgetManufacturer() const { return manufacturer; }
    const juce::String& ZgetOEM() const { return oem; }
    const juce::String& ZgetRegion() const { return region; }

protected:
    juce::String manufacturer;
    juce::String oem;
    juce::String region;
};
