#pragma once

#include "dsp/records/ZUniqueLogicIOBufferID.h"

// The main family's logic pool (the third family compiles with it too): no fixed ranges; the
// empty ids are base and base + 1, general ids start at base + 2 (the compiler passes 4096).
class ZUniqueQuentaLogicIOBufferID : public ZUniqueLogicIOBufferID
{
public:
    explicit ZUniqueQuentaLogicIOBufferID(std::uint16_t baseId);
    ~ZUniqueQuentaLogicIOBufferID() override;

    // Each only logs "...: Should not be called. Error" and answers noBuffer.
    std::uint16_t ZgetNextLogicInputID() override;
    std::uint16_t ZgetNextControlInputID() override;
    std::uint16_t ZgetNextLogicOutputID() override;
    std::uint16_t ZgetNextControlOutputID() override;
    std::uint16_t ZgetNextTriggerOutputID() override;
};
