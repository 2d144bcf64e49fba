#pragma once

#include "ModelTestSupport.h"

#include <juce_core/juce_core.h>

// Shared helpers of the designed-device tests: the factory rows of this library beside the model's
// test rows and the built-in catalogues, and golden files (ZDEVICES_WRITE_GOLDEN=1 rewrites them).

void zregisterDevicesTestRows();

// Compares text with the golden file of that name under tests/devices/golden.
void zexpectMatchesDevicesGolden(const juce::String& name, const juce::String& text);
juce::String zreadDevicesGolden(const juce::String& name);

// Saves an object's element as the container writes it (its own ZsaveXML, no wrapper).
juce::String zsaveOwnElement(ZBaseObject& object);
// Reads the first element of the text through the factory, under the parent.
std::unique_ptr<ZBaseObject> zloadOwnElement(const juce::String& text, ZBaseObject* parent = nullptr);
// The same, kept only when it is of that class.
template <typename T> std::unique_ptr<T> zloadOwnElementAs(const juce::String& text)
{
    auto object = zloadOwnElement(text);
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed != nullptr)
        object.release();
    return std::unique_ptr<T>(typed);
}

#include "devices/ZQuentaBaseDevice.h"

// A main-family device as the later device classes will build on the base.
class TestQuentaDevice : public ZQuentaBaseDevice
{
public:
    void zsetDefinition(ZObjectDefinition* newDefinition) { definition = newDefinition; }
};

// A main-family device whose points are the ones its element holds (no catalogue entry).
class TestXmlPointDevice : public ZQuentaBaseDevice
{
public:
    static constexpr int objectID = 7100050;
    bool ZreConstructIOPointsFromDefinition() override { return true; }
};

// Rows for the main-family catalogue entries used by the tests, built as TestQuentaDevice, and for
// TestXmlPointDevice.
void zregisterQuentaTestDevices();
