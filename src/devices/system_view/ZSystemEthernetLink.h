#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view Ethernet cable.
class ZSystemEthernetLink : public ZSystemLink
{
public:
    ZSystemEthernetLink() : ZSystemLink("SE_LNK") {}
};
