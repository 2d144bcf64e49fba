#pragma once

#include "dsp/compile/ZCompilableIO.h"

// A control-logic byte-stream point (point type 19); a wire drawn from it is a ZCtlByteStreamLink.
class ZCtlByteStreamIO : public ZCompilableIO
{
public:
    static constexpr int objectIDValue = 280019;
    static constexpr int viewObjectIDValue = 500153;
    static constexpr Kind kindData{"ZCtlByteStreamIO", 19, "CB", 290016, Marker::triangle};

    ZCtlByteStreamIO() : ZCompilableIO(kindData) {}
};
