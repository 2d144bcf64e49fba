#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view RS-485 cable.
class ZSystemRS485Link : public ZSystemLink
{
public:
    ZSystemRS485Link() : ZSystemLink("S485_LNK") {}
};
