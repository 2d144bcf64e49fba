/*
 * Sets up, clones, loads and saves one project preset. Its number, name and no-mute flag travel as
 * attributes of a PROJECT_PRESET element that wraps the base component's own output.
 */
#include "project/ZProjectPreset.h"

#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"

void ZProjectPreset::ZobjectInitialize()
{
    ZComponent::ZobjectInitialize();
    // Resets to the state of a fresh preset: no name, number 1000 (unnumbered), and outputs left
    // unmuted on recall.
    name = {};
    number = unnumbered;
    noMute = true;
}

void ZProjectPreset::ZobjectClone(ZBaseObject* target, int option)
{
    // A target of another type returns before the base clone, so nothing at all is copied into it.
    auto* preset = zcloneTargetAs<ZProjectPreset>(target, "ZProjectPreset::ZobjectClone");
    if (preset == nullptr)
        return;
    ZComponent::ZobjectClone(target, option);
    preset->name = name;
    preset->number = number;
    preset->noMute = noMute;
}

bool ZProjectPreset::ZloadXML(const juce::XmlElement& element)
{
    return ZloadXMLAttribute(element);
}

bool ZProjectPreset::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZComponent::ZloadXMLAttribute(element))
        return false;
    name = element.getStringAttribute(ZProjectXml::NAME.name);
    // A missing ID attribute reads as noPreset (200).
    number = static_cast<juce::uint16>(element.getIntAttribute(ZProjectXml::ID.name, noPreset));
    // Only the exact text "TRUE" sets the flag; a missing or any other value makes it false.
    noMute = element.getStringAttribute(ZProjectXml::NOMUTE.name) == "TRUE";
    return true;
}

bool ZProjectPreset::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The tag name goes out without a closing '>', so the base save carries on directly after it.
    return zwriteXMLText(stream, juce::String("\n<") + ZProjectXml::PROJECT_PRESET) &&
           ZComponent::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, juce::String("\n</") + ZProjectXml::PROJECT_PRESET + ">");
}

bool ZProjectPreset::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // A preset numbered 200 writes only the base attributes, so on reload its ID falls back to 200
    // again.
    if (number == noPreset)
        return true;
    return zwriteXMLIntAttribute(stream, ZProjectXml::ID, number) &&
           zwriteXMLTextAttribute(stream, ZProjectXml::NAME, name) &&
           zwriteXMLAttribute(stream, ZProjectXml::NOMUTE, noMute ? "TRUE" : "FALSE");
}
