#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view control-voltage cable.
class ZSystemControlLink : public ZSystemLink
{
public:
    ZSystemControlLink() : ZSystemLink("SC_LNK") {}
};
