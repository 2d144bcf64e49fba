#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view RS-485 serial port.
class ZSystemRS485IO : public ZSystemIO
{
public:
    ZSystemRS485IO() : ZSystemIO(ZSystemPointKinds::rs485) {}
};
