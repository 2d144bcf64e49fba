#pragma once

#include <juce_core/juce_core.h>

// The sizes and hash texts of the netlist and schematic last loaded into a processor, as the device
// identities read and write them (NETLIST_SIZE, NETLIST_HASH, SCHEMATIC_SIZE, SCHEMATIC_HASH).
struct ZLoadedDesignHashes
{
    juce::uint32 netlistSize = 0;
    juce::String netlistHash;
    juce::uint32 schematicSize = 0;
    juce::String schematicHash;

    // Missing sizes read as 0, missing hashes as empty texts.
    void zreadXML(const juce::XmlElement& element);
    // The four attributes in the order above; false at the first refused write.
    bool zwriteXML(juce::OutputStream& out) const;
};
