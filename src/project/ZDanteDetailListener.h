#pragma once

// Told by a Dante connection-detail device when the details of the Dante device it watches have
// changed; the Dante views and setup pages implement it. Called on the message thread.
class ZDanteDetailListener
{
public:
    virtual ~ZDanteDetailListener() = default;
    virtual void ZdanteDetailChangedHandler() = 0;
};
