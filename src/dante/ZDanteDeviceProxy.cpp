/*
 * Gives the proxy its image name, its network-audio channel counts and typed access to its
 * identity.
 */
#include "dante/ZDanteDeviceProxy.h"

#include "addressing/devices/ZDanteDeviceID.h"

ZDanteDeviceProxy::ZDanteDeviceProxy(const ZObjectSource& source) : ZDeviceProxy(source) {}

juce::String ZDanteDeviceProxy::ZgetDeviceImageName()
{
    return "device_dante_png";
}

int ZDanteDeviceProxy::ZgetIOCount(int kind, int column)
{
    auto* id = ZgetDanteDeviceID();
    // No device id, or a kind other than 2, gives 0, as does any column but 0 or 1.
    if (id == nullptr || kind != 2)
        return 0;
    if (column == 0)
        return id->ZgetNumInputs();
    return column == 1 ? id->ZgetNumOutputs() : 0;
}

ZDanteDeviceID* ZDanteDeviceProxy::ZgetDanteDeviceID() const
{
    return dynamic_cast<ZDanteDeviceID*>(deviceID.get());
}
