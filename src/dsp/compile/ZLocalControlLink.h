#pragma once

#include "dsp/compile/ZCompilableLink.h"

// A wire between local control points.
class ZLocalControlLink : public ZCompilableLink
{
public:
    static constexpr int objectIDValue = 290006;
    static constexpr int viewObjectIDValue = 500204;

    ZLocalControlLink() : ZCompilableLink("LC_LNK") {}
};
