#pragma once

// Receives the process-wide one-second network tick (on the message thread, under the timer
// manager's listener lock). Clients, servers and pools do their idle and back-off housekeeping there.
class ZNetworkTimerListener
{
public:
    virtual ~ZNetworkTimerListener() = default;
    virtual void timerCallback() = 0;
};
