#pragma once

#include "dsp/ZCompilableComponentServices.h"

#include <juce_core/juce_core.h>

class ZDSPModuleDefinition;
class ZKorvelModuleValue;
class ZModuleComponentListener;

// What the schematics ask of a compilable module's values: its presets (numbers 0 to 199), its
// current values, its definition and name, and the listeners told of value changes. The compilable
// component implements it; classes that also implement ZDSPModuleServices share this part, so
// both derive from it virtually.
class ZCompilableModuleServices : public virtual ZCompilableComponentServices
{
public:
    static constexpr int presetCount = 200;

    ~ZCompilableModuleServices() override;

    // Presets. A number of 200 or more is refused (false, or nothing done).
    virtual bool ZhasPreset(int presetNumber) const = 0;
    virtual bool ZdeletePreset(int presetNumber) = 0;
    virtual void zcreateEmptyPreset(int presetNumber) = 0;
    // Copies preset from into preset to; an absent or empty source deletes the target (true).
    virtual bool ZcopyPreset(int fromPreset, int toPreset) = 0;
    virtual bool ZsetCurrentValueToPreset(int presetNumber) = 0;
    // Applies the preset to the current values and tells the value listeners (key 0, all).
    virtual void ZrecallPreset(int presetNumber) = 0;
    // Creates the preset when absent and sets the value of that address in it.
    virtual bool ZsetPresetValueByParameter(int presetNumber, int moduleType, int channel, int aux, int parameterNumber,
                                            const juce::var& value) = 0;
    // Adds the preset's listable values, display fields filled, to a list kept sorted.
    virtual void ZcollectPresetValueList(juce::Array<ZKorvelModuleValue*>& list, const juce::String& groupText,
                                         int presetNumber) = 0;

    // Rebuilds the current values from the definition, keeping known values and, with a device id,
    // taking the values of that device's parameter proxies.
    virtual void zreGenerateCurrentValueList(bool resetMode, bool deviceMode, juce::int64 deviceID) = 0;

    // The DSP module definition, or null when the module has none of that kind.
    virtual ZDSPModuleDefinition* ZgetDSPModuleDefinition() const = 0;
    // The definition's NAME (empty without a definition) and the module's own NAME.
    virtual juce::String ZgetDefinitionName() const = 0;
    virtual juce::String ZgetModuleName() const = 0;

    // Value listeners: added once (null ignored), removed by value.
    virtual void ZaddModuleComponentListener(ZModuleComponentListener* listener) = 0;
    virtual void ZremoveModuleComponentListener(ZModuleComponentListener* listener) = 0;
};
