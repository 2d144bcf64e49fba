#pragma once

#include <juce_core/juce_core.h>

// The user-visible texts of the program, looked up by text id in the current language of each
// table: labels (menus, titles, captions), messages (prompts, warnings, errors) and tooltips
// (tooltips and device status texts). An empty translation gives the English text; an id past
// the end of a table gives that table's "unknown" text. The returned reference stays valid until
// the process ends; the lookups never allocate, lock or fail and may be called from any thread.
const juce::String& zgetLabelText(int textId);
const juce::String& zgetMessageText(int textId);
const juce::String& zgetTooltipText(int textId);

// Language indexes: 0 English, 1 Simplified Chinese, 2 Traditional Chinese, 3 German, 4 Italian,
// 5 French, 6 Spanish. Texts already fetched keep their language. An index outside 0..6 reads
// as English.
void zsetLabelLanguage(int languageIndex);
void zsetMessageLanguage(int languageIndex);
void zsetTooltipLanguage(int languageIndex);
