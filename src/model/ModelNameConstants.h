#pragma once

#include <juce_core/juce_core.h>

// Names shared by the classes built on the design model: the colour names that stand for full
// transparency and the point codes by which modules, logic blocks, system components and designed
// devices name their connection points in their definitions. Each table is indexed from 0.

// A colour name equal to any of these is fully transparent.
extern const juce::String zTransparencyNames[3];

// DSP modules: local, physical and system audio, logic and control.
extern const juce::String zDSPModulePointCodesIn[9];
extern const juce::String zDSPModulePointCodesOut[9];
extern const juce::String zDSPModulePointCodesInOut[9]; // six codes, then three empty texts

// Control-logic blocks: logic, numeric, byte stream.
extern const juce::String zLogicBlockPointCodesIn[3];
extern const juce::String zLogicBlockPointCodesOut[3];
extern const juce::String zLogicBlockPointCodesInOut[3];

// System components.
extern const juce::String zSystemComponentPointCodesIn[11];
extern const juce::String zSystemComponentPointCodesOut[11];
extern const juce::String zSystemComponentPointCodesInOut[11];

// Designed devices.
extern const juce::String zDesignedDevicePointCodesIn[11];
extern const juce::String zDesignedDevicePointCodesOut[11];
extern const juce::String zDesignedDevicePointCodesInOut[11];

// The names of the 21 point kinds, as bill-of-material lines and card point labels show them.
extern const juce::String zPointKindNames[21];
// The name of a point kind; the empty text outside 0 to 20.
const juce::String& zgetPointKindName(int pointKind);

// The shared empty text of view objects, designed devices and device I/O cards.
extern const juce::String zEmptyModelString;

// Taken by the application plug-in host while it creates its log file.
juce::CriticalSection& zgetModelSharedLock();
