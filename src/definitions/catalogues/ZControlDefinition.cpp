/*
 * Adds the template name and main-family flag to the draggable fields; a zero base result stops
 * before either is read.
 */
#include "definitions/catalogues/ZControlDefinition.h"

#include "definitions/core/DefinitionXml.h"

int ZControlDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZDragableDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    templateName = element->getStringAttribute("TEMPLATE");
    // Only the exact text TRUE sets the flag; "true" or a missing attribute leaves it false.
    quentaOnly = zreadDefinitionFlag(*element, "QUENTA_ONLY");
    return result;
}
