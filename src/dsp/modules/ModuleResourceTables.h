#pragma once

#include <juce_core/juce_core.h>

// The built-in resource figures of the FIR modules (65, 66: by band count 1 to 12, per channel)
// and the room combiner (125: by channel count 1 to 32), read once from the program's resources.
// A lookup outside its table answers false and leaves the value alone.
namespace ZModuleResourceTables
{
enum class Table
{
    firMIPS,
    firMemory0,
    firMemory2,
    roomMIPS,
    roomMIPSEarlier,
    roomMemory0
};

bool zlookUp(Table table, int position, juce::uint32& value);
int zgetLength(Table table);
} // namespace ZModuleResourceTables
