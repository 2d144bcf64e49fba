#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view Ethernet port.
class ZSystemEthernetIO : public ZSystemIO
{
public:
    ZSystemEthernetIO() : ZSystemIO(ZSystemPointKinds::ethernet) {}
};
