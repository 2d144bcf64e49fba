#pragma once

#include "devices/system_view/ZSystemIO.h"

// A system-view analog or digital audio terminal.
class ZSystemAudioIO : public ZSystemIO
{
public:
    ZSystemAudioIO() : ZSystemIO(ZSystemPointKinds::audio) {}
};
