#pragma once

#include "definitions/dsp/ZDSPModuleDefinition.h"

#include <unordered_map>

// A single Audio Weaver module of the third family: a DSP module the device names by its 32-bit
// class id, whose parameters are also found by name.
class ZAWDSPModuleDefinition : public ZDSPModuleDefinition
{
public:
    int ZloadXML(const juce::XmlElement* element) override;

    juce::uint32 ZgetClassId() const { return classId; }
    const juce::String& ZgetClassIdText() const { return classIdText; }
    // The first parameter of that name, or null.
    ZParameterDefinition* getParameterByName(const juce::String& parameterName) const;

private:
    void zreadAudioWeaverParameter(const juce::XmlElement& element);

    juce::String classIdText;
    juce::uint32 classId = 0;
    // Not owning: the parameters are owned through the id map.
    std::unordered_map<juce::int64, ZParameterDefinition*> parametersByName;
};
