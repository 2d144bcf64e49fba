/*
 * Builds the action-code table once, on first use, and hands out codes by index. An index outside
 * the table gets a shared empty text.
 */
#include "definitions/core/DefinitionConstants.h"

#include <array>

namespace
{
std::array<juce::String, zaction::codeCount> makeActionCodes()
{
    std::array<juce::String, zaction::codeCount> codes;
    for (int n = 0; n < 26; ++n)
        codes[static_cast<size_t>(n)] = juce::String::charToString(static_cast<juce::juce_wchar>('a' + n));
    // Index 30 gives 'A' + 30 - 26, that is "E"; the last, 41, gives "P".
    for (int n = 26; n < zaction::codeCount; ++n)
        codes[static_cast<size_t>(n)] = juce::String::charToString(static_cast<juce::juce_wchar>('A' + n - 26));
    return codes;
}
} // namespace

const juce::String& zaction::zgetCode(int index)
{
    static const auto codes = makeActionCodes();
    static const juce::String none;
    return index >= 0 && index < codeCount ? codes[static_cast<size_t>(index)] : none;
}
