#pragma once

#include <juce_core/juce_core.h>

// Told which tab of a tab-selection title bar became the current one.
class ZTabSelectionTitleBarListener
{
public:
    virtual ~ZTabSelectionTitleBarListener() {}

    virtual void ZtabSelectedHandler(int tabIndex, const juce::String& tabName) = 0;
};
