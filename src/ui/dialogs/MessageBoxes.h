#pragma once

#include <juce_core/juce_core.h>

// Blocking questions with button answers, asked through the prompt service, with titles and
// buttons from the label table in the current language. Each waits for the answer (the message
// loop keeps running meanwhile) and is centred on the screen. Message thread only.

// "Yes", "No", "Cancel": 1 for Yes, 2 for No, 0 for Cancel or when the box is dismissed.
int zshowYesNoCancelBox(const juce::String& message);
// True only for the first button ("Yes" or "Ok"); false for the other one or when dismissed.
bool zshowYesCancelBox(const juce::String& message);
bool zshowYesNoBox(const juce::String& message);
bool zshowOkCancelBox(const juce::String& message);
bool zshowWarningOkCancelBox(const juce::String& message);
// An "Ok" box with the information icon.
void zshowInformationBox(const juce::String& message);

// Asks for one line of text, starting from text. True with the entered text in text when the
// user confirms; false with text unchanged otherwise. A password field shows bullets only.
bool zshowUserInputBox(const juce::String& title, const juce::String& message, juce::String& text, bool isPassword);
