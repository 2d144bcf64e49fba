#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view network logic cable.
class ZSystemNetworkLogicLink : public ZSystemLink
{
public:
    ZSystemNetworkLogicLink() : ZSystemLink("NL_LNK") {}
};
