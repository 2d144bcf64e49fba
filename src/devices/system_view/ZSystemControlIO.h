#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view control-voltage terminal.
class ZSystemControlIO : public ZSystemIO
{
public:
    ZSystemControlIO() : ZSystemIO(ZSystemPointKinds::control) {}
};
