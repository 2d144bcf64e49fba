#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view USB cable.
class ZSystemUSBLink : public ZSystemLink
{
public:
    ZSystemUSBLink() : ZSystemLink("SUSB_LNK") {}
};
