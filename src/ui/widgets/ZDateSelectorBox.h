#pragma once

#include "ui/widgets/ZStringInputTextBox.h"

// A date shown as text: any text is accepted and nothing is ever reported.
class ZDateSelectorBox : public ZStringInputTextBox
{
public:
    ZDateSelectorBox();
    ~ZDateSelectorBox() override;

    void ZcommitText(juce::TextEditor&) override {}
};
