#pragma once

#include "dsp/compile/ZCompilableIO.h"

// A control-logic numeric point (point type 18); a wire drawn from it is a ZCtlNumericLink.
class ZCtlNumericIO : public ZCompilableIO
{
public:
    static constexpr int objectIDValue = 280018;
    static constexpr int viewObjectIDValue = 500152;
    static constexpr Kind kindData{"ZCtlNumericIO", 18, "CN", 290015, Marker::triangle};

    ZCtlNumericIO() : ZCompilableIO(kindData) {}
};
