#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view RS-232 cable.
class ZSystemRS232Link : public ZSystemLink
{
public:
    ZSystemRS232Link() : ZSystemLink("S232_LNK") {}
};
