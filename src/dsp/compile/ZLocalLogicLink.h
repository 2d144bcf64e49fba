#pragma once

#include "dsp/compile/ZCompilableLink.h"

// A wire between local logic points.
class ZLocalLogicLink : public ZCompilableLink
{
public:
    static constexpr int objectIDValue = 290001;
    static constexpr int viewObjectIDValue = 500203;

    ZLocalLogicLink() : ZCompilableLink("LL_LNK") {}
};
