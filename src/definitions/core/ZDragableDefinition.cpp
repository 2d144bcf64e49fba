/*
 * Adds the fields the component library needs to show and drag an entry. They are read after the
 * manufacturer and base fields, and the base result is returned unchanged, so 0 still means the
 * entry is unusable.
 */
#include "definitions/core/ZDragableDefinition.h"

#include "definitions/core/DefinitionXml.h"

int ZDragableDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZManufacturerDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    image = element->getStringAttribute("IMAGE");
    dragCursor = element->getStringAttribute("DRAG_CUR");
    dragType = element->getStringAttribute("DRAG_TYPE");
    displayOrder = element->getIntAttribute("DISPLAY_ORDER", 0);
    limitedObject = zreadDefinitionFlag(*element, "LIMITED_OBJ");
    totalLimit = element->getIntAttribute("TOTAL_LIMIT", 0);
    return result;
}
