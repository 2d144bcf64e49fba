// The addressing subsystem's readers of outside bytes: the PC's own device file SystemDevice.xml,
// read into the console's device identity as the start-up does, and the reader of every device
// identity element (found-device lists and what devices report), fed with XML text.
#include "addressing/devices/ZDanteDeviceID.h"
#include "addressing/devices/ZIP232DeviceID.h"
#include "addressing/devices/ZOstrelDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "addressing/devices/ZVendralDeviceID.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFuzzInput.h"

#include <cstdlib>

namespace
{
enum Reader
{
    systemDeviceFile,
    deviceElement,
    danteDeviceElement,
    ip232DeviceElement,
    quentaDeviceElement,
    ostrelDeviceElement,
    vendralDeviceElement,
    readerCount
};

void readSystemDeviceFile(const ZFuzzInput& input)
{
    // Every input starts from the defaults, so one input's device never shapes the next run.
    zselectEditionNine();
    zsetDefaultSystemSettings();
    auto& settings = zgetSystemSettings();
    settings.dataFolder = zgetFuzzDataFolder().getFullPathName();
    input.zwriteFile("SystemDevice.xml");
    settings.zloadSystemDeviceFile(std::make_unique<ZOstrelDeviceID>(), zsystemDeviceMacAddress, "10.0.0.5",
                                   {"10.0.0.5"});
    zsetDefaultSystemSettings();
}

std::unique_ptr<ZDeviceID> makeIdentity(int reader)
{
    switch (reader)
    {
    case deviceElement:
        return std::make_unique<ZDeviceID>();
    case danteDeviceElement:
        return std::make_unique<ZDanteDeviceID>();
    case ip232DeviceElement:
        return std::make_unique<ZIP232DeviceID>();
    case quentaDeviceElement:
        return std::make_unique<ZQuentaDeviceID>();
    case ostrelDeviceElement:
        return std::make_unique<ZOstrelDeviceID>();
    default:
        return std::make_unique<ZVendralDeviceID>();
    }
}

juce::String written(ZDeviceID& identity)
{
    juce::MemoryOutputStream out;
    identity.ZwriteXML(out);
    return out.toString();
}

// Reads the element (and each of its children, as a found-device list holds them) into the kind's
// record; what it writes must read back into a record that writes the same again.
void readIdentityElements(const ZFuzzInput& input)
{
    const auto root = zparseXmlBytes(input.bytes, input.length, "identity elements");
    if (root == nullptr)
        return;
    juce::Array<const juce::XmlElement*> elements{root.get()};
    for (auto* child : root->getChildIterator())
        elements.add(child);
    for (const auto* element : elements)
    {
        auto first = makeIdentity(input.reader);
        first->ZloadXML(*element);
        const juce::String text = written(*first);
        const auto reparsed = juce::parseXML(text);
        if (reparsed == nullptr)
            std::abort(); // what a record writes is always well-formed
        auto second = makeIdentity(input.reader);
        second->ZloadXML(*reparsed);
        // The record need not compare equal (a card type in an empty slot is read but never
        // written), but what it writes must survive a save and load unchanged.
        if (written(*second) != text)
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case systemDeviceFile:
        readSystemDeviceFile(input);
        break;
    case deviceElement:
    case danteDeviceElement:
    case ip232DeviceElement:
    case quentaDeviceElement:
    case ostrelDeviceElement:
    case vendralDeviceElement:
        readIdentityElements(input);
        break;
    default:
        break;
    }
    return 0;
}
