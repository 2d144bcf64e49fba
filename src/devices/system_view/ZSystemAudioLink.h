#pragma once

#include "devices/system_view/ZSystemLink.h"

// A system-view audio cable.
class ZSystemAudioLink : public ZSystemLink
{
public:
    ZSystemAudioLink() : ZSystemLink("SA_LNK") {}
};
