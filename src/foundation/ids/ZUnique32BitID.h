#pragma once

#include "foundation/ids/ZUniqueIDRegistry.h"

// Hands out 32-bit ids that are unique within one owner (a server numbering its connections, a
// manager numbering its objects). Released ids are handed out again before new ones; 0 means "no
// id" and 0xFFFFFFFF is never handed out. It does not own the objects; it takes no lock, so an
// owner shared between threads guards it with its own.
class ZUnique32BitID : public ZUniqueIDRegistry<juce::uint32>
{
public:
    ZUnique32BitID() : ZUniqueIDRegistry("ZUnique32BitID") {}
};
