#pragma once

#include <functional>

// The foundation cannot see the localised text tables, which are built after it; they (or the
// application) register here to follow the settings' interface language. The handler receives a
// language index 0 to 6 and is called on the thread that applies the language.
using ZLanguageChangedHandler = std::function<void(int languageIndex)>;

// Registers the handler, replacing an earlier one; an empty handler removes it. Registering does not
// call it: the registrant applies the current language itself if it needs to.
void zsetLanguageChangedHandler(ZLanguageChangedHandler handler);

// Sets the current language of the three text tables (labels, messages, tooltips) through the
// registered handler; without a handler nothing happens.
void zapplyLanguageToTextTables(int languageIndex);
