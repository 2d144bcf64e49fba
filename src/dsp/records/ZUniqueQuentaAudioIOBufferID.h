#pragma once

#include "dsp/records/ZUniqueAudioIOBufferID.h"

// The main family's audio pool (the third family compiles with it too): no fixed ranges; the
// empty ids are base and base + 1, general ids start at base + 2 (the compiler passes 4096).
class ZUniqueQuentaAudioIOBufferID : public ZUniqueAudioIOBufferID
{
public:
    explicit ZUniqueQuentaAudioIOBufferID(std::uint16_t baseId);
    ~ZUniqueQuentaAudioIOBufferID() override;

    // Each only logs "...: Should not be called. Error" and answers noBuffer.
    std::uint16_t ZgetNextAnalogInputID() override;
    std::uint16_t ZgetNextNetworkInputID() override;
    std::uint16_t ZgetNextAnalogOutputID() override;
    std::uint16_t ZgetNextNetworkOutputID() override;
};
