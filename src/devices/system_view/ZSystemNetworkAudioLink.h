#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view network audio (Dante) cable.
class ZSystemNetworkAudioLink : public ZSystemLink
{
public:
    ZSystemNetworkAudioLink() : ZSystemLink("NA_LNK") {}
};
