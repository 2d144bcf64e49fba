#pragma once

#include "foundation/ids/ZUniqueIDRegistry.h"

#include <cstdint>

// 64-bit ids unique within one owner (the Dante device proxies are numbered with it).
class ZUnique64BitID : public ZUniqueIDRegistry<std::uint64_t>
{
public:
    ZUnique64BitID() : ZUniqueIDRegistry("ZUnique64BitID") {}

    void ZremoveID(std::uint64_t id) { ZreleaseID(id); }
};
