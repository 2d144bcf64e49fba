#include "addressing/equipment/EquipmentXml.h"

#include "addressing/equipment/ParameterValueConversions.h"
#include "addressing/parameters/ParameterTextNumbers.h"

std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const char* name, std::int32_t fallback)
{
    if (!element.hasAttribute(name))
        return fallback;
    return zcutTo32(zreadDecimalInt64(element.getStringAttribute(name)));
}
