#pragma once

#include "ui/titlebars/ZTabSelectionTitleBarListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A row of named tabs along the top of a multi-page panel; the tabs hold no content, the panel
// switches its pages when told which tab was chosen.
class ZTabSelectionTitleBar : public juce::TabbedComponent
{
public:
    static constexpr int tabBarDepth = 25;

    ZTabSelectionTitleBar(const juce::StringArray& tabNames, juce::Colour tabColour);
    ~ZTabSelectionTitleBar() override;

    void ZaddListener(ZTabSelectionTitleBarListener* listener);
    void ZremoveListener(ZTabSelectionTitleBarListener* listener) { listeners.removeFirstMatchingValue(listener); }
    int zgetCurrentTab() const { return currentTab; }

    void currentTabChanged(int newCurrentTabIndex, const juce::String& newCurrentTabName) override;
    void paint(juce::Graphics& g) override;

private:
    int currentTab = -1;
    juce::Array<ZTabSelectionTitleBarListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZTabSelectionTitleBar)
};
