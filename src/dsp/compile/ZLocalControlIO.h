#pragma once

#include "dsp/compile/ZCompilableIO.h"

// A local control point (point type 6); a wire drawn from it is a ZLocalControlLink.
class ZLocalControlIO : public ZCompilableIO
{
public:
    static constexpr int objectIDValue = 280006;
    static constexpr int viewObjectIDValue = 500104;
    static constexpr Kind kindData{"ZLocalControlIO", 6, "LC", 290006, Marker::controlShape};

    ZLocalControlIO() : ZCompilableIO(kindData) {}
};
