#pragma once

#include "dsp/compile/ZCompilableLink.h"

// A wire between control-logic on/off points.
class ZCtlLogicLink : public ZCompilableLink
{
public:
    static constexpr int objectIDValue = 290014;
    static constexpr int viewObjectIDValue = 500251;

    ZCtlLogicLink() : ZCompilableLink("CL_LNK") {}
};
