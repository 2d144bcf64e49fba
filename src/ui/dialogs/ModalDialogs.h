#pragma once

#include "ui/dialogs/ZModalDialogResultListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Non-blocking dialogs: a dialog component is shown in a dialog window of its own and its result
// reaches, later and tagged with the caller's id, every registered result listener. All of this
// runs on the message thread.

// Opens content (not owned; it outlives the window) in a new modal dialog window and returns at
// once. When callerId is not none, the result that ends the window (0 for the close button and
// the Escape key) goes to every registered listener under that id. Content gets the keyboard focus.
void zlaunchModalDialog(juce::Component* content, const juce::String& title, bool resizable, bool escapeKeyCloses,
                        ZDialogCallerId callerId);

// The process-wide list of result listeners: no null entries and no duplicates; listeners are
// not owned and must remove themselves before they go.
void zaddModalDialogResultListener(ZModalDialogResultListener* listener);
void zremoveModalDialogResultListener(ZModalDialogResultListener* listener);

// Tells every listener of the list, the last one first. The list is read again before each call,
// so a listener may remove itself (or another) while it is being told without one being skipped
// or told twice.
void znotifyModalDialogResultListeners(const juce::Array<ZModalDialogResultListener*>& listeners,
                                       ZDialogCallerId callerId, int result);
