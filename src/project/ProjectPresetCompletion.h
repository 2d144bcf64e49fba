#pragma once

class ZBaseContainer;
class ZProjectPresetContainer;

// The project's completion of its preset list: for each preset number 0 to 199 the project lacks,
// when some device among the project's children that holds DSP schematics has a module preset of
// that number, a project preset "Preset <n + 1>" is added. The project container's
// ZaddProjectPresetsForDevicePresets calls it with its children and its preset container.
void zaddProjectPresetsForDevicePresets(ZBaseContainer& project, ZProjectPresetContainer* presets);
