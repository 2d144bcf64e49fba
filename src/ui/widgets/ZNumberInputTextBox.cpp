/*
 * Parses and checks the text of number boxes, and writes a last value back into the editor.
 */
#include "ui/widgets/ZNumberInputTextBox.h"

#include <cstdlib>

ZNumberInputTextBox::ZNumberInputTextBox() = default;
ZNumberInputTextBox::~ZNumberInputTextBox() = default;

juce::int64 ZNumberInputTextBox::zparseInteger(const juce::String& text)
{
    return (juce::int64)std::strtoll(text.toRawUTF8(), nullptr, 10);
}

bool ZNumberInputTextBox::ZisValidText(const juce::String& text)
{
    if (!text.containsOnly("+-0123456789"))
        return false;
    // A sign is allowed only as the first character: "-5" passes, but "5-" and "--5" fail.
    if (text.length() > 1 && text.substring(1).containsAnyOf("+-"))
        return false;
    const juce::int64 number = zparseInteger(text);
    // An empty text or a lone sign parses as 0, so it passes whenever 0 is in range.
    return minimum <= number && number <= maximum;
}

void ZNumberInputTextBox::zrestoreLastValue(const juce::String& lastValueText)
{
    // The change message is sent, so the editor's listeners hear the restored text.
    editor.setText(lastValueText, true);
}
