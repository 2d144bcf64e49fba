#pragma once

#include <juce_core/juce_core.h>

// The per-user application data folder for the firm name: the user's XDG data folder
// ($XDG_DATA_HOME when it is an absolute path, otherwise ~/.local/share) + "/" + firm name, with no
// trailing separator. Nothing is created here.
juce::String zgetApplicationDataFolder(const juce::String& firmName);
