#pragma once

#include "ui/widgets/ZStringInputTextBox.h"

// A time shown as text: any text is accepted and nothing is ever reported.
class ZTimeSelectorBox : public ZStringInputTextBox
{
public:
    ZTimeSelectorBox();
    ~ZTimeSelectorBox() override;

    void ZcommitText(juce::TextEditor&) override {}
};
