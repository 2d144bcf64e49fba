#pragma once

#include <juce_core/juce_core.h>

// The path texts by which devices, messages and Lua drivers name a parameter.

// Processor types of the main family, choosing the path prefix.
enum ZProcessorType
{
    zprocessorDSP = 0,
    zprocessorControlLogic = 1,
    zprocessorDataBlock = 2
};

inline constexpr const char* zdspPathPrefix = "/DSP/";
inline constexpr const char* zcontrolLogicPathPrefix = "/CTL/";
inline constexpr const char* zdataBlockPathPrefix = "/D_B/";
// The third family's path prefixes; a Lua driver's path that begins with either is kept as it is.
inline constexpr const char* zvendralPathPrefix = "/rurov/";
inline constexpr const char* zvendralLocalPathPrefix = "/zdsp/";

// "/DSP/", "/CTL/" or "/D_B/" by processor type (any other type gives "/DSP/"), then module name,
// module id, module type, channel, auxiliary and parameter joined by "/": /DSP/Gain1/12/3/0/0/5.
juce::String zbuildQuentaParameterPath(int processorType, const juce::String& moduleName, juce::uint16 moduleId,
                                       juce::uint8 moduleType, juce::uint8 channel, juce::uint8 aux, juce::uint8 param);

// "/rurov/" + module + "/" + control name + "/" + offset: /rurov/Scaler/masterGain/0.
juce::String zbuildVendralParameterPath(const juce::String& module, const juce::String& controlName,
                                        juce::uint8 offset);
