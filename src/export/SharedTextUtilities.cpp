/*
 * Flattens text onto one line by turning line feeds into blanks.
 */
#include "export/SharedTextUtilities.h"

juce::String zreplaceNewlines(const juce::String& text)
{
    return text.replace("\n", " ");
}
