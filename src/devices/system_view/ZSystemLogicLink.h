#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view logic cable.
class ZSystemLogicLink : public ZSystemLink
{
public:
    ZSystemLogicLink() : ZSystemLink("SL_LNK") {}
};
