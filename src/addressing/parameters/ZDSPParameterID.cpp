/*
 * Gives every parameter address its default behaviour: XML reading and writing of the description
 * name, "not the same" answers for every comparison, zero or empty address getters, setters that
 * ignore their input, and a key cache filled on first request. Subclasses override only what their
 * address holds. Saving runs through one frame: the virtual attribute writer first, then
 * DESC_NAME, then ">", with zwriteElement adding the element's opening and closing text around it.
 */
#include "addressing/parameters/ZDSPParameterID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/parameters/ZParameterXmlNames.h"
#include "foundation/text/TextUtilities.h"

ZDSPParameterID::ZDSPParameterID() = default;

ZDSPParameterID::~ZDSPParameterID() = default;

// Full loading is just attribute loading, so a subclass overrides ZloadDSPParamXMLAttribute alone
// and still gets the description name by calling the base first.
bool ZDSPParameterID::ZloadDSPParamXML(const juce::XmlElement& element)
{
    return ZloadDSPParamXMLAttribute(element);
}

bool ZDSPParameterID::ZloadDSPParamXMLAttribute(const juce::XmlElement& element)
{
    descriptionName = element.getStringAttribute(zparamxml::descName);
    return true;
}

// ZsaveDSPParamXMLAttribute is virtual, so a subclass's attributes are written before DESC_NAME.
// The first refused write returns false and leaves a partly written start tag in the stream.
bool ZDSPParameterID::ZsaveDSPParamXML(juce::OutputStream& out)
{
    if (!ZsaveDSPParamXMLAttribute(out))
        return false;
    if (descriptionName.isNotEmpty() && !zwriteAttribute(out, zparamxml::descName, descriptionName))
        return false;
    return zwriteStringToStream(">", out);
}

bool ZDSPParameterID::ZsaveDSPParamXMLAttribute(juce::OutputStream&)
{
    return true;
}

bool ZDSPParameterID::ZisMeterParameter() const
{
    return false;
}

bool ZDSPParameterID::ZisControlParameter() const
{
    return true;
}

// Each comparison answers false here, so comparing on an address part a subclass does not carry
// never matches.
bool ZDSPParameterID::ZisSameParameter(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameModuleName(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameDevice(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameModuleID(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameModuleParameter(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameChannel(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameAux(const ZDSPParameterID*) const
{
    return false;
}

bool ZDSPParameterID::ZisSameParamID(const ZDSPParameterID*) const
{
    return false;
}

// Only the description name is copied; parameterKey keeps its own value.
void ZDSPParameterID::ZcopyFrom(const ZDSPParameterID* other)
{
    if (other != nullptr)
        descriptionName = other->descriptionName;
}

juce::int64 ZDSPParameterID::ZgetPhysicalDeviceID() const
{
    return 0;
}

juce::uint16 ZDSPParameterID::ZgetDeviceID() const
{
    return 0;
}

juce::uint16 ZDSPParameterID::ZgetModuleID() const
{
    return 0;
}

const juce::String& ZDSPParameterID::ZgetModuleName() const
{
    // A function-local static gives the returned reference a lifetime beyond the call.
    static const juce::String none;
    return none;
}

juce::uint8 ZDSPParameterID::ZgetModuleType() const
{
    return 0;
}

juce::uint8 ZDSPParameterID::ZgetChannelID() const
{
    return 0;
}

juce::uint8 ZDSPParameterID::ZgetAuxID() const
{
    return 0;
}

juce::uint8 ZDSPParameterID::ZgetParamID() const
{
    return 0;
}

void ZDSPParameterID::ZsetPhysicalDeviceID(juce::int64) {}
void ZDSPParameterID::ZsetDeviceID(juce::uint16) {}
void ZDSPParameterID::ZsetModuleID(juce::uint16) {}
void ZDSPParameterID::ZsetModuleNameText(const char*) {}
void ZDSPParameterID::ZsetModuleName(const juce::String&) {}
void ZDSPParameterID::ZsetModuleType(juce::uint8) {}
void ZDSPParameterID::ZsetChannelID(juce::uint8) {}
void ZDSPParameterID::ZsetAuxID(juce::uint8) {}
void ZDSPParameterID::ZsetParamID(juce::uint8) {}

// While the cache holds unsetKey, the virtual ZcomputeParameterKey is asked; an override that
// stores its result, as the third-family one does, makes later calls return the cache.
juce::int64 ZDSPParameterID::ZgetParameterKey()
{
    return zisKeyUnset(parameterKey) ? ZcomputeParameterKey() : parameterKey;
}

juce::int64 ZDSPParameterID::ZcomputeParameterKey()
{
    return parameterKey;
}

juce::int32 ZDSPParameterID::ZgetParameterKey32()
{
    return 0;
}

juce::int32 ZDSPParameterID::ZcomputeParameterKey32()
{
    return 0;
}

bool ZDSPParameterID::zwriteAttribute(juce::OutputStream& out, const char* name, const juce::String& value)
{
    return zwriteXmlAttribute(out, name, value);
}

bool ZDSPParameterID::zwriteElement(juce::OutputStream& out, const char* elementName)
{
    // The qualified call reaches the base frame even when a subclass's ZsaveDSPParamXML calls
    // zwriteElement, so there is no recursion. Inside it the virtual attribute writer still runs
    // the subclass's version, giving for example "\n<VENDRAL_CONTROL", its attributes, DESC_NAME,
    // ">", "\n</VENDRAL_CONTROL>".
    return zwriteStringToStream(juce::String("\n<") + elementName, out) && ZDSPParameterID::ZsaveDSPParamXML(out) &&
           zwriteStringToStream(juce::String("\n</") + elementName + ">", out);
}
