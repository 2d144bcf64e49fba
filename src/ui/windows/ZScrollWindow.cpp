/*
 * Implements the scroll window: it sets the 12-pixel bars at construction, fills the background
 * only when paintBackground is set, and tells the listeners after each relayout and after each
 * move of the visible area.
 */
#include "ui/windows/ZScrollWindow.h"

#include "ui/widgets/ListenerLists.h"

ZScrollWindow::ZScrollWindow() : juce::Viewport(juce::String())
{
    setScrollBarThickness(scrollBarThickness);
}

ZScrollWindow::~ZScrollWindow()
{
    listeners.clear();
}

void ZScrollWindow::ZaddListener(ZScrollWindowListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZScrollWindow::paint(juce::Graphics& g)
{
    if (paintBackground)
        g.fillAll(backgroundColour);
}

void ZScrollWindow::resized()
{
    // The viewport's own layout runs first, so listeners see the updated viewport.
    juce::Viewport::resized();
    zcallListenersLastToFirst(listeners, [this](ZScrollWindowListener& l) { l.ZscrollWindowResizedHandler(this); });
}

void ZScrollWindow::visibleAreaChanged(const juce::Rectangle<int>& area)
{
    zcallListenersLastToFirst(listeners, [&](ZScrollWindowListener& l)
                              { l.ZscrollWindowMovedHandler(this, area.getX(), area.getY()); });
}
