#include "devices/system_view/SystemViewDrawing.h"

#include "export/DXFImages.h"

namespace
{
// Catalogue entries name their pictures as files ("sys_speaker.png"); built-in resources drop the
// last dot ("sys_speaker_png").
juce::String resourceNameOf(const juce::String& pictureName)
{
    const int dot = pictureName.lastIndexOfChar('.');
    return dot < 0 ? pictureName : pictureName.substring(0, dot) + "_" + pictureName.substring(dot + 1);
}
} // namespace

bool zwriteSystemViewPicture(juce::OutputStream& stream, int& handles, const juce::String& pictureName, int x, int y,
                             int width)
{
    // Nothing to show: the rest of the drawing stands without it.
    if (pictureName.isEmpty())
        return true;
    auto* entry = zregisterDXFImage(resourceNameOf(pictureName), handles);
    return entry != nullptr && zwriteDXFImage(stream, handles, width, width, *entry, x, y);
}
