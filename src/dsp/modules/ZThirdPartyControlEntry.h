#pragma once

#include "addressing/parameters/ZDSPModuleParamAddress.h"

// One named third-party control of a module: the parameter's address inside the module and the
// name, unique within the device, under which outside equipment reaches it.
class ZThirdPartyControlEntry
{
public:
    ZThirdPartyControlEntry() = default;
    // The four address bytes from the key, most significant first.
    ZThirdPartyControlEntry(juce::uint32 key, const juce::String& controlName);

    // The packed address (cached once computed).
    juce::int32 ZgetPackedKey() { return address.ZgetPackedAddress(); }
    const juce::String& ZgetName() const { return name; }
    void ZsetName(const juce::String& newName) { name = newName; }
    ZDSPModuleParamAddress& ZgetAddress() { return address; }
    const ZDSPModuleParamAddress& ZgetAddress() const { return address; }

private:
    ZDSPModuleParamAddress address;
    juce::String name;
};
