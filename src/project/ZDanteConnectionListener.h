#pragma once

class ZComponent;

// Told by a Dante connection-detail device when one of its found device's channels changed:
// events 0 to 6 concern receive channel index, events 7 to 15 transmit channel index. The one
// declaration of the program; the Dante connection detail container implements it. Called on the
// message thread.
class ZDanteConnectionListener
{
public:
    virtual ~ZDanteConnectionListener() = default;
    virtual void ZdanteConnectionInputModifiedHandler(int event, ZComponent* device, int index) = 0;
    virtual void ZdanteConnectionOutputModifiedHandler(int event, ZComponent* device, int index) = 0;
};
