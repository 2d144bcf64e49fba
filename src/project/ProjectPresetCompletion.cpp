/*
 * Fills gaps in a project's preset list from presets its devices already hold. Preset numbers 0 to
 * 199 that have no project preset are checked against the project's children. A project preset is
 * added for a number as soon as any child offering device preset services has a schematic preset
 * with that number.
 */
#include "project/ProjectPresetCompletion.h"

#include "project/ZDevicePresetServices.h"
#include "project/ZProjectPresetContainer.h"

void zaddProjectPresetsForDevicePresets(ZBaseContainer& project, ZProjectPresetContainer* presets)
{
    // With no preset container there is nothing to complete, and the project is left untouched.
    if (presets == nullptr)
        return;
    constexpr int presetCount = 200;
    for (int number = 0; number < presetCount; ++number)
    {
        if (presets->ZgetProjectPreset(number) != nullptr)
            continue;
        int index = 0;
        while (auto* child = project.ZgetNextChild(index))
        {
            auto* device = dynamic_cast<ZDevicePresetServices*>(child);
            if (device != nullptr && device->ZhasSchematicPreset(number))
            {
                // The name is one-based, so number 0 becomes "Preset 1". The break keeps a second
                // device from adding the same number again.
                presets->ZaddProjectPresetData(number, "Preset " + juce::String(number + 1), true);
                break;
            }
        }
    }
}
