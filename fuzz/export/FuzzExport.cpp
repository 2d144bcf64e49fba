// The export subsystem's reader of outside bytes: a picture placed in a drawing (any format the
// framework decodes), measured and drawn as an IMAGE record with its IMAGEDEF.
#include "export/DXFImages.h"
#include "support/ZFuzzInput.h"

namespace
{
void drawPicture(const ZFuzzInput& input)
{
    const auto bytes = input.zasBlock();
    int handles = 1;
    zclearDXFImages();
    auto* entry = zregisterDXFImage("picture", handles);
    entry->data = &bytes;
    juce::MemoryOutputStream out;
    zwriteDXFImage(out, handles, 40, 40, *entry, 10, 60);
    const auto size = zgetDXFPicturePixelSize(bytes.getData(), bytes.getSize());
    if (size.x < 0 || size.y < 0)
        __builtin_trap();
    zwriteDXFImageDef(out, size.x, size.y, *entry, ".\\plan_images\\picture.png");
    zclearDXFImages();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, 1);
    if (input.zisValid())
        drawPicture(input);
    return 0;
}
