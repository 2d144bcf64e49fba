#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view control channel carried over the network.
class ZSystemNetworkControlIO : public ZSystemIO
{
public:
    ZSystemNetworkControlIO() : ZSystemIO(ZSystemPointKinds::networkControl) {}
};
