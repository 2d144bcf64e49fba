/*
 * Builds a tab row from names, each tab holding an empty component owned by the tabbed component.
 * It records which tab became current and passes each change to its listeners, last added first.
 */
#include "ui/titlebars/ZTabSelectionTitleBar.h"

#include "ui/widgets/ListenerLists.h"

ZTabSelectionTitleBar::ZTabSelectionTitleBar(const juce::StringArray& tabNames, juce::Colour tabColour)
    : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtTop)
{
    for (const auto& name : tabNames)
        addTab(name, tabColour, new juce::Component(), true);
    setTabBarDepth(tabBarDepth);
}

ZTabSelectionTitleBar::~ZTabSelectionTitleBar()
{
    listeners.clear();
}

void ZTabSelectionTitleBar::ZaddListener(ZTabSelectionTitleBarListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

void ZTabSelectionTitleBar::currentTabChanged(int newCurrentTabIndex, const juce::String& newCurrentTabName)
{
    currentTab = newCurrentTabIndex;
    zcallListenersLastToFirst(listeners, [&](ZTabSelectionTitleBarListener& l)
                              { l.ZtabSelectedHandler(newCurrentTabIndex, newCurrentTabName); });
}

void ZTabSelectionTitleBar::paint(juce::Graphics& g)
{
    juce::TabbedComponent::paint(g);
    g.setColour(juce::Colour(0xFF808080));
    // Draws a one-pixel border over the tab painting.
    g.drawRect(getLocalBounds(), 1);
}
