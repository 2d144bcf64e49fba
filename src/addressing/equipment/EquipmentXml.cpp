#include "addressing/equipment/EquipmentXml.h"

#include "addressing/equipment/ParameterValueConversions.h"
#include "addressing/equipment/TypedValueCodes.h"
#include "foundation/text/TextUtilities.h"

bool zwriteXmlAttribute(juce::OutputStream& out, const char* name, const juce::String& value)
{
    return zwriteStringToStream(juce::String(" ") + name + "=\"" + value + "\"", out);
}

std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const char* name, std::int32_t fallback)
{
    if (!element.hasAttribute(name))
        return fallback;
    return zcutTo32(zparseSaturatedInt64(element.getStringAttribute(name)));
}
