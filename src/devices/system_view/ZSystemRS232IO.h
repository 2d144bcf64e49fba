#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view RS-232 serial port.
class ZSystemRS232IO : public ZSystemIO
{
public:
    ZSystemRS232IO() : ZSystemIO(ZSystemPointKinds::rs232) {}
};
