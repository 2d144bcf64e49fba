#include "devices/system_view/SystemViewDrawing.h"

bool zwriteSystemViewPicture(juce::OutputStream& stream, int& handles, const juce::String& pictureName, int x, int y,
                             int width)
{
    juce::ignoreUnused(stream, handles, pictureName, x, y, width);
    return true;
}
