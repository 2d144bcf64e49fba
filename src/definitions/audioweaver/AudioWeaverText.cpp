/*
 * Turns Audio Weaver catalogue text into values: a reader that folds every hex digit it meets into
 * 32 bits, and an unquoter for control lists.
 */
#include "definitions/audioweaver/AudioWeaverText.h"

juce::uint32 zreadAudioWeaverHex(const juce::String& text)
{
    juce::uint32 value = 0;
    for (auto character = text.getCharPointer(); !character.isEmpty();)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(character.getAndAdvance());
        if (digit >= 0)
            value = (value << 4) | static_cast<juce::uint32>(digit);
    }
    return value;
}

juce::String zunquoteControlListText(const juce::String& text)
{
    // A lone quote character, or a text not wrapped at both ends, comes back as it is.
    if (text.length() < 2 || !text.startsWithChar('"') || !text.endsWithChar('"'))
        return text;
    return text.substring(1, text.length() - 1).replace("\\\"", "\"");
}
