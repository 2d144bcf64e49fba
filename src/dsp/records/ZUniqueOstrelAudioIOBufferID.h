#pragma once

#include "dsp/records/ZUniqueAudioIOBufferID.h"

// The earlier family's audio pool: analog inputs 0 .. A-1, network inputs A .. A+N-1, analog
// outputs A+N .. 2A+N-1, network outputs 2A+N .. 2A+2N-1, then R reserved ids; the empty ids and
// the general ids follow (A, N, R: the device's MAX_AUDIO_IO, MAX_NETWORK_IO, MAX_RESERVED_IO).
class ZUniqueOstrelAudioIOBufferID : public ZUniqueAudioIOBufferID
{
public:
    ZUniqueOstrelAudioIOBufferID(std::uint16_t maxAudioIO, std::uint16_t maxNetworkIO, std::uint16_t maxReservedIO);
    ~ZUniqueOstrelAudioIOBufferID() override;

    std::uint16_t ZgetNextAnalogInputID() override;
    std::uint16_t ZgetNextNetworkInputID() override;
    std::uint16_t ZgetNextAnalogOutputID() override;
    std::uint16_t ZgetNextNetworkOutputID() override;
};
