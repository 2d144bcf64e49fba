#include "ui/windows/ZMouseMoveEventFilter.h"

#include "ui/widgets/ListenerLists.h"

ZMouseMoveEventFilter* ZMouseMoveEventFilter::instance = nullptr;

ZMouseMoveEventFilter& ZMouseMoveEventFilter::ZgetInstance()
{
    if (instance == nullptr)
        instance = new ZMouseMoveEventFilter();
    return *instance;
}

ZMouseMoveEventFilter::ZMouseMoveEventFilter() = default;

ZMouseMoveEventFilter::~ZMouseMoveEventFilter()
{
    stopTimer();
    listeners.clear();
    if (instance == this)
        instance = nullptr;
}

void ZMouseMoveEventFilter::ZaddListener(ZMouseFilterEventListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZMouseMoveEventFilter::ZremoveListener(ZMouseFilterEventListener* listener)
{
    listeners.removeFirstMatchingValue(listener);
}

void ZMouseMoveEventFilter::ZpostMouseMove(int kind, int a, int b, int c, int d)
{
    const juce::ScopedLock sl(lock);
    eventKind = kind;
    values[0] = a;
    values[1] = b;
    values[2] = c;
    values[3] = d;
    // A waiting event is replaced, not queued: the running timer delivers the newest one.
    if (!pending)
    {
        pending = true;
        pendingSince = juce::Time::getMillisecondCounterHiRes();
        startTimer(deliveryIntervalMs);
    }
}

void ZMouseMoveEventFilter::Zreset()
{
    const juce::ScopedLock sl(lock);
    eventKind = 0;
    pending = false;
    values[0] = values[1] = values[2] = values[3] = 0;
    stopTimer();
}

void ZMouseMoveEventFilter::timerCallback()
{
    stopTimer();

    // The framework's timers may fire their first callback early; the waiting event still goes
    // out no sooner than 40 ms after the post that started the wait.
    {
        const juce::ScopedLock sl(lock);
        const double waited = juce::Time::getMillisecondCounterHiRes() - pendingSince;
        if (pending && waited < deliveryIntervalMs - 1)
        {
            startTimer(juce::jmax(1, (int)std::ceil(deliveryIntervalMs - waited)));
            return;
        }
    }

    // Everything the delivery needs is copied under the lock, so a post from another thread
    // cannot mix the kind of one event with the values of another.
    bool wasPending;
    int kind;
    int v[4];
    {
        const juce::ScopedLock sl(lock);
        wasPending = pending;
        kind = eventKind;
        std::copy(std::begin(values), std::end(values), std::begin(v));
        pending = false;
    }
    if (!wasPending)
        return;

    zcallListenersLastToFirst(listeners, [&](ZMouseFilterEventListener& l)
                              { l.ZfilteredMouseEventHandler(kind, v[0], v[1], v[2], v[3]); });
}
