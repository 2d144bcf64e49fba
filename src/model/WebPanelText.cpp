/*
 * Escapes text one code point at a time into a new string. Characters with a short escape get it,
 * other control characters get a \xNN escape, and everything else is copied as it is.
 */
#include "model/WebPanelText.h"

juce::String zescapeJavaScriptString(const juce::String& text)
{
    juce::String escaped;
    // Reserves room for the text plus a few escapes. Escaping only ever makes the text longer, and
    // the string grows further when it needs to.
    escaped.preallocateBytes(text.getNumBytesAsUTF8() + 8);
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const juce::juce_wchar c = p.getAndAdvance();
        switch (c)
        {
        case '\\':
            escaped << "\\\\";
            break;
        case '"':
            escaped << "\\\"";
            break;
        case '\'':
            escaped << "\\'";
            break;
        case '\n':
            escaped << "\\n";
            break;
        case '\r':
            escaped << "\\r";
            break;
        case '\t':
            escaped << "\\t";
            break;
        case '<':
            // Angle brackets become \x3C and \x3E, so a name such as "</script>" reaches the page
            // without its markup.
            escaped << "\\x3C";
            break;
        case '>':
            escaped << "\\x3E";
            break;
        // U+2028 and U+2029 act as line ends for older JavaScript engines even inside a string
        // literal, so they are escaped as well.
        case 0x2028:
            escaped << "\\u2028";
            break;
        case 0x2029:
            escaped << "\\u2029";
            break;
        default:
            // The remaining control characters and DEL become two uppercase hex digits: 0x1B gives
            // "\x1B" and 0x07 gives "\x07".
            if (c < 0x20 || c == 0x7F)
                escaped << "\\x" << juce::String::toHexString(static_cast<int>(c)).paddedLeft('0', 2).toUpperCase();
            else
                escaped << juce::String::charToString(c);
        }
    }
    return escaped;
}
