#pragma once

#include <juce_core/juce_core.h>

// The downloaded firmware and template lists name the files they describe; such a name is only
// taken when it is a plain file name inside the cache folder: no path separator of either kind
// and no "..".
inline bool zisPlainCatalogueFileName(const juce::String& name)
{
    return !name.containsAnyOf("/\\") && !name.contains("..");
}
