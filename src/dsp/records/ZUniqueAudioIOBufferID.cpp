/*
 * Gives the pool its name for log lines; the family variants supply the ranges and the empty input
 * id.
 */
#include "dsp/records/ZUniqueAudioIOBufferID.h"

ZUniqueAudioIOBufferID::ZUniqueAudioIOBufferID(std::vector<Range> kindRanges, std::uint16_t emptyInput)
    : ZIOBufferIDPool("ZUniqueAudioIOBufferID", std::move(kindRanges), emptyInput)
{
}

ZUniqueAudioIOBufferID::~ZUniqueAudioIOBufferID() = default;
