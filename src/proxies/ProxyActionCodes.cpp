/*
 * Builds the 42 one-letter action codes once, lowercase first and then uppercase up to P, and
 * hands them out by index; any other index gets one shared empty text.
 */
#include "proxies/ProxyActionCodes.h"

const juce::String& zgetProxyActionCode(int index)
{
    static const juce::StringArray codes = []
    {
        juce::StringArray made;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            made.add(juce::String::charToString(letter));
        for (char letter = 'A'; letter <= 'P'; ++letter)
            made.add(juce::String::charToString(letter));
        return made;
    }();
    static const juce::String none;
    return index >= 0 && index < codes.size() ? codes.getReference(index) : none;
}
