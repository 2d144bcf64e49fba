#pragma once

#include "dsp/records/ZUniqueLogicIOBufferID.h"

// The earlier family's logic pool: logic inputs 0 .. L-1, logic outputs L .. 2L-1, control
// inputs 2L .. 2L+C-1, control outputs 2L+C .. 2L+2C-1, trigger outputs 2L+2C .. 2L+2C+T-1; the
// empty ids and the general ids follow (L, C, T: MAX_LOGIC_IO, MAX_CONTROL_IO, MAX_TRIGGER_IO).
class ZUniqueOstrelLogicIOBufferID : public ZUniqueLogicIOBufferID
{
public:
    ZUniqueOstrelLogicIOBufferID(std::uint16_t maxLogicIO, std::uint16_t maxControlIO, std::uint16_t maxTriggerIO);
    ~ZUniqueOstrelLogicIOBufferID() override;

    std::uint16_t ZgetNextLogicInputID() override;
    std::uint16_t ZgetNextControlInputID() override;
    std::uint16_t ZgetNextLogicOutputID() override;
    std::uint16_t ZgetNextControlOutputID() override;
    std::uint16_t ZgetNextTriggerOutputID() override;
};
