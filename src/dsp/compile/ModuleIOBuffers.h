#pragma once

#include <juce_core/juce_core.h>

// The buffer getters of the DSP modules over the current pool pair of the compile: point type 0
// from the audio pool, types 1 and 6 from the logic pool. Without a current pool, or for another
// point type, a getter logs "<caller>: ..." and answers 0xFFFF. The highest counters are raised to
// a fresh id handed out.
juce::uint16 zgetNextModuleIOBuffer(const char* caller, int pointType, juce::uint16& highestAudio,
                                    juce::uint16& highestLogic);
juce::uint16 zgetEmptyModuleIOBuffer(const char* caller, int pointType, bool input);
void zreleaseModuleIOBuffer(const char* caller, int pointType, juce::uint16 id);
// Raises the counter of the point type's pool (0 audio, otherwise logic) to id, unless id is 0xFFFF.
void zraiseHighestIOBuffer(int pointType, juce::uint16 id, juce::uint16& highestAudio, juce::uint16& highestLogic);
