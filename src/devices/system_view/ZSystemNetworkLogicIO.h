#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view logic channel carried over the network.
class ZSystemNetworkLogicIO : public ZSystemIO
{
public:
    ZSystemNetworkLogicIO() : ZSystemIO(ZSystemPointKinds::networkLogic) {}
};
