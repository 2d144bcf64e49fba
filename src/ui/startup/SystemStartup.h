#pragma once

#include <juce_core/juce_core.h>

// The start-up step the main component runs once, before any view exists: names the
// application, makes the per-user data folder and its working sub-folders, loads the settings,
// makes the main and touch-panel look-and-feels, applies the settings' language to the text
// tables and the language's saved font, and loads the firmware and design-template catalogues.
// It lives with the widgets because it makes their look-and-feels. Message thread only.
//
// True when the data folder did not exist before (the user's first run).
bool zinitialiseSystem(const char* firmName, const char* consoleName);
