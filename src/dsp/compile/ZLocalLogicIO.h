#pragma once

#include "dsp/compile/ZCompilableIO.h"

// A local logic point (point type 1); a wire drawn from it is a ZLocalLogicLink.
class ZLocalLogicIO : public ZCompilableIO
{
public:
    static constexpr int objectIDValue = 280001;
    static constexpr int viewObjectIDValue = 500103;
    static constexpr Kind kindData{"ZLocalLogicIO", 1, "LL", 290001, Marker::triangle};

    ZLocalLogicIO() : ZCompilableIO(kindData) {}
};
