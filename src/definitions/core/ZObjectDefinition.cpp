/*
 * Reads, writes, copies and defaults the fields that every catalogue entry shares. The derived
 * entry kinds call these first, and their ZloadXML stops when this one returns 0.
 */
#include "definitions/core/ZObjectDefinition.h"

#include "definitions/core/DefinitionXml.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/logs/ZSystemLog.h"

int ZObjectDefinition::ZloadXML(const juce::XmlElement* element)
{
    if (element == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDeifnition->ZloadXML: XML element is null. Definition Skipped!");
        return 0;
    }

    id = element->getIntAttribute("ID", 0);
    // An ID of 0, whether missing or written, refuses the entry unless zeroIdAllowed was set
    // beforehand. The return value is the id itself, so even an allowed 0 reads as 0 to callers.
    if (id == 0 && !zeroIdAllowed)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDeifnition->ZloadXML: Cannot find definition ID. Definition Skipped!");
        id = 0;
        return 0;
    }

    hidden = zreadDefinitionFlag(*element, "HIDDEN");
    name = element->getStringAttribute("NAME");
    description = element->getStringAttribute("DESC");
    // Only the first category goes through the edition brand substitution.
    category1 = zsubstituteEditionBrand(element->getStringAttribute("CAT1"));
    category2 = element->getStringAttribute("CAT2");
    return id;
}

bool ZObjectDefinition::ZsaveXMLAttribute(juce::OutputStream& stream)
{
    // Every text value is escaped before writing; the id is a plain number. The chain stops at the
    // first refused write.
    return zwriteDefinitionAttribute(stream, "ID", juce::String(id)) &&
           zwriteDefinitionAttribute(stream, "NAME", zescapeXMLString(name)) &&
           zwriteDefinitionAttribute(stream, "DESC", zescapeXMLString(description)) &&
           zwriteDefinitionAttribute(stream, "CAT1", zescapeXMLString(category1)) &&
           zwriteDefinitionAttribute(stream, "CAT2", zescapeXMLString(category2));
}

void ZObjectDefinition::ZcopyDefinition(ZObjectDefinition* target)
{
    if (target == nullptr)
        return;

    // Every field except removed is copied, so the target keeps its own removed state.
    target->id = id;
    target->name = name;
    target->description = description;
    target->zeroIdAllowed = zeroIdAllowed;
    target->hidden = hidden;
    target->category1 = category1;
    target->category2 = category2;
}

void ZObjectDefinition::ZsetCustomDefaults()
{
    category1 = "Custom Defined";
    category2 = "Others";
    hidden = false;
}
