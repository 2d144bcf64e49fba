#pragma once

#include "support/ZTestControlDoubles.h"
#include "support/ZTestDeviceDoubles.h"

// Factory rows for the designed-device, page and editor stand-ins the project tests build, beside
// the container tests' own rows.

namespace ProjectDeviceTestIDs
{
constexpr int device = 7200101;
constexpr int dspDevice = 7200102;
constexpr int quentaDSPDevice = 7200103;
constexpr int controlDevice = 7200104;
constexpr int systemComponent = 7200105;
constexpr int controlElement = 7200106;
// The real ids of the panel pages, which the panels library registers in the program.
constexpr int webPage = 130015;
constexpr int canPage = 130024;
} // namespace ProjectDeviceTestIDs

// An editor stand-in: remembers the object it was built on.
class ZTestEditor : public ZBaseObject
{
public:
    explicit ZTestEditor(const ZObjectSource& source) : shown(source.object) {}
    ZBaseObject* shown = nullptr;
};

void zregisterProjectDeviceTestRows();

// A new stand-in of the given row, with the given component id and name.
template <typename Device> Device* zmakeTestDevice(int objectID, juce::uint16 compID, const juce::String& name = {})
{
    auto* device = dynamic_cast<Device*>(ZBaseObject::ZcreateObject(objectID, nullptr));
    device->ZsetCompID(compID);
    device->ZsetName(name);
    return device;
}
