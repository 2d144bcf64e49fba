/*
 * Lays out fixed id ranges for the four audio I/O kinds of the earlier family and passes each
 * allocation request to the base pool, tagged with this class's name and the calling method for
 * its log. The constructor fixes both the ranges and the first id after them.
 */
#include "dsp/records/ZUniqueOstrelAudioIOBufferID.h"

namespace
{
constexpr const char* className = "ZUniqueOstrelAudioIOBufferID";

// Each range is {first id, count}: with a = 4 and n = 2, analog inputs take 0..3, network inputs
// 4..5, analog outputs 6..9 and network outputs 10..11.
std::vector<ZIOBufferIDPool::Range> rangesFor(int a, int n)
{
    std::vector<ZIOBufferIDPool::Range> ranges(ZUniqueAudioIOBufferID::kindCount);
    ranges[ZUniqueAudioIOBufferID::analogInput] = {0, a};
    ranges[ZUniqueAudioIOBufferID::networkInput] = {a, n};
    ranges[ZUniqueAudioIOBufferID::analogOutput] = {a + n, a};
    ranges[ZUniqueAudioIOBufferID::networkOutput] = {2 * a + n, n};
    return ranges;
}
} // namespace

// The base id skips all four ranges and the reserved ids, so a = 4, n = 2, r = 3 gives 15.
ZUniqueOstrelAudioIOBufferID::ZUniqueOstrelAudioIOBufferID(std::uint16_t maxAudioIO, std::uint16_t maxNetworkIO,
                                                           std::uint16_t maxReservedIO)
    : ZUniqueAudioIOBufferID(rangesFor(maxAudioIO, maxNetworkIO),
                             std::uint16_t(2 * maxAudioIO + 2 * maxNetworkIO + maxReservedIO))
{
}

ZUniqueOstrelAudioIOBufferID::~ZUniqueOstrelAudioIOBufferID() = default;

std::uint16_t ZUniqueOstrelAudioIOBufferID::ZgetNextAnalogInputID()
{
    return zallocateFromKind(analogInput, className, "ZgetNextAnalogInputID");
}

std::uint16_t ZUniqueOstrelAudioIOBufferID::ZgetNextNetworkInputID()
{
    return zallocateFromKind(networkInput, className, "ZgetNextNetworkInputID");
}

std::uint16_t ZUniqueOstrelAudioIOBufferID::ZgetNextAnalogOutputID()
{
    return zallocateFromKind(analogOutput, className, "ZgetNextAnalogOutputID");
}

std::uint16_t ZUniqueOstrelAudioIOBufferID::ZgetNextNetworkOutputID()
{
    return zallocateFromKind(networkOutput, className, "ZgetNextNetworkOutputID");
}
