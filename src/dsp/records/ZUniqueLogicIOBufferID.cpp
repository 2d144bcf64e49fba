/*
 * Gives the pool its name for log lines; the family variants supply the ranges and the empty input
 * id.
 */
#include "dsp/records/ZUniqueLogicIOBufferID.h"

ZUniqueLogicIOBufferID::ZUniqueLogicIOBufferID(std::vector<Range> kindRanges, std::uint16_t emptyInput)
    : ZIOBufferIDPool("ZUniqueLogicIOBufferID", std::move(kindRanges), emptyInput)
{
}

ZUniqueLogicIOBufferID::~ZUniqueLogicIOBufferID() = default;
