#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Golden files of the preset tests, built byte by byte from the slot layouts by
// tests/dsp/golden/make_preset_goldens.py, which also printed the MD5 texts used here.
namespace preset_test
{
inline juce::MemoryBlock golden(const char* name)
{
    juce::MemoryBlock block;
    juce::File(ZDSP_GOLDEN_DIR).getChildFile(name).loadFileAsData(block);
    return block;
}

inline juce::MemoryBlock bytes(const std::uint8_t* data, int size)
{
    return data == nullptr ? juce::MemoryBlock() : juce::MemoryBlock(data, size_t(size));
}

constexpr const char* gainPath = "/DSP/Gain1/12/3/0/0/5";
constexpr const char* mutePath = "/DSP/Mute2/13/4/1/0/0";
constexpr const char* quentaSlotMD5 = "19b795809023a9c3c2d6b443476eff85";
constexpr const char* ostrelSlotMD5 = "2368ed94fcfd7924bdc74ed1fc552b71";
} // namespace preset_test
