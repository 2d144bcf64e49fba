/*
 * Switches the inherited editor to word-wrapped multi-line text in which Return inserts a line
 * break.
 */
#include "ui/widgets/ZMultilineInputTextBox.h"

ZMultilineInputTextBox::ZMultilineInputTextBox()
{
    editor.setMultiLine(true, true);
    editor.setReturnKeyStartsNewLine(true);
}

ZMultilineInputTextBox::~ZMultilineInputTextBox() = default;
