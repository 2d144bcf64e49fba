#pragma once

#include "ui/windows/ZMouseFilterEventListener.h"

#include <juce_events/juce_events.h>

// Thins out drags on the canvases: a dragging component posts each new state here instead of
// acting on it; only the newest state waits, and it is handed to the listeners at most once every
// 40 ms on the message thread. One filter exists per process and the process owns it: it is
// destroyed when the framework shuts down, never by one of its users.
class ZMouseMoveEventFilter : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    // Event kinds in use.
    static constexpr int kindSelectionBounds = 1; // x, y, width, height
    static constexpr int kindDisplayDrag = 2;     // anchor x, y, then dx, dy
    static constexpr int kindThumbDrag = 3;       // dx, dy, 0, 0
    static constexpr int deliveryIntervalMs = 40;

    // The process-wide filter, made on first use (on the message thread).
    static ZMouseMoveEventFilter& ZgetInstance();

    void ZaddListener(ZMouseFilterEventListener* listener);
    void ZremoveListener(ZMouseFilterEventListener* listener);

    // Replaces whatever event is waiting; the first post after a quiet spell is delivered 40 ms
    // later. Safe from any thread.
    void ZpostMouseMove(int kind, int a, int b, int c, int d);

    // Drops a waiting event.
    void Zreset();

    ZMouseMoveEventFilter(const ZMouseMoveEventFilter&) = delete;
    ZMouseMoveEventFilter& operator=(const ZMouseMoveEventFilter&) = delete;

private:
    ZMouseMoveEventFilter();
    ~ZMouseMoveEventFilter() override;

    void timerCallback() override;

    juce::CriticalSection lock;
    bool pending = false;
    double pendingSince = 0.0; // when the waiting event's first post came, in milliseconds
    int eventKind = 0;
    int values[4] = {0, 0, 0, 0};
    juce::Array<ZMouseFilterEventListener*> listeners;

    static ZMouseMoveEventFilter* instance;
};
