#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view network control cable.
class ZSystemNetworkControlLink : public ZSystemLink
{
public:
    ZSystemNetworkControlLink() : ZSystemLink("NC_LNK") {}
};
