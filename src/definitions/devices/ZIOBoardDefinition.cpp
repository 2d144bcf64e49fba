/*
 * Reads an I/O card entry from its XML element on top of the connectivity fields the base class
 * reads. It also builds the list of point counts a user may pick, with a matching text for each
 * count.
 */
#include "definitions/devices/ZIOBoardDefinition.h"

#include "definitions/core/DefinitionXml.h"

int ZIOBoardDefinition::ZloadXML(const juce::XmlElement* element)
{
    const int result = ZConnectivityObjectDefinition::ZloadXML(element);
    // A 0 from the base read marks failure; the card's own fields are then left as they were.
    if (result == 0)
        return 0;

    fixedArchitecture = zreadDefinitionFlag(*element, "IOFIX");
    master = zreadDefinitionFlag(*element, "MASTER");
    cardModuleId = element->getIntAttribute("CARD_MODULE_ID", noCardModule);
    numOfPoints = element->getIntAttribute("NUM_OF_POINTS", 0);
    // Without MIN_NUM_OF_POINTS the minimum equals the maximum, which leaves the choice list
    // empty.
    minNumOfPoints = element->getIntAttribute("MIN_NUM_OF_POINTS", numOfPoints);
    supportRate = element->getIntAttribute("SUPPORT_RATE", anySupportRate);
    affiliates.addArray(zreadDefinitionIntegerList(*element, "AFFELIATES"));
    sku = element->getStringAttribute("SKU");

    // Choices exist only for a real range. MIN_NUM_OF_POINTS 2 with NUM_OF_POINTS 4 gives 2, 3 and
    // 4 with texts "2", "3" and "4". A minimum of 0, or one not below the maximum, gives none.
    if (minNumOfPoints != 0 && minNumOfPoints < numOfPoints)
    {
        for (int count = minNumOfPoints; count <= numOfPoints; ++count)
        {
            pointChoices.add(count);
            pointChoiceTexts.add(juce::String(count));
        }
    }
    return result;
}
