#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view potentiometer (remote volume) input.
class ZSystemPotIO : public ZSystemIO
{
public:
    ZSystemPotIO() : ZSystemIO(ZSystemPointKinds::pot) {}
};
