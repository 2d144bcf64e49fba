#pragma once

#include "foundation/ids/ZUniqueIDRegistry.h"

// 16-bit ids unique within one owner: a container numbers its children's COMP_ID with it.
class ZUnique16BitID : public ZUniqueIDRegistry<juce::uint16>
{
public:
    ZUnique16BitID() : ZUniqueIDRegistry("ZUnique16BitID") {}
};
