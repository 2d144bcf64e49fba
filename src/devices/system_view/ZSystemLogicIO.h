#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view logic (contact) terminal.
class ZSystemLogicIO : public ZSystemIO
{
public:
    ZSystemLogicIO() : ZSystemIO(ZSystemPointKinds::logic) {}
};
