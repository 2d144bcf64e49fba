/*
 * Reads, writes and copies one protocol entry on top of the manufacturer fields. A custom entry's
 * id is reported through znoteCustomProtocolID as it is read. The protocol description lives in
 * the same DEFINITION element.
 */
#include "definitions/protocols/ZGenericProtocolDefinition.h"

#include "definitions/core/DefinitionIds.h"
#include "definitions/core/DefinitionXml.h"
#include "foundation/text/TextUtilities.h"

int ZGenericProtocolDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZManufacturerDefinition::ZloadXML(element);
    if (result == 0)
        return 0;
    custom = zreadDefinitionFlag(*element, "CUSTOM");
    if (custom)
        znoteCustomProtocolID(id);
    // A description with faults still makes a usable entry; it logs its own problems.
    protocolDescription.ZloadXML(element);
    return result;
}

bool ZGenericProtocolDefinition::ZsaveXMLAttribute(juce::OutputStream& stream)
{
    // The && chain stops at the first failed write. CUSTOM appears only for a custom entry.
    return zwriteStringToStream("\n<DEFINITION", stream) && ZManufacturerDefinition::ZsaveXMLAttribute(stream) &&
           (!custom || zwriteDefinitionAttribute(stream, "CUSTOM", "TRUE")) && protocolDescription.ZsaveXML(stream) &&
           zwriteStringToStream("\n</DEFINITION>", stream);
}

void ZGenericProtocolDefinition::ZcopyDefinition(ZObjectDefinition* target)
{
    ZManufacturerDefinition::ZcopyDefinition(target);
    if (auto* protocol = dynamic_cast<ZGenericProtocolDefinition*>(target); protocol != nullptr && protocol != this)
    {
        protocol->custom = custom;
        protocolDescription.ZcopyTo(&protocol->protocolDescription);
    }
}
