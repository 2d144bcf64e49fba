#pragma once

#include "dsp/records/ZIOBufferIDPool.h"

// The logic buffer-id pool of one compilation: logic, control and trigger points and the general
// ids of module-to-module connections. The family variants decide the fixed ranges.
class ZUniqueLogicIOBufferID : public ZIOBufferIDPool
{
public:
    // The kinds' id sets, in this order.
    enum Kind
    {
        logicInput,
        logicOutput,
        controlInput,
        controlOutput,
        triggerOutput,
        kindCount
    };

    ~ZUniqueLogicIOBufferID() override;
    virtual std::uint16_t ZgetNextLogicInputID() = 0;
    virtual std::uint16_t ZgetNextControlInputID() = 0;
    virtual std::uint16_t ZgetNextLogicOutputID() = 0;
    virtual std::uint16_t ZgetNextControlOutputID() = 0;
    virtual std::uint16_t ZgetNextTriggerOutputID() = 0;

protected:
    ZUniqueLogicIOBufferID(std::vector<Range> kindRanges, std::uint16_t emptyInput);
};
