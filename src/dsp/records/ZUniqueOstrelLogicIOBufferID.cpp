/*
 * Lays out fixed id ranges for the five logic I/O kinds of the earlier family and passes each
 * allocation request to the base pool, tagged with this class's name and the calling method for
 * its log. The constructor sets the ranges and the first id after them together.
 */
#include "dsp/records/ZUniqueOstrelLogicIOBufferID.h"

namespace
{
constexpr const char* className = "ZUniqueOstrelLogicIOBufferID";

// Ranges are {first id, count}, placed as logic inputs, logic outputs, control inputs, control
// outputs, trigger outputs; with l = 8, c = 4, t = 2 they cover 0..7, 8..15, 16..19, 20..23 and
// 24..25.
std::vector<ZIOBufferIDPool::Range> rangesFor(int l, int c, int t)
{
    std::vector<ZIOBufferIDPool::Range> ranges(ZUniqueLogicIOBufferID::kindCount);
    ranges[ZUniqueLogicIOBufferID::logicInput] = {0, l};
    ranges[ZUniqueLogicIOBufferID::logicOutput] = {l, l};
    ranges[ZUniqueLogicIOBufferID::controlInput] = {2 * l, c};
    ranges[ZUniqueLogicIOBufferID::controlOutput] = {2 * l + c, c};
    ranges[ZUniqueLogicIOBufferID::triggerOutput] = {2 * l + 2 * c, t};
    return ranges;
}
} // namespace

// The base id is the first id after the trigger outputs: 2*8 + 2*4 + 2 = 26 in the example above.
ZUniqueOstrelLogicIOBufferID::ZUniqueOstrelLogicIOBufferID(std::uint16_t maxLogicIO, std::uint16_t maxControlIO,
                                                           std::uint16_t maxTriggerIO)
    : ZUniqueLogicIOBufferID(rangesFor(maxLogicIO, maxControlIO, maxTriggerIO),
                             std::uint16_t(2 * maxLogicIO + 2 * maxControlIO + maxTriggerIO))
{
}

ZUniqueOstrelLogicIOBufferID::~ZUniqueOstrelLogicIOBufferID() = default;

std::uint16_t ZUniqueOstrelLogicIOBufferID::ZgetNextLogicInputID()
{
    return zallocateFromKind(logicInput, className, "ZgetNextLogicInputID");
}

std::uint16_t ZUniqueOstrelLogicIOBufferID::ZgetNextControlInputID()
{
    return zallocateFromKind(controlInput, className, "ZgetNextControlInputID");
}

std::uint16_t ZUniqueOstrelLogicIOBufferID::ZgetNextLogicOutputID()
{
    return zallocateFromKind(logicOutput, className, "ZgetNextLogicOutputID");
}

std::uint16_t ZUniqueOstrelLogicIOBufferID::ZgetNextControlOutputID()
{
    return zallocateFromKind(controlOutput, className, "ZgetNextControlOutputID");
}

std::uint16_t ZUniqueOstrelLogicIOBufferID::ZgetNextTriggerOutputID()
{
    return zallocateFromKind(triggerOutput, className, "ZgetNextTriggerOutputID");
}
