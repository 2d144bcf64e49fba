#pragma once

// What the project asks of a designed device that holds DSP schematics (the earlier family's DSP
// and console devices, the main family's DSP devices) when it completes its preset list: whether
// some module of the device's schematics holds a preset of that number.
class ZDevicePresetServices
{
public:
    virtual ~ZDevicePresetServices() = default;
    virtual bool ZhasSchematicPreset(int presetNumber) = 0;
};
