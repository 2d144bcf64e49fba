#pragma once

#include "dsp/compile/ZCompilableLink.h"

// A wire between control-logic byte-stream points.
class ZCtlByteStreamLink : public ZCompilableLink
{
public:
    static constexpr int objectIDValue = 290016;
    static constexpr int viewObjectIDValue = 500253;

    ZCtlByteStreamLink() : ZCompilableLink("CB_LNK") {}
};
