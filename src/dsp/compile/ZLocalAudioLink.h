#pragma once

#include "dsp/compile/ZCompilableLink.h"

// A wire between local audio points.
class ZLocalAudioLink : public ZCompilableLink
{
public:
    static constexpr int objectIDValue = 290000;
    static constexpr int viewObjectIDValue = 500202;

    ZLocalAudioLink() : ZCompilableLink("LA_LNK") {}
};
