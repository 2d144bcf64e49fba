/*
 * Shared helpers of the device tests. They register the factory rows and catalogues once, read
 * golden files and compare text with them (optionally rewriting them), and save or load single
 * elements through the object factory. The registration functions use a function-local static set
 * by a lambda, so their work runs once per process however many tests call them. zloadOwnElement
 * and zregisterQuentaTestDevices call zregisterDevicesTestRows themselves, so callers need no
 * order.
 */
#include "DevicesTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "devices/DevicesObjectFactoryRows.h"

void zregisterDevicesTestRows()
{
    // The static is set only on the first call; later calls skip the lambda.
    static const bool registered = []
    {
        zregisterModelTestRows();
        zregisterDevicesObjectFactoryRows();
        // The model's test rows and this library's rows are registered before the catalogues are
        // loaded.
        ZDefinitionLibraryManager::zgetInstance().zloadBuiltInCatalogues();
        return true;
    }();
    juce::ignoreUnused(registered);
}

juce::String zreadDevicesGolden(const juce::String& name)
{
    const auto file = juce::File(ZDEVICES_GOLDEN_DIR).getChildFile(name);
    EXPECT_TRUE(file.existsAsFile()) << file.getFullPathName();
    return file.loadFileAsString();
}

void zexpectMatchesDevicesGolden(const juce::String& name, const juce::String& text)
{
    const auto file = juce::File(ZDEVICES_GOLDEN_DIR).getChildFile(name);
    // With ZDEVICES_WRITE_GOLDEN set to "1", the file is overwritten first, so the comparison
    // passes and the run records new golden content.
    if (juce::SystemStats::getEnvironmentVariable("ZDEVICES_WRITE_GOLDEN", {}) == "1")
        file.replaceWithText(text, false, false, nullptr);
    EXPECT_EQ(zreadDevicesGolden(name).toStdString(), text.toStdString()) << name;
}

juce::String zsaveOwnElement(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    EXPECT_TRUE(object.ZsaveXML(stream, false, nullptr, nullptr));
    return stream.toUTF8();
}

std::unique_ptr<ZBaseObject> zloadOwnElement(const juce::String& text, ZBaseObject* parent)
{
    zregisterDevicesTestRows();
    auto element = juce::parseXML(text);
    if (element == nullptr)
    {
        ADD_FAILURE() << "not XML: " << text;
        return nullptr;
    }
    // The factory picks the class from the element's object id; an unknown id or a failed load
    // returns null, with no failure added here.
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(ZgetXMLObjectID(*element), parent));
    if (object == nullptr || !object->ZloadXML(*element))
        return nullptr;
    return object;
}

void zregisterQuentaTestDevices()
{
    static const bool registered = []
    {
        zregisterDevicesTestRows();
        // Ids 700800 to 700802 are built as TestQuentaDevice, with no view object.
        zaddObjectFactoryRow({{700800, 700802}},
                             {"TestQuentaDevice", zcreateObjectWithoutSource<TestQuentaDevice>, zNoObjectID});
        zaddObjectFactoryRow({{TestXmlPointDevice::objectID, TestXmlPointDevice::objectID}},
                             {"TestXmlPointDevice", zcreateObjectWithoutSource<TestXmlPointDevice>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
