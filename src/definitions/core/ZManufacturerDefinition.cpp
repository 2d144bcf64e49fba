/*
 * Reads, writes, copies and defaults the maker, OEM and region fields on top of the base entry
 * fields, calling the base version first in each case.
 */
#include "definitions/core/ZManufacturerDefinition.h"

#include "definitions/core/DefinitionXml.h"
#include "foundation/files/XmlFileHeader.h"

int ZManufacturerDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    // Only the maker text goes through the edition brand substitution; OEM and region are kept as
    // read.
    manufacturer = zsubstituteEditionBrand(element->getStringAttribute("MANUFACTURER"));
    oem = element->getStringAttribute("OEM");
    region = element->getStringAttribute("REGION");
    return result;
}

bool ZManufacturerDefinition::ZsaveXMLAttribute(juce::OutputStream& stream)
{
    // The && chain stops at the first refused write, so the attributes after it are not written.
    return ZObjectDefinition::ZsaveXMLAttribute(stream) &&
           zwriteDefinitionAttribute(stream, "MANUFACTURER", zescapeXMLString(manufacturer)) &&
           zwriteDefinitionAttribute(stream, "OEM", zescapeXMLString(oem)) &&
           zwriteDefinitionAttribute(stream, "REGION", zescapeXMLString(region));
}

void ZManufacturerDefinition::ZcopyDefinition(ZObjectDefinition* target)
{
    if (target == nullptr)
        return;

    ZObjectDefinition::ZcopyDefinition(target);
    // A target that is not a manufacturer entry gets only the base fields.
    if (auto* manufacturerTarget = dynamic_cast<ZManufacturerDefinition*>(target))
    {
        manufacturerTarget->manufacturer = manufacturer;
        manufacturerTarget->oem = oem;
        manufacturerTarget->region = region;
    }
}

void ZManufacturerDefinition::ZsetCustomDefaults()
{
    ZObjectDefinition::ZsetCustomDefaults();
    manufacturer = "User Defined";
}
