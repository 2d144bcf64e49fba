/*
 * Keeps a bool behind a toggle button whose text follows the state. Pushes from the owner send no
 * notification, so only a user's click reports, and only when the new state differs from the held
 * value.
 */
#include "ui/widgets/ZBooleanCheckBox.h"

ZBooleanCheckBox::ZBooleanCheckBox()
{
    toggleButton.addListener(this);
}

ZBooleanCheckBox::~ZBooleanCheckBox()
{
    toggleButton.removeListener(this);
}

void ZBooleanCheckBox::ZsetEnabled(bool shouldBeEnabled)
{
    toggleButton.setEnabled(shouldBeEnabled);
}

void ZBooleanCheckBox::ZshowMixedValue()
{
    // Only the text changes; the toggle state and the value stay, so the next click flips the
    // state and reports it.
    toggleButton.setButtonText(mixedValueMark);
}

void ZBooleanCheckBox::ZsetValue(bool newValue)
{
    // While mixed this still sets the state and its text; only ZshowMixedValue shows the mark.
    if (newValue != value || zisMixed())
    {
        value = newValue;
        toggleButton.setToggleState(newValue, juce::dontSendNotification);
        toggleButton.setButtonText(newValue ? onText : offText);
    }
}

void ZBooleanCheckBox::buttonClicked(juce::Button* button)
{
    if (button == &toggleButton)
        ZtoggleChanged(*button);
}

void ZBooleanCheckBox::ZtoggleChanged(juce::Button& button)
{
    const bool state = button.getToggleState();
    if (state != value)
    {
        value = state;
        toggleButton.setButtonText(state ? onText : offText);
        ZnotifyListeners(juce::var(state));
    }
}
