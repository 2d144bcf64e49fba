#pragma once

#include "definitions/core/ZManufacturerDefinition.h"
#include "protocols/ZGenericProtocolDescription.h"

// The catalogue entry of one byte protocol for outside equipment: its identity and maker, whether
// the user made it, and the protocol description itself (held by value). Device entries name it by
// id. Built-in protocols lie below the custom id range; custom ones are kept in the user's file.
class ZGenericProtocolDefinition : public ZManufacturerDefinition
{
public:
    int ZloadXML(const juce::XmlElement* element) override;
    // Writes the whole protocol record: the DEFINITION element with its attributes and children.
    bool ZsaveXMLAttribute(juce::OutputStream& stream) override;
    void ZcopyDefinition(ZObjectDefinition* target) override;

    bool ZisCustom() const { return custom; }
    void ZsetCustom(bool isCustom) { custom = isCustom; }
    const ZGenericProtocolDescription& ZgetProtocolDescription() const { return protocolDescription; }
    ZGenericProtocolDescription& ZgetProtocolDescription() { return protocolDescription; }

    // For the protocol detail screen.
    void setName(const juce::String& text) { name = text; }
    void setDescription(const juce::String& text) { description = text; }
    void setManufacturer(const juce::String& text) { manufacturer = text; }

private:
    ZGenericProtocolDescription protocolDescription;
    bool custom = false;
};
