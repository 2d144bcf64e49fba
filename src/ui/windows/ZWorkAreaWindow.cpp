/*
 * Implements the work-area window: it paints its background only when paintBackground is set and
 * tells the listeners when a press comes with the left button down, ignoring every other press.
 */
#include "ui/windows/ZWorkAreaWindow.h"

#include "ui/widgets/ListenerLists.h"

ZWorkAreaWindow::ZWorkAreaWindow() = default;

ZWorkAreaWindow::~ZWorkAreaWindow()
{
    listeners.clear();
}

void ZWorkAreaWindow::ZaddListener(ZWorkAreaWindowListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZWorkAreaWindow::mouseDown(const juce::MouseEvent& e)
{
    if (!e.mods.isLeftButtonDown())
        return;
    zcallListenersLastToFirst(listeners, [](ZWorkAreaWindowListener& l) { l.ZworkAreaWindowClickedHandler(); });
}

void ZWorkAreaWindow::paint(juce::Graphics& g)
{
    if (paintBackground)
        g.fillAll(backgroundColour);
}
