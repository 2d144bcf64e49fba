/*
 * Writes a string's UTF-8 bytes to a stream in a single write.
 */
#include "foundation/ZStreamWriting.h"

bool zwriteStringToStream(const juce::String& text, juce::OutputStream& out)
{
    const char* bytes = text.toRawUTF8();
    return out.write(bytes, text.getNumBytesAsUTF8());
}
