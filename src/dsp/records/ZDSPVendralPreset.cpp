/*
 * Adds a JSON text per slot to the main family's presets. Initializing clears these texts after
 * the base slots, and a slot counts as holding a preset only once its JSON text has an entry.
 */
#include "dsp/records/ZDSPVendralPreset.h"

#include "dsp/records/PresetText.h"
#include "foundation/text/TextUtilities.h"

void ZDSPVendralPreset::ZinitializePreset(std::uint64_t deviceId)
{
    ZDSPQuentaPreset::ZinitializePreset(deviceId);
    // Cleared after the base call, so no text from a previous device survives.
    for (auto& text : jsonTexts)
        text.clear();
}

bool ZDSPVendralPreset::ZhasPreset(juce::uint16 index) const
{
    return zisValidSlot(index, "ZDSPKorvelPreset", "ZhasPreset") && jsonTexts[index].isNotEmpty();
}

bool ZDSPVendralPreset::ZwriteNextPresetJSONValue(juce::uint16 index, const juce::String& path,
                                                  const juce::String& value)
{
    if (!zisValidSlot(index, nullptr, nullptr))
        return false;
    auto& text = jsonTexts[index];
    // Entries are joined by ",\n", so an empty text still marks an empty slot.
    if (text.isNotEmpty())
        text << ",\n";
    text << "      {\"" << zescapeJSONText(path) << "\":\"" << zescapeJSONText(value) << "\"}";
    return true;
}

juce::String ZDSPVendralPreset::ZgetPresetJSON(juce::uint16 index) const
{
    // An invalid slot gives an empty text, the same as an empty slot.
    return zisValidSlot(index, nullptr, nullptr) ? jsonTexts[index] : juce::String();
}
