#pragma once

#include "network_view/devices/ZPhysicalDanteDeviceStatusListener.h"
#include "network_view/devices/ZPhysicalDeviceStatusListener.h"
#include "project/ZBaseContainer.h"
#include "project/ZDesignedDeviceServices.h"

class ZPhysicalDevice;
class ZProjectScheduleContainer;
class ZProjectThirdPartyControlContainer;
class ZProjectWebServerContainer;
class ZVendralWebServerContainer;

// What the generic compile of a device without a DSP schematic reports.
struct ZGenericCompileOutputs
{
    bool mapped = false;
    int error = 0;
    int loadStatus = 0;
    bool online = false;
    juce::String deviceName;
};

// The part every designed device shares: a container of its schematic and panels, the link to one
// found device (by physical id, or by control IP address for devices controlled by address), and the
// questions and steps through which the project treats all devices alike, each answered here with
// a neutral default for the device families to replace. Message thread.
class ZBaseDevice : public ZBaseContainer,
                    public ZPhysicalDeviceStatusListener,
                    public ZPhysicalDanteDeviceStatusListener,
                    public ZDesignedDeviceServices
{
public:
    // The control-IP id carries this in its high 32 bits.
    static constexpr juce::uint64 controlIPIDMark = 0x0F000000ull << 32;
    static constexpr int genericNetworkViewObjectID = 410000;

    // With a found device, the device is mapped to it at once (id from its proxy's identity).
    explicit ZBaseDevice(ZPhysicalDevice* foundDevice = nullptr);
    // Unmaps, then lets the container go.
    ~ZBaseDevice() override;

    // Device operations, with their neutral answers.
    virtual juce::uint16 ZgetDeviceCompID() { return 0; }
    virtual juce::String ZgetModelName();
    virtual juce::String ZgetPhysicalModelName() { return {}; }
    virtual bool ZisFixedArchitecture() { return true; }
    virtual bool ZisFixedModules() { return false; }
    bool ZisMappedDeviceOnline() override;
    virtual bool ZcheckControlIPInUse(const juce::String& ipText, juce::String& message) { return false; }
    virtual int ZgetNetworkViewGUIObjectID() { return genericNetworkViewObjectID; }
    virtual bool ZmapToPhysicalDevice(juce::uint64 physicalID);
    virtual bool ZunmapPhysicalDevice();
    virtual bool ZsetMappedControlIP(const juce::String& ipText);
    virtual bool ZclearMappedControlIP();
    virtual bool ZisDSPDevice() { return false; }
    virtual bool ZcanExportDesign() { return false; }
    virtual bool ZcanImportDesign() { return false; }
    virtual bool ZisMappable() { return false; }
    virtual bool ZisMappedByControlIP() { return false; }
    // Built on first request by the device kinds that have one; owned by the device.
    virtual ZBaseObject* ZgetDeviceControlList() { return deviceControlList.get(); }
    virtual void ZupdateDanteIONamesFromPhysicalDevice(int& receiveCount, int& transmitCount) {}
    virtual juce::String ZgetManufacturerName();
    virtual juce::String ZgetDeviceImageName();
    virtual int ZgetDSPDeviceType() { return 0; }
    virtual int ZgetIOPointCount(int signalKind, int column);
    virtual juce::uint16 ZgetMaxHWChannel() { return 0; }
    virtual juce::uint16 ZgetHWModuleID() { return 0; }
    virtual juce::uint16 ZgetMaxCPUChannel() { return 0; }
    virtual juce::uint16 ZgetCPUModuleID() { return 0; }
    virtual juce::uint16 ZgetMaxSYSChannel() { return 0; }
    virtual juce::uint16 ZgetSYSModuleID() { return 0; }
    virtual bool ZgenericCompileDevice(ZGenericCompileOutputs& outputs) { return true; }
    virtual bool ZvalidateBeforeSave(int& status, juce::String& message) { return true; }
    virtual bool ZmuteDanteTransmitChannels(int& status, juce::String& message) { return true; }
    virtual bool ZgenericPushProjectToPhysicalDevice() { return true; }
    virtual bool ZunmuteDanteTransmitChannels(int& status, juce::String& message) { return true; }
    virtual bool ZgoOnline(int& status, juce::String& message) { return true; }

    // The project's view of every device.
    ZDesignedDeviceKind ZgetDesignedDeviceKind() const override { return ZDesignedDeviceKind::other; }
    bool ZhasDSP() const override;
    juce::int64 ZgetMappedDeviceID() const override { return static_cast<juce::int64>(mappedDeviceID); }
    juce::int64 ZgetConfiguredDeviceID() const override { return static_cast<juce::int64>(controlIPID); }
    bool ZhasConfigIPAddress() const override { return mappedControlIP.isNotEmpty(); }
    bool ZisConfigIPAddressUsed(const juce::String& ipAddress, juce::String& message) override;
    bool ZisDesignLoadable() const override { return false; }
    int ZgetDSPType() const override;
    ZControlProtocol* ZgetControlProtocol() override { return nullptr; }
    int ZgetMaxAudioIO() const override { return 0; }
    int ZgetMaxNetworkIO() const override { return 0; }
    int ZgetMaxLogicIO() const override { return 0; }
    int ZgetMaxControlIO() const override { return 0; }
    int ZgetMaxTriggerIO() const override { return 0; }
    int ZgetMaxReservedIO() const override { return 0; }
    juce::String ZgetProcessorName() const override { return {}; }
    void ZprepareSave(const ZDesignedDeviceMaps& maps) override {}
    bool ZvalidateForSave(int& severity, juce::String& message) override;
    bool ZcompileForLoad(const ZDesignedDeviceMaps& maps, ZDeviceLoadResult& result, juce::String& message,
                         int& severity) override;
    bool ZexportGenericProtocolXML(void* context, bool fullLoad, juce::uint8 option, juce::String& message) override;
    bool ZunmuteDanteTransmitChannels(int a, int b) override;
    bool ZrefreshFromOnlineDevice(int a, int b) override { return true; }

    // The found device is going away: forget it.
    void ZphysicalDeviceDeleted(ZPhysicalDevice* device) override;

    bool ZisMapped() const { return mappedDeviceID != 0 && mappedDevice != nullptr; }
    bool ZisMappedDeviceDanteCapable() const;
    juce::String ZgetMappedDeviceName() const;
    const juce::String& ZgetMappedControlIP() const { return mappedControlIP; }
    bool ZhasMappedControlIP() const { return mappedControlIP.isNotEmpty(); }
    juce::uint64 ZgetMappedPhysicalID() const { return mappedDeviceID; }
    juce::uint64 ZgetControlIPID() const { return controlIPID; }
    // The physical id of the mapped device's proxy; 0 when nothing is mapped or it has no proxy.
    juce::uint64 ZgetMappedProxyPhysicalID() const;
    ZPhysicalDevice* ZgetMappedPhysicalDevice() const { return mappedDevice; }
    bool ZgetCachedOnlineState();

    ZProjectThirdPartyControlContainer* ZfindThirdPartyControlContainer() const;
    ZProjectScheduleContainer* ZfindScheduleContainer() const;
    ZProjectWebServerContainer* ZfindWebServerContainer() const;
    ZVendralWebServerContainer* ZfindVendralWebServerContainer() const;

    // Dante pass-throughs to the mapped found device; defaults when nothing is mapped. Interface
    // numbers are 0 and 1; any other is logged and answered with the default.
    bool ZgetDanteInterfaceOnline(int interfaceNumber);
    int ZgetDanteInterfaceSpeed(int interfaceNumber);
    juce::String ZgetDanteDeviceIp(int interfaceNumber);
    juce::String ZgetDanteDeviceSubnetMask(int interfaceNumber);
    juce::String ZgetDanteDeviceGateway(int interfaceNumber);
    bool ZgetDanteDeviceDHCP(int interfaceNumber);
    juce::String ZgetDanteDeviceMac(int interfaceNumber);
    juce::String ZgetDanteDeviceName();
    int ZgetDanteReceiveChannelCount();
    int ZgetDanteTransmitChannelCount();
    juce::String ZgetDanteTransmitChannelName(int channel);
    juce::String ZgetDanteTransmitChannelLabel(int channel);
    juce::String ZgetDanteReceiveChannelName(int channel);
    juce::String ZgetDanteReceiveConnectionName(int channel);
    bool ZgetDanteTransmitChannelMuteState(int channel);
    juce::int64 ZgetDanteSampleRate();
    // Dante commands: nothing unless the mapped device is Dante-capable.
    void ZconfigConnectDanteReceiveChannel(int channel, const juce::String& transmittingDevice,
                                           const juce::String& transmitChannel);
    void ZconfigClearDanteReceiveChannel(int channel);
    void ZconfigSetDanteReceiveChannelName(int channel, const juce::String& name);
    void ZconfigSetDanteTransmitChannelLabel(int channel, const juce::String& label);
    void ZconfigSetDanteReceiveChannelMute(int channel, bool muted);
    void ZconfigSetDanteTransmitChannelMute(int channel, bool muted);
    void ZconfigDanteUnicastPerformance(juce::int64 latency, juce::int64 framesPerPacket);
    void ZconfigDanteSamplingRate(juce::int64 rate);
    void ZconfigDanteEncodingFormat(juce::int64 encoding);
    void ZconfigDanteDeviceName(const juce::String& newName);

protected:
    // Sets only the mapped id, as a file read does; the found device is looked up later.
    void zsetMappedDeviceIDFromFile(juce::uint64 id) { mappedDeviceID = id; }
    // Registers the listener parts with a found device (each once; the Dante lists only when it is
    // Dante-capable).
    void zattachTo(ZPhysicalDevice* device);
    // The mapped found device when it is Dante-capable, else null.
    ZPhysicalDevice* zdanteDevice() const;

    std::unique_ptr<ZBaseObject> deviceControlList;

private:
    // The found device when the interface number is 0 or 1; else logs the operation's line.
    ZPhysicalDevice* zinterfaceDevice(const char* operation, int interfaceNumber) const;
    template <typename T> T* zfindChildOfKind() const;

    juce::uint64 mappedDeviceID = 0;
    ZPhysicalDevice* mappedDevice = nullptr;
    juce::String mappedControlIP;
    juce::uint64 controlIPID = 0;
    bool lastOnlineState = false;
};
