#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view potentiometer cable.
class ZSystemPotLink : public ZSystemLink
{
public:
    ZSystemPotLink() : ZSystemLink("SPOT_LNK") {}
};
