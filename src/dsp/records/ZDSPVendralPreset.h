#pragma once

#include "dsp/records/ZDSPQuentaPreset.h"

// The third family's presets: the main family's slots and cache file, plus per slot a JSON text of
// its values, which is what tells whether the slot holds a preset (it is not in the cache file).
class ZDSPVendralPreset : public ZDSPQuentaPreset
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPVendralPreset>;

    ZDSPVendralPreset() = default;

    void ZinitializePreset(std::uint64_t deviceId) override;
    bool ZhasPreset(juce::uint16 index) const override;

    // Appends `      {"path":"value"}` (",\n" before it when the text is not empty), path and value
    // escaped as JSON string contents.
    bool ZwriteNextPresetJSONValue(juce::uint16 index, const juce::String& path, const juce::String& value);
    // The module writers' name for the same append.
    bool ZaddPresetValue(juce::uint16 index, const juce::String& path, const juce::String& value)
    {
        return ZwriteNextPresetJSONValue(index, path, value);
    }
    juce::String ZgetPresetJSON(juce::uint16 index) const;

protected:
    const char* zclassWord() const override { return "ZDSPVendralPreset"; }

private:
    std::array<juce::String, maxSlots> jsonTexts;
    juce::String extraText;
};
