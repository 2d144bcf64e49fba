/*
 * Declares the preset container: a named container whose children are presets. It provides lookups
 * by number and by name, checked add, rename and remove operations, the choice texts and values, a
 * listener list, and the last online and offline preset numbers.
 */
#pragma once

#include "project/ZNamedContainer.h"

#include <array>

class ZProjectPreset;
class ZProjectPresetContainerListener;

// The project's list of user-defined presets with their names, and the choice list that the
// property sheet, the preset boxes and the scheduler show (value = number + 1; 201 no preset).
class ZProjectPresetContainer : public ZNamedContainer
{
public:
    // Valid preset numbers are 0 to presetCount - 1; this is also the size of the name table.
    static constexpr int presetCount = 200;
    // Follows the number + 1 rule applied to noPreset (200).
    static constexpr int noPresetChoice = 201;

    ZProjectPresetContainer();

    // Bit 2 identifies this container type in a mask; the project container answers to bit 0.
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return (mask & (1u << 2)) != 0; }
    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    ZProjectPreset* ZgetProjectPreset(int number) const;
    int ZgetPresetNumber(const juce::String& name) const;
    juce::String ZgetPresetName(int number) const;
    bool ZaddProjectPresetData(int number, const juce::String& name, bool noMute);
    bool ZmodifyProjectPresetName(int number, const juce::String& name);
    bool ZremoveProjectPresetData(int number);
    void ZrebuildPresetChoices();
    const juce::StringArray& ZgetPresetChoiceTexts() const { return choiceTexts; }
    const juce::Array<int>& ZgetPresetChoiceValues() const { return choiceValues; }

    void ZaddPresetListener(ZProjectPresetContainerListener* listener);
    void ZremovePresetListener(ZProjectPresetContainerListener* listener);
    void ZnotifyPresetListeners();

    juce::uint16 ZgetLastOnlinePreset() const { return lastOnline; }
    juce::uint16 ZgetLastOfflinePreset() const { return lastOffline; }
    // Unlike the offline setter, this one does not mark the project changed.
    void ZsetLastOnlinePreset(juce::uint16 number) { lastOnline = number; }
    // Marks the project changed when the preset differs.
    void ZsetLastOfflinePreset(juce::uint16 number);
    // The preset that holds a number's name, or null.
    const ZProjectPreset* zgetNameTableEntry(int number) const;

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;

private:
    // Indexed by preset number and value-initialised to null. It points at children without owning
    // them.
    std::array<const ZProjectPreset*, presetCount> nameTable{};
    // Both start at 1000 (unnumbered), but a load without the attributes sets them to 200.
    juce::uint16 lastOnline = 1000;
    juce::uint16 lastOffline = 1000;
    juce::StringArray choiceTexts;
    juce::Array<int> choiceValues;
    // Stored as raw pointers and called on every notify, so a listener must unregister before it
    // is destroyed.
    juce::Array<ZProjectPresetContainerListener*> listeners;
};
