/*
 * Declares the project preset object, a component that carries a 16-bit number, a name and a
 * no-mute flag, with plain accessors, cloning, and XML loading and saving.
 */
#pragma once

#include "model/ZComponent.h"

// One project preset: a number (0 to 199; 200 none, 1000 not numbered yet), its name and whether
// recalling it leaves the outputs unmuted.
class ZProjectPreset : public ZComponent
{
public:
    // Sits just past the 0 to 199 range that the preset container accepts, and is the value an
    // ID-less element loads as.
    static constexpr juce::uint16 noPreset = 200;
    // The starting number after construction and after ZobjectInitialize.
    static constexpr juce::uint16 unnumbered = 1000;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    const juce::String& ZgetName() const { return name; }
    void ZsetName(const juce::String& newName) { name = newName; }
    juce::uint16 ZgetNumber() const { return number; }
    // Does no range check; ZaddProjectPresetData checks 0 to 199 before calling it.
    void ZsetNumber(juce::uint16 newNumber) { number = newNumber; }
    bool ZgetNoMute() const { return noMute; }
    void ZsetNoMute(bool newNoMute) { noMute = newNoMute; }

private:
    juce::String name;
    juce::uint16 number = unnumbered;
    bool noMute = true;
};
