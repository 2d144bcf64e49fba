/*
 * Reads the DSP-specific attributes of a parameter after the base parameter reading, turning the
 * mini-control name into its enum value and keeping the two outside-controller type numbers as
 * single bytes.
 */
#include "definitions/dsp/ZDSPParameterDefinition.h"

#include "definitions/core/DefinitionXml.h"

namespace
{
// Matches the attribute text exactly; a missing, empty or unknown name gives miniControlNone.
int miniControlTypeOf(const juce::String& text)
{
    if (text == "MINI_CONTROL_DIAL")
        return ZDSPParameterDefinition::miniControlDial;
    if (text == "MINI_CONTROL_BUTTON")
        return ZDSPParameterDefinition::miniControlButton;
    if (text == "MINI_CONTROL_DIAL_BUTTON")
        return ZDSPParameterDefinition::miniControlDialButton;
    return ZDSPParameterDefinition::miniControlNone;
}
} // namespace

int ZDSPParameterDefinition::ZloadXML(const juce::XmlElement* element)
{
    // The base reading runs first, so the shared fields are set before the DSP fields; its result
    // is passed back unchanged, also when the element is null.
    const int result = ZParameterDefinition::ZloadXML(element);
    if (element == nullptr)
        return result;

    micPreParam = zreadDefinitionFlag(*element, "MIC_PRE_PARAM");
    hwLogicOutParam = zreadDefinitionFlag(*element, "HW_LOGIC_OUT_PARAM");
    usbControlParam = zreadDefinitionFlag(*element, "USB_CTL_PARAM");
    limitParam = zreadDefinitionFlag(*element, "LIMIT");
    miniControlType = miniControlTypeOf(element->getStringAttribute("MINI_CONTROL_TYPE"));
    // Only the low eight bits of the attribute are kept, so a value such as 300 is stored as 44.
    thirdPartyType = static_cast<juce::uint8>(element->getIntAttribute("THIRD_TYPE", 0));
    thirdPartyStringType = static_cast<juce::uint8>(element->getIntAttribute("THIRD_STRING_TYPE", 0));
    thirdPartyToggle = zreadDefinitionFlag(*element, "THIRD_TOGGLE");
    thirdPartyIncrement = zreadDefinitionFlag(*element, "THIRD_INC");
    return result;
}
