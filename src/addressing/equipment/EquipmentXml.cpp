#include "addressing/equipment/EquipmentXml.h"

#include "addressing/equipment/ParameterValueConversions.h"
#include "addressing/parameters/ParameterTextNumbers.h"

#include <algorithm>
#include <limits>

std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const char* name, std::int32_t fallback)
{
    if (!element.hasAttribute(name))
        return fallback;
    // Clamped to what 32 bits hold signed or unsigned first, so a longer number never wraps round.
    const auto value = std::clamp<std::int64_t>(zreadDecimalInt64(element.getStringAttribute(name)),
                                                std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::uint32_t>::max());
    return zcutTo32(value);
}
