#pragma once

#include "ui/widgets/ZStringInputTextBox.h"

// A free-text property of several lines: Return breaks the line, only focus loss commits.
class ZMultilineInputTextBox : public ZStringInputTextBox
{
public:
    ZMultilineInputTextBox();
    ~ZMultilineInputTextBox() override;
};
