/*
 * Reads one parameter definition from the attributes of an XML element and writes it back as one
 * element whose name the caller chooses; ZcopyTo copies it field by field into another object.
 */
#include "addressing/equipment/ZGenericParameterDefinition.h"

#include "addressing/equipment/EquipmentXml.h"
#include "addressing/equipment/EquipmentXmlNames.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

namespace names = zequipmentxml;

int ZGenericParameterDefinition::ZloadXML(const juce::XmlElement& element)
{
    // A missing id falls back to -1 and a missing type to 0, and the id read is also the return
    // value.
    id = zreadInt32Attribute(element, names::definitionId, -1);
    dataType = zreadInt32Attribute(element, names::definitionType, 0);
    name = element.getStringAttribute(names::definitionName);
    defaultText = element.getStringAttribute(names::definitionDefault);
    return id;
}

bool ZGenericParameterDefinition::ZsaveXML(juce::OutputStream& out, const juce::String& elementName) const
{
    const auto attribute = [](const char* key, const juce::String& value)
    { return juce::String(" ") + key + "=\"" + value + "\""; };
    // Only the name and the default text are escaped; the id and the type are plain numbers.
    const juce::String pieces[] = {"\n<" + elementName,
                                   attribute(names::definitionId, juce::String(id)),
                                   attribute(names::definitionType, juce::String(dataType)),
                                   attribute(names::definitionName, zescapeXMLString(name)),
                                   attribute(names::definitionDefault, zescapeXMLString(defaultText)),
                                   ">",
                                   "</" + elementName + ">"};
    // The pieces are written in order, and a refused write stops the rest.
    for (const auto& piece : pieces)
        if (!zwriteStringToStream(piece, out))
            return false;
    return true;
}

void ZGenericParameterDefinition::ZcopyTo(ZGenericParameterDefinition* other) const
{
    // Assignment copies all four fields; a null target is ignored.
    if (other != nullptr)
        *other = *this;
}
