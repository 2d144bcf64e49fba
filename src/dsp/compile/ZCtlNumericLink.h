#pragma once

#include "dsp/compile/ZCompilableLink.h"

// A wire between control-logic numeric points.
class ZCtlNumericLink : public ZCompilableLink
{
public:
    static constexpr int objectIDValue = 290015;
    static constexpr int viewObjectIDValue = 500252;

    ZCtlNumericLink() : ZCompilableLink("CN_LNK") {}
};
