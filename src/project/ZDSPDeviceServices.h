#pragma once

#include <juce_core/juce_core.h>

class ZModuleValue;
class ZThirdPartyControlEntry;

// What the project asks of a designed device with a DSP schematic (the DSP device mix-in of the
// earlier and the main family). The answers come from the device's schematics.
class ZDSPDeviceServices
{
public:
    virtual ~ZDSPDeviceServices() = default;

    // Empty or zero when the module or parameter is missing.
    virtual juce::String ZgetModuleName(int moduleId) = 0;
    virtual juce::String ZgetParameterName(int moduleId, int parameterId) = 0;
    virtual void ZgetParameterRange(int moduleId, int parameterId, double& maximum, double& minimum, int& rawMaximum,
                                    int& rawMinimum, juce::String& unit) = 0;

    virtual bool ZrecallPreset(bool online, int presetNumber, const juce::String& name) = 0;
    virtual bool ZcopyPreset(int fromNumber, int toNumber) = 0;
    virtual bool ZdeletePreset(int presetNumber) = 0;
    virtual bool ZhasSchematicPreset(int presetNumber) = 0;

    virtual bool ZisThirdPartyControlNameFree(const juce::String& name) = 0;
    virtual int ZgetThirdPartyControlCount() = 0;
    // Adds or renames the entry; false when refused (name taken, limit reached, module missing).
    virtual bool ZaddThirdPartyControl(juce::int64 parameterKey, int moduleId, const juce::String& name) = 0;
    // Key -1: every entry of the module; module 0: every module.
    virtual bool ZremoveThirdPartyControl(juce::int64 parameterKey, int moduleId) = 0;

    // Numbers the device's third-party control entries into the table, counting from 0 and tagging
    // them with the device's component id and name.
    virtual void ZcollectThirdPartyControlEntries(juce::Array<ZThirdPartyControlEntry*>& table) = 0;
    // Adds the values of one preset of the device's modules to the list (not owned by it).
    virtual void ZcollectPresetValues(juce::Array<ZModuleValue*>& values, int presetNumber) = 0;
};
