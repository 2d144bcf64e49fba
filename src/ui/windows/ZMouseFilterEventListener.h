#pragma once

// Receives the thinned-out drag events of the mouse-move filter, on the message thread. Every
// listener gets every event and ignores the kinds it does not handle.
class ZMouseFilterEventListener
{
public:
    virtual ~ZMouseFilterEventListener() = default;

    virtual void ZfilteredMouseEventHandler(int kind, int a, int b, int c, int d) = 0;
};
