/*
 * Checks that every picture name used by the devices and the system view resolves to a built-in
 * resource that JUCE can decode as an image. It first registers the device rows and built-in
 * catalogues, so system component definitions can be found by id.
 */
#include "DevicesTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/catalogues/ZSystemComponentDefinition.h"
#include "devices/system_view/SystemPointKinds.h"
#include "foundation/resources/ZNamedResource.h"
#include "proxies/DeviceConstants.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
// A built-in picture that the framework can decode.
void expectPicture(const juce::String& resourceName)
{
    int size = 0;
    // Looks the bytes up by name, with the size filled in, and then asks JUCE to decode them as an
    // image.
    const char* data = zgetNamedResource(resourceName.toRawUTF8(), size);
    ASSERT_NE(data, nullptr) << resourceName;
    EXPECT_TRUE(juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size)).isValid()) << resourceName;
}
} // namespace

TEST(DevicePicturesTest, EveryPictureTheDevicesAndTheSystemViewNameIsBuiltIn)
{
    zregisterDevicesTestRows();
    expectPicture(zdefaultDeviceImageName());
    for (const char* name : zdanteDeviceImageNames)
        expectPicture(name);
    for (const auto* kind : {&ZSystemPointKinds::rs232, &ZSystemPointKinds::rs485, &ZSystemPointKinds::pot,
                             &ZSystemPointKinds::usb, &ZSystemPointKinds::ethernet})
        expectPicture(kind->picture);

    // Every IMAGE of the system component catalogue, under its resource name.
    int checked = 0;
    // Walks ids 70000 to 78000 and skips any id with no system component definition or no image.
    for (int id = 70000; id <= 78000; ++id)
    {
        auto* definition =
            dynamic_cast<ZSystemComponentDefinition*>(ZDefinitionLibraryManager::zgetInstance().ZgetDefinition(id));
        if (definition == nullptr || definition->ZgetImage().isEmpty())
            continue;
        const auto image = definition->ZgetImage();
        // The resource name replaces the image's last dot with an underscore, so "rack.png" is
        // looked up as "rack_png".
        expectPicture(image.upToLastOccurrenceOf(".", false, false) + "_" +
                      image.fromLastOccurrenceOf(".", false, false));
        ++checked;
    }
    // Needing more than ten pictures guards against an id range that quietly matches almost
    // nothing.
    EXPECT_GT(checked, 10);
}
