#pragma once

#include "dsp/records/ZIOBufferIDPool.h"

// The audio buffer-id pool of one compilation: analog and network input and output points and
// the general ids of module-to-module connections. The family variants decide the fixed ranges.
class ZUniqueAudioIOBufferID : public ZIOBufferIDPool
{
public:
    // The kinds' id sets, in this order.
    enum Kind
    {
        analogInput,
        analogOutput,
        networkInput,
        networkOutput,
        kindCount
    };

    ~ZUniqueAudioIOBufferID() override;
    virtual std::uint16_t ZgetNextAnalogInputID() = 0;
    virtual std::uint16_t ZgetNextNetworkInputID() = 0;
    virtual std::uint16_t ZgetNextAnalogOutputID() = 0;
    virtual std::uint16_t ZgetNextNetworkOutputID() = 0;

protected:
    ZUniqueAudioIOBufferID(std::vector<Range> kindRanges, std::uint16_t emptyInput);
};
