#pragma once

#include "dsp/compile/ZCompilableIO.h"

// A local audio point (point type 0); a wire drawn from it is a ZLocalAudioLink.
class ZLocalAudioIO : public ZCompilableIO
{
public:
    static constexpr int objectIDValue = 280000;
    static constexpr int viewObjectIDValue = 500102;
    static constexpr Kind kindData{"ZLocalAudioIO", 0, "LA", 290000, Marker::roundedRectangle};

    ZLocalAudioIO() : ZCompilableIO(kindData) {}
};
