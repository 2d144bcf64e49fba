#pragma once

#include "model/ZNamedComponent.h"

class ZDanteDeviceID;
class ZDanteDeviceProxy;
class ZDeviceID;
class ZDeviceProxy;
class ZPhysicalDanteDeviceStatusListener;
class ZPhysicalDeviceStatusListener;

// One unit found on the network (or remembered). It never talks to the unit: it holds the unit's
// proxy and, for a unit with a Dante interface inside, that interface's Dante proxy; it mirrors the
// proxy's online flag and status, answers the unit's identity, image and Dante questions, hands
// Dante commands to the Dante proxy, and turns the proxies' action messages into listener calls.
// Proxies and listeners are only referred to. Message thread: the listener lists carry no lock.
class ZPhysicalDevice : public ZNamedComponent
{
public:
    // The source's object is the unit's proxy (may be null).
    explicit ZPhysicalDevice(const ZObjectSource& source);
    // Tells every status listener (last registered first), then lets go of both proxies.
    ~ZPhysicalDevice() override;

    void ZobjectInitialize() override;
    // Found devices are never copied: logs the refusal and copies nothing.
    void ZobjectClone(ZBaseObject* target, int option) override;
    void actionListenerCallback(const juce::String& message) override;

    virtual int ZgetNetworkViewGUIObjectID();
    virtual juce::String ZgetManufacturerName();
    virtual juce::String ZgetDeviceImageName();
    virtual juce::String ZgetSerialNumber();
    virtual juce::String ZgetFirmwareVersion();
    virtual juce::String ZgetFirmwareVersionDetail();

    // Dante state, from the Dante proxy at hand; defaults without one. Interface numbers are 0 and
    // 1; any other is refused with a logged line and the default.
    virtual juce::String ZgetDanteDeviceName();
    virtual juce::String ZgetDanteVendorName();
    virtual juce::String ZgetDanteProductType();
    virtual juce::String ZgetDanteProductVersion();
    virtual juce::String ZgetDanteModelName();
    virtual juce::String ZgetDanteSoftwareVersion();
    virtual juce::String ZgetDanteFirmwareVersion();
    virtual juce::int64 ZgetDanteSampleRate();
    virtual const juce::Array<juce::int64>& ZgetDanteAvailableSampleRates();
    virtual juce::int64 ZgetDanteEncoding();
    virtual const juce::Array<juce::int64>& ZgetDanteAvailableEncodings();
    virtual juce::int64 ZgetDanteDeviceValueA();
    virtual juce::int64 ZgetDanteDeviceValueB();
    virtual juce::int64 ZgetDanteDeviceValueC();
    virtual int ZgetDanteCapabilityMask();
    virtual int ZgetDanteDeviceClockState(int interfaceNumber);
    virtual int ZgetDanteClockServoState();
    virtual juce::String ZgetDanteDeviceClockStateName(int interfaceNumber);
    virtual juce::String ZgetDanteClockServoStateName();
    virtual bool ZgetDanteClockPreferredMaster();
    virtual int ZgetDanteClockValueA();
    virtual int ZgetDanteClockValueB();
    virtual juce::int16 ZgetDanteClockValueC();
    virtual int ZgetDanteInterfaceCount();
    virtual bool ZgetDanteInterfaceOnline(int interfaceNumber);
    virtual juce::String ZgetDanteDeviceIp(int interfaceNumber);
    virtual juce::String ZgetDanteDeviceSubnetMask(int interfaceNumber);
    virtual juce::String ZgetDanteDeviceGateway(int interfaceNumber);
    virtual juce::String ZgetDanteDeviceDNS(int interfaceNumber);
    virtual bool ZgetDanteDeviceDHCP(int interfaceNumber);
    virtual juce::String ZgetDanteDeviceMac(int interfaceNumber);
    virtual int ZgetDanteInterfaceSpeed(int interfaceNumber);
    virtual int ZgetDanteInterfaceTxUtil(int interfaceNumber);
    virtual int ZgetDanteInterfaceTxError(int interfaceNumber);
    virtual int ZgetDanteInterfaceRxUtil(int interfaceNumber);
    virtual int ZgetDanteInterfaceRxError(int interfaceNumber);
    virtual int ZgetDanteInterfaceFlags(int interfaceNumber);
    virtual int ZgetDanteReceiveChannelCount();
    virtual int ZgetDanteTransmitChannelCount();
    virtual juce::String ZgetDanteTransmitChannelName(int channel);
    virtual juce::String ZgetDanteTransmitChannelLabel(int channel);
    virtual bool ZgetDanteTransmitChannelMuteState(int channel);
    virtual bool ZgetDanteTransmitChannelEnableState(int channel);
    virtual int ZgetDanteTransmitChannelSamplingRate(int channel);
    virtual juce::String ZgetDanteReceiveChannelName(int channel);
    virtual juce::String ZgetDanteReceiveConnectionName(int channel);
    virtual bool ZgetDanteReceiveChannelMuteState(int channel);
    virtual int ZgetDanteReceiveChannelSamplingRate(int channel);

    // How many I/O points of a signal kind the unit has in one column; 0 without a proxy.
    virtual int ZgetIOCount(int kind, int column);

    // Dante commands, handed to the Dante proxy at hand; nothing without one.
    virtual void ZsetDanteNetworkEditFlag(bool editing);
    virtual void ZcleanupAndDisconnectDevice();
    virtual void ZsendDeviceSoftReset();
    virtual void ZsendDeviceIdentify();
    virtual void ZsendDeviceIfstatQuery();
    virtual void ZsendDeviceIfstatClearError();
    virtual void ZconfigDeviceClockingPerferredMaster(bool preferred);
    virtual void ZconfigDeviceClockingSlaveOnly(bool slaveOnly);
    virtual void ZconfigDeviceSamplingRate(juce::int64 rate);
    virtual void ZconfigDeviceEncodingFormat(juce::int64 encoding);
    virtual void ZconfigDeviceInterfaceDynamic(int interfaceNumber);
    virtual void ZconfigDeviceInterfaceStatic(int interfaceNumber, juce::uint32 address, juce::uint32 mask,
                                              juce::uint32 gateway, juce::uint32 dns);
    virtual void ZconfigDeviceUnicastPerformance(juce::int64 latency, juce::int64 framesPerPacket);
    virtual void ZconfigConnectDeviceReceiveChannel(int channel, const juce::String& transmittingDevice,
                                                    const juce::String& transmitChannel);
    virtual void ZconfigClearDeviceReceiveChannel(int channel);
    virtual void ZconfigSetDeviceReceiveChannelName(int channel, const juce::String& name);
    virtual void ZconfigSetDeviceTransmitChannelLabel(int channel, const juce::String& label);
    virtual void ZconfigSetDeviceReceiveChannelMute(int channel, bool muted);
    virtual void ZconfigSetDeviceTransmitChannelMute(int channel, bool muted);
    virtual void ZconfigSetDeviceTransmitChannelEnable(int channel, bool enabled);
    virtual void ZconfigSetDeviceName(const juce::String& newName);

    // Listener lists: a listener is added once; null is ignored; removal takes the first entry.
    void ZaddPhysicalDeviceStatusListener(ZPhysicalDeviceStatusListener* listener);
    void ZremovePhysicalDeviceStatusListener(ZPhysicalDeviceStatusListener* listener);
    void ZaddPhysicalDanteDeviceStatusListener(ZPhysicalDanteDeviceStatusListener* listener);
    void ZremovePhysicalDanteDeviceStatusListener(ZPhysicalDanteDeviceStatusListener* listener);
    void ZaddDanteConfigListener(ZPhysicalDanteDeviceStatusListener* listener);
    void ZremoveDanteConfigListener(ZPhysicalDanteDeviceStatusListener* listener);
    int ZgetStatusListenerCount() const { return statusListeners.size(); }
    int ZgetDanteListenerCount() const { return danteListeners.size(); }
    int ZgetDanteConfigListenerCount() const { return danteConfigListeners.size(); }

    // Attaches the unit's Dante interface (null detaches) and tells the status listeners.
    void ZsetDanteProxy(ZDanteDeviceProxy* newProxy);
    bool ZhasDanteProxy() const { return danteProxy != nullptr; }
    ZDeviceProxy* ZgetProxy() const { return proxy; }
    ZDanteDeviceProxy* ZgetDanteProxy() const { return danteProxy; }

    bool ZisOnline() const;
    int ZgetDeviceStatus() const;
    bool ZisFirmwareLoading() const;
    ZDeviceID* ZgetDeviceID() const;
    juce::int64 ZgetPhysicalID() const;
    juce::String ZgetDeviceName() const;
    juce::String ZgetModelName() const;
    // A design or panel load was accepted: status 3 without telling the listeners now or when the
    // proxy's "b" comes back.
    void ZmarkLoadStarted();

protected:
    // The proxy whose Dante state this device shows: the attached Dante proxy here.
    virtual ZDanteDeviceProxy* zgetDanteProxyAtHand() const { return danteProxy; }
    // The class named in the invalid-interface lines of the interface getters.
    virtual const char* zgetInterfaceLogClass() const { return "ZPhysicalDevice"; }
    ZDanteDeviceID* zgetDanteIDAtHand() const;
    // The interface number is 0 or 1; else logs "<class>-><operation>: Invalid interface Number n".
    bool zcheckInterface(const char* className, const char* operation, int interfaceNumber) const;
    // The Dante proxy at hand when it has a device id; else logs the proxy's "Error getting Dante
    // Device name." line for the operation.
    ZDanteDeviceProxy* zgetNamedDanteProxy(const char* operation) const;
    // The Dante half of the action dispatch; false when the message is not a Dante one.
    bool zdispatchDanteMessage(const juce::String& message);
    // Sets the box size kept across ZobjectInitialize.
    void zsetDeviceSize(int newWidth, int newHeight);

    template <typename Listener, typename Call> static void zcallEach(juce::Array<Listener*>& list, Call call)
    {
        // Last registered first; the index is clamped again before each call so that a listener
        // may remove itself or a later one.
        for (int i = list.size() - 1; i >= 0; --i)
        {
            i = juce::jmin(i, list.size() - 1);
            if (i < 0)
                break;
            call(list.getUnchecked(i));
        }
    }

    ZDeviceProxy* proxy = nullptr;
    ZDanteDeviceProxy* danteProxy = nullptr;
    bool online = false;
    int status = 0;
    juce::Array<ZPhysicalDeviceStatusListener*> statusListeners;
    juce::Array<ZPhysicalDanteDeviceStatusListener*> danteListeners;
    juce::Array<ZPhysicalDanteDeviceStatusListener*> danteConfigListeners;

private:
    int deviceWidth = 200;
    int deviceHeight = 300;
};
