#pragma once

#include "dsp/compile/ZCompilableIO.h"

// A control-logic on/off point (point type 17); a wire drawn from it is a ZCtlLogicLink.
class ZCtlLogicIO : public ZCompilableIO
{
public:
    static constexpr int objectIDValue = 280017;
    static constexpr int viewObjectIDValue = 500151;
    static constexpr Kind kindData{"ZCtlLogicIO", 17, "CL", 290014, Marker::triangle};

    ZCtlLogicIO() : ZCompilableIO(kindData) {}
};
