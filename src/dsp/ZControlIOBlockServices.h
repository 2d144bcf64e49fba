#pragma once

#include <juce_core/juce_core.h>

class ZDSPParameterID;

// What the control schematic asks of a control I/O block: the parameter it reads or drives and
// its buffer id slots (inputs 0 to 63, outputs 64 to 127).
class ZControlIOBlockServices
{
public:
    static constexpr int bufferSlotsPerSide = 64;

    virtual ~ZControlIOBlockServices();
    // The block's parameter address, or null when it has none.
    virtual ZDSPParameterID* ZgetParameterAddress() const = 0;
    // slot 0 to 127; -1 for a slot out of range or unassigned.
    virtual int ZgetIOBufferID(int slot) const = 0;
    virtual void ZsetIOBufferID(int slot, int bufferID) = 0;
};
