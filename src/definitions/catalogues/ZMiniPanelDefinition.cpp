/*
 * Reads the connectivity fields and then the panel's width and height; a zero base result skips
 * both.
 */
#include "definitions/catalogues/ZMiniPanelDefinition.h"

int ZMiniPanelDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZConnectivityObjectDefinition::ZloadXML(element);
    if (result == 0)
        return 0;

    // A missing WIDTH or HEIGHT attribute gives 0.
    width = element->getIntAttribute("WIDTH", 0);
    height = element->getIntAttribute("HEIGHT", 0);
    return result;
}
