#pragma once

#include <juce_core/juce_core.h>

#include <map>

class ZControlProtocol;

// Which class of designed device an object is, as far as the project's walks and role rules tell
// them apart.
enum class ZDesignedDeviceKind
{
    other,
    ostrelDSP,        // earlier family's DSP and console devices
    ostrelSiteMaster, // the earlier family's site-master device
    palimar,          // the console device of the earlier design application
    quentaDSP,        // main-family DSP device
    quentaControl,    // main-family control device
    vendralDSP,       // third-family DSP device
    murel,
    danteLua          // Dante device driven by a Lua driver
};

// The cross-device maps handed to every device before a save and for a load, keyed by the
// designed device's component id.
struct ZDesignedDeviceMaps
{
    std::map<juce::uint16, juce::int64> deviceIDs;    // every device: its device identity
    std::map<juce::uint16, juce::int64> dspDeviceIDs; // DSP devices only
    std::map<juce::uint16, ZControlProtocol*> controlProtocols;
    std::map<juce::uint16, int> dspTypes;
};

// What a device's compile for a load reports.
struct ZDeviceLoadResult
{
    bool firstFlag = false;
    juce::String text;
    bool secondFlag = false;
    int loadKind = 0;
};

// What the project asks of every designed device. The designed devices (built above this library)
// implement it beside their design-object classes.
class ZDesignedDeviceServices
{
public:
    virtual ~ZDesignedDeviceServices() = default;

    virtual ZDesignedDeviceKind ZgetDesignedDeviceKind() const = 0;
    // Whether the device has a DSP schematic.
    virtual bool ZhasDSP() const = 0;
    // The identity of the found device it is mapped to (0 when unmapped), and the configured one.
    virtual juce::int64 ZgetMappedDeviceID() const = 0;
    virtual juce::int64 ZgetConfiguredDeviceID() const = 0;
    virtual bool ZisMappedDeviceOnline() = 0;
    virtual bool ZhasConfigIPAddress() const = 0;
    // True when the device's configured address is ipAddress; message then says so to the user.
    virtual bool ZisConfigIPAddressUsed(const juce::String& ipAddress, juce::String& message) = 0;
    virtual bool ZisDesignLoadable() const = 0;
    virtual int ZgetDSPType() const = 0;
    // Null when the device has none.
    virtual ZControlProtocol* ZgetControlProtocol() = 0;

    virtual int ZgetMaxAudioIO() const = 0;
    virtual int ZgetMaxNetworkIO() const = 0;
    virtual int ZgetMaxLogicIO() const = 0;
    virtual int ZgetMaxControlIO() const = 0;
    virtual int ZgetMaxTriggerIO() const = 0;
    virtual int ZgetMaxReservedIO() const = 0;
    virtual juce::String ZgetProcessorName() const = 0;

    virtual void ZprepareSave(const ZDesignedDeviceMaps& maps) = 0;
    // False with severity 1 or 2 and message lines when the device's schematics have a problem.
    virtual bool ZvalidateForSave(int& severity, juce::String& message) = 0;
    virtual bool ZcompileForLoad(const ZDesignedDeviceMaps& maps, ZDeviceLoadResult& result, juce::String& message,
                                 int& severity) = 0;
    // The load step: writes the device's load and hands it to the found device.
    virtual bool ZexportGenericProtocolXML(void* context, bool fullLoad, juce::uint8 option,
                                           juce::String& message) = 0;
    virtual bool ZunmuteDanteTransmitChannels(int a, int b) = 0;
    virtual bool ZrefreshFromOnlineDevice(int a, int b) = 0;
};
