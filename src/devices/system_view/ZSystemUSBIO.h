#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view USB port.
class ZSystemUSBIO : public ZSystemIO
{
public:
    ZSystemUSBIO() : ZSystemIO(ZSystemPointKinds::usb) {}
};
