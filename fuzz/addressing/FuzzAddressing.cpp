// The addressing subsystem's readers of outside bytes: the PC's own device file SystemDevice.xml,
// read into the console's device identity as the start-up does.
#include "addressing/devices/ZOstrelDeviceID.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFuzzInput.h"

namespace
{
enum Reader
{
    systemDeviceFile,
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case systemDeviceFile:
        readSystemDeviceFile(input);
        break;
    default:
        break;
    }
    return 0;
}
