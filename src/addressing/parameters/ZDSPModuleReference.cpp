/*
 * Reads and writes a module's name and numeric ids as XML attributes. Loading picks the long form
 * when a module definition name is present, and the short form otherwise. Saving always writes the
 * short form: the name always appears and each zero id is left out.
 */
#include "addressing/parameters/ZDSPModuleReference.h"

#include "addressing/parameters/ParameterTextNumbers.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

namespace names = zparamxml;

namespace
{
bool writeAttribute(juce::OutputStream& out, const char* name, const juce::String& value)
{
    // The value is escaped before being quoted, so quotes or angle brackets in a module name
    // cannot end the attribute.
    return zwriteStringToStream(juce::String(" ") + name + "=\"" + zescapeXMLString(value) + "\"", out);
}
} // namespace

ZDSPModuleReference::ZDSPModuleReference() = default;

ZDSPModuleReference::~ZDSPModuleReference() = default;

bool ZDSPModuleReference::ZisLongForm(const juce::XmlElement& element)
{
    return element.getStringAttribute(names::moduleDefName).isNotEmpty();
}

bool ZDSPModuleReference::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (ZisLongForm(element))
    {
        moduleName = element.getStringAttribute(names::moduleDefName);
        moduleID = static_cast<juce::uint16>(zreadAttributeInt32(element, names::longModuleId));
        deviceID = static_cast<juce::uint16>(zreadAttributeInt32(element, names::longDeviceId));
        // Set to 0 because the long form carries no physical id; without this, a value from an
        // earlier load would survive.
        physicalDeviceID = 0;
        return true;
    }
    moduleName = element.getStringAttribute(names::moduleName);
    moduleID = static_cast<juce::uint16>(zreadAttributeInt32(element, names::moduleId));
    // Read bit for bit so an id above the signed range round-trips: 18446744073709551615 is saved
    // unsigned and reads back as -1.
    physicalDeviceID = zreadDecimalBits64(element.getStringAttribute(names::devicePhysicalId));
    deviceID = static_cast<juce::uint16>(zreadAttributeInt32(element, names::devicePermId));
    return true;
}

bool ZDSPModuleReference::ZsaveXMLAttribute(juce::OutputStream& out) const
{
    if (!writeAttribute(out, names::moduleName, moduleName))
        return false;
    if (moduleID != 0 && !writeAttribute(out, names::moduleId, juce::String(moduleID)))
        return false;
    // The physical id is written unsigned, as the units report it.
    if (physicalDeviceID != 0 &&
        !writeAttribute(out, names::devicePhysicalId, juce::String(static_cast<juce::uint64>(physicalDeviceID))))
        return false;
    return deviceID == 0 || writeAttribute(out, names::devicePermId, juce::String(deviceID));
}

bool ZDSPModuleReference::ZisEqual(const ZDSPModuleReference& other) const
{
    // Empty names never compare equal, so references without names do not match even when every id
    // agrees.
    return moduleName.isNotEmpty() && other.moduleName.isNotEmpty() && moduleName == other.moduleName &&
           physicalDeviceID == other.physicalDeviceID && deviceID == other.deviceID && moduleID == other.moduleID;
}

void ZDSPModuleReference::ZcopyFrom(const ZDSPModuleReference& other)
{
    physicalDeviceID = other.physicalDeviceID;
    deviceID = other.deviceID;
    moduleID = other.moduleID;
    moduleName = other.moduleName;
}
