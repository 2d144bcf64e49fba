#pragma once

#include "foundation/ids/ZUniqueIDRegistry.h"

// 64-bit ids unique within one owner (the Dante device proxies are numbered with it).
class ZUnique64BitID : public ZUniqueIDRegistry<juce::uint64>
{
public:
    ZUnique64BitID() : ZUniqueIDRegistry("ZUnique64BitID") {}

    void ZremoveID(juce::uint64 id) { ZreleaseID(id); }
};
