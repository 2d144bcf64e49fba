/*
 * Keeps the project's presets as children, alongside a 200-slot table from preset number to preset
 * and a choice list of texts and values. The add, rename and remove operations check their input
 * first, then rebuild the choices and notify the listeners. Loading also rebuilds the choices.
 * Numbers 200 and 1000 both read as the no-preset label text. Saving wraps the base output in a
 * PROJECT_PRESET_LIST element that also carries the last online and offline preset numbers.
 */
#include "project/ZProjectPresetContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/ZProjectPreset.h"
#include "project/ZProjectPresetContainerListener.h"

namespace
{
// The object type id passed to ZcreateObject to make a new preset.
constexpr int presetObjectID = 78101;
// Label text numbers: the first names the no-preset choice, the second is returned for a number
// with no preset.
constexpr int lastPowerOffLabel = 696;
constexpr int invalidPresetLabel = 652;

// True for 0 to 199, which are both the valid preset numbers and the name table's indices.
bool isPresetNumber(int number)
{
    return number >= 0 && number < ZProjectPresetContainer::presetCount;
}
} // namespace

ZProjectPresetContainer::ZProjectPresetContainer()
{
    // The choices are built here so that the list holds the no-preset entry even before any load.
    acceptedChildTags.add(ZProjectXml::PROJECT_PRESET);
    ZrebuildPresetChoices();
}

bool ZProjectPresetContainer::zacceptsChild(const ZBaseObject& object) const
{
    return dynamic_cast<const ZProjectPreset*>(&object) != nullptr;
}

// Returns null for any number outside 0 to 199, instead of indexing the table.
const ZProjectPreset* ZProjectPresetContainer::zgetNameTableEntry(int number) const
{
    return isPresetNumber(number) ? nameTable[static_cast<size_t>(number)] : nullptr;
}

void ZProjectPresetContainer::ZaddChild(ZBaseObject* child)
{
    // The base add always happens first, so a preset with an out-of-range number or an empty name
    // is still a child. It is only left out of the name table and logged.
    ZNamedContainer::ZaddChild(child);
    auto* preset = dynamic_cast<ZProjectPreset*>(child);
    if (preset != nullptr && isPresetNumber(preset->ZgetNumber()) && preset->ZgetName().isNotEmpty())
        nameTable[preset->ZgetNumber()] = preset;
    else
        zwriteSystemLog(ZLOG_ERROR, "ZProjectPresetContainer::ZaddChild: Invalid preset ID or name");
}

void ZProjectPresetContainer::ZremoveChild(ZBaseObject* child)
{
    // A preset whose number is out of range is logged and returned from before the base remove, so
    // it stays a child.
    if (auto* preset = dynamic_cast<ZProjectPreset*>(child))
    {
        if (!isPresetNumber(preset->ZgetNumber()))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZProjectPresetContainer::ZremoveChild: Invalid preset ID");
            return;
        }
        // The slot is cleared only when it points at this preset, so a later preset given the same
        // number keeps its entry.
        if (nameTable[preset->ZgetNumber()] == preset)
            nameTable[preset->ZgetNumber()] = nullptr;
    }
    ZNamedContainer::ZremoveChild(child);
}

bool ZProjectPresetContainer::ZloadXML(const juce::XmlElement& element)
{
    // The choices are rebuilt from whatever children were loaded, even when the load fails.
    const bool loaded = ZNamedContainer::ZloadXML(element);
    ZrebuildPresetChoices();
    return loaded;
}

bool ZProjectPresetContainer::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZNamedComponent::ZloadXMLAttribute(element))
        return false;
    // Missing attributes default to 200, while a freshly constructed container holds 1000.
    lastOnline = static_cast<juce::uint16>(element.getIntAttribute(ZProjectXml::LAST_ONLINE.name, 200));
    lastOffline = static_cast<juce::uint16>(element.getIntAttribute(ZProjectXml::LAST_OFFLINE.name, 200));
    return true;
}

bool ZProjectPresetContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    return zwriteXMLText(stream, juce::String("\n<") + ZProjectXml::PROJECT_PRESET_LIST) &&
           ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) && // children too

           zwriteXMLText(stream, juce::String("\n</") + ZProjectXml::PROJECT_PRESET_LIST + ">");
}

bool ZProjectPresetContainer::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    return ZNamedComponent::ZsaveXMLAttribute(stream, context1, context2) &&
           zwriteXMLIntAttribute(stream, ZProjectXml::LAST_ONLINE, lastOnline) &&
           zwriteXMLIntAttribute(stream, ZProjectXml::LAST_OFFLINE, lastOffline);
}

void ZProjectPresetContainer::ZsetLastOfflinePreset(juce::uint16 number)
{
    // An unchanged number returns early, so the project is not marked changed.
    if (number == lastOffline)
        return;
    lastOffline = number;
    ZmarkChanged(true);
}

ZProjectPreset* ZProjectPresetContainer::ZgetProjectPreset(int number) const
{
    // Linear scan in child order; the first preset with the number wins.
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* preset = dynamic_cast<ZProjectPreset*>(child); preset != nullptr && preset->ZgetNumber() == number)
            return preset;
    return nullptr;
}

int ZProjectPresetContainer::ZgetPresetNumber(const juce::String& name) const
{
    // The no-preset label text maps to 1000, the same result as an unknown name.
    if (name == zgetLabelText(lastPowerOffLabel))
        return ZProjectPreset::unnumbered;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* preset = dynamic_cast<ZProjectPreset*>(child); preset != nullptr && preset->ZgetName() == name)
            return preset->ZgetNumber();
    return ZProjectPreset::unnumbered;
}

juce::String ZProjectPresetContainer::ZgetPresetName(int number) const
{
    // Both 200 and 1000 read as the no-preset label; any other number without a preset is logged
    // and gets the invalid-preset label.
    if (number == ZProjectPreset::noPreset || number == ZProjectPreset::unnumbered)
        return zgetLabelText(lastPowerOffLabel);
    if (auto* preset = ZgetProjectPreset(number))
        return preset->ZgetName();
    zwriteSystemLog(ZLOG_ERROR,
                    "ZProjectPresetContainer::ZgetPresetName: Cannot locate preset:" + juce::String(number));
    return zgetLabelText(invalidPresetLabel);
}

bool ZProjectPresetContainer::ZaddProjectPresetData(int number, const juce::String& name, bool noMute)
{
    if (number > 199 || number < 0)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZProjectPresetContainer::ZaddProjectPresetData: Invalid preset ID:" + juce::String(number));
        return false;
    }
    if (name.isEmpty())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZProjectPresetContainer::ZaddProjectPresetData: Preset name cannot be empty string.");
        return false;
    }
    // Rejects the new preset when either its number or its name is already in use. For example,
    // adding (5, "Show") fails when preset 5 "Day" exists, and so does adding (7, "Day").
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* preset = dynamic_cast<ZProjectPreset*>(child);
            preset != nullptr && (preset->ZgetNumber() == number || preset->ZgetName() == name))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZProjectPresetContainer::ZaddProjectPresetData: Duplicate ID or name");
            return false;
        }
    // The dynamic_cast treats an object of any other type the same as a failed creation.
    auto* preset = dynamic_cast<ZProjectPreset*>(ZBaseObject::ZcreateObject(presetObjectID, this));
    if (preset == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZProjectPresetContainer::ZaddProjectPresetData: Error creating preset.");
        return false;
    }
    // The number and name are set before ZaddChild, so that the name table entry gets filled.
    preset->ZsetNumber(static_cast<juce::uint16>(number));
    preset->ZsetName(name);
    preset->ZsetNoMute(noMute);
    ZaddChild(preset);
    ZrebuildPresetChoices();
    ZnotifyPresetListeners();
    return true;
}

bool ZProjectPresetContainer::ZmodifyProjectPresetName(int number, const juce::String& name)
{
    // The name table holds pointers and needs no update here; the new name is not checked for
    // emptiness or duplicates.
    auto* preset = ZgetProjectPreset(number);
    if (preset == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZProjectPresetContainer::ZmodifyProjectPresetName: Cannot locate preset:" +
                                        juce::String(number));
        return false;
    }
    preset->ZsetName(name);
    ZrebuildPresetChoices();
    ZnotifyPresetListeners();
    return true;
}

bool ZProjectPresetContainer::ZremoveProjectPresetData(int number)
{
    auto* preset = ZgetProjectPreset(number);
    if (preset == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZProjectPresetContainer::ZremoveProjectPresetData: Cannot locate preset:" +
                                        juce::String(number));
        return false;
    }
    // Goes through ZremoveChild so that the name table slot is cleared along with the child.
    ZremoveChild(preset);
    ZrebuildPresetChoices();
    ZnotifyPresetListeners();
    return true;
}

void ZProjectPresetContainer::ZrebuildPresetChoices()
{
    choiceTexts.clear();
    choiceValues.clear();
    // The first entry is always the no-preset label with value 201.
    choiceTexts.add(zgetLabelText(lastPowerOffLabel));
    choiceValues.add(noPresetChoice);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* preset = dynamic_cast<ZProjectPreset*>(child))
        {
            choiceTexts.add(preset->ZgetName());
            // Values are the preset number plus 1: preset 0 "Morning" gives 1, and preset 199
            // gives 200.
            choiceValues.add(preset->ZgetNumber() + 1);
        }
}

void ZProjectPresetContainer::ZaddPresetListener(ZProjectPresetContainerListener* listener)
{
    // Null pointers and listeners that are already registered are ignored.
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere(listener);
}

void ZProjectPresetContainer::ZremovePresetListener(ZProjectPresetContainerListener* listener)
{
    // Removes only the first match; a listener that is not registered is a no-op.
    listeners.removeFirstMatchingValue(listener);
}

void ZProjectPresetContainer::ZnotifyPresetListeners()
{
    // From the last added to the first; one that removes itself only shortens what is already done.
    for (int i = listeners.size(); --i >= 0;)
        if (i < listeners.size())
            listeners.getUnchecked(i)->ZprojectPresetsChanged(this);
}
