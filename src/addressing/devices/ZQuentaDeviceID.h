#pragma once

#include "addressing/devices/ZDanteInterfaceSettings.h"
#include "addressing/devices/ZDeviceID.h"
#include "addressing/devices/ZLoadedDesignHashes.h"

// What a main-family device reports of its memory use, temperature and DSP errors; not stored.
struct ZQuentaResourceBlock
{
    juce::int32 dmdaUsed[2] = {};
    juce::int32 pmdaUsed[2] = {};
    juce::int32 extMemUsed[2] = {};
    juce::int32 temperature = 0;
    juce::int32 dspWriteErrors = 0;
};

// The Bluetooth settings of a wall-plate device; not stored.
struct ZQuentaBluetoothBlock
{
    bool btEnable = false;
    juce::String btBroadcastName;
    bool btPairing = false;
    bool btLed = false;
    juce::int32 btConnectionMode = 0;
    juce::int32 btSupportedProfile = 0;
    bool btPin = false;
    juce::String btPinCode;
};

// The USB settings of a wall-plate device; not stored.
struct ZQuentaUsbBlock
{
    bool usbEnable = false;
    juce::String usbName;
    juce::int32 usbId = 0;
};

// The amplifier of a wall-plate device, channels and outputs 1 to 4 at indexes 0 to 3; not stored.
struct ZQuentaAmplifierBlock
{
    juce::String ampMicName;
    juce::String ampChannelNames[4];
    juce::int32 ampInStatus = 0;
    juce::int32 ampOutStatus[4] = {};
    juce::int32 ampOutConfig[4] = {};
    juce::int32 ampChannelTest[4] = {};
    juce::int32 ampTestTone = 0;
    juce::int32 ampTestVolume = 0;
    juce::int32 ampStartTest = 0;
    juce::int32 ampInPower = 0;
    bool ampStandby = false;
    juce::int32 ampImpedances[4] = {};
    bool ampMasterMute = false;
    bool ampChannelMutes[4] = {};
};

// The identity of one main-family device: the shared identity plus its ports, serial number,
// passwords, options, card slots, Dante interfaces, network time settings, what was loaded into
// it, and the resource, Bluetooth, USB and amplifier blocks its proxy reads.
class ZQuentaDeviceID : public ZDeviceID
{
public:
    static constexpr int cardSlotCount = 24;
    static constexpr int danteInterfaceCount = 2;

    ZQuentaDeviceID();
    ~ZQuentaDeviceID() override;

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZwriteXML(juce::OutputStream& out) override;
    bool ZwriteXMLAttribute(juce::OutputStream& out) override;
    // The local password, the last preset, the uninitialised marker, what was loaded into the
    // device, the scheduler and controller flags and the four blocks take no part.
    bool ZisEqual(const ZDeviceID& other) const override;
    // With skipPresetHashes the target keeps what it knows of the content loaded into the device.
    // The last preset, the uninitialised marker, the upgrading flag and the DSP error count stay
    // the target's own.
    void ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes) override;

    void ZsetControlPort(juce::uint32 port) { controlPort = port; }
    juce::uint32 ZgetControlPort() const { return controlPort; }
    void ZsetUpdatePort(juce::uint32 port) { updatePort = port; }
    juce::uint32 ZgetUpdatePort() const { return updatePort; }
    void ZsetSerialNumber(const juce::String& text) { serialNumber = text; }
    juce::String ZgetSerialNumber() const { return serialNumber; }
    void ZsetLocalPass(const juce::String& text) { localPass = text; }
    juce::String ZgetLocalPass() const { return localPass; }
    void ZsetPassword0(const juce::String& text) { password0 = text; }
    juce::String ZgetPassword0() const { return password0; }
    void ZsetMainBoardVersion(const juce::String& text) { mainBoardVersion = text; }
    juce::String ZgetMainBoardVersion() const { return mainBoardVersion; }
    // The main-board version before its first "-" (all of it without one), and after it.
    juce::String ZgetFirmwareBaseVersion() const;
    juce::String ZgetMainBoardVersionSuffix() const;

    // "1" or "0" per option position; the record has one. An empty text leaves the flag alone.
    void ZsetInstalledOptions(const juce::String& text);
    void ZsetEnabledOptions(const juce::String& text);
    juce::String ZgetInstalledOptionsText() const { return installedOptions[0] ? "1" : "0"; }
    juce::String ZgetEnabledOptionsText() const { return enabledOptions[0] ? "1" : "0"; }
    bool ZisOptionInstalled() const { return installedOptions[0]; }
    bool ZisOptionEnabled() const { return enabledOptions[0]; }

    void ZsetSamplingRate(juce::int32 rate) { samplingRate = rate; }
    juce::int32 ZgetSamplingRate() const { return samplingRate; }
    void ZsetTolvaneRecovery(bool on) { tolvaneRecovery = on; }
    bool ZisTolvaneRecovery() const { return tolvaneRecovery; }
    void ZsetThirdPartyControl(bool on) { thirdPartyControl = on; }
    bool ZisThirdPartyControl() const { return thirdPartyControl; }

    // Card slots by index 0 to 23 (slot n at n - 1); larger indexes are ignored and read as 0.
    void ZsetCard(unsigned int slotIndex, juce::int32 card);
    juce::int32 ZgetCard(unsigned int slotIndex) const;
    void ZsetCardType(unsigned int slotIndex, juce::int32 type);
    juce::int32 ZgetCardType(unsigned int slotIndex) const;
    void ZsetCardVersion(unsigned int slotIndex, const juce::String& text);
    juce::String ZgetCardVersion(unsigned int slotIndex) const;
    void ZsetDanteCard(juce::int32 card) { danteCard = card; }
    juce::int32 ZgetDanteCard() const { return danteCard; }
    void ZsetDanteCardType(juce::int32 type) { danteCardType = type; }
    juce::int32 ZgetDanteCardType() const { return danteCardType; }

    // Dante interfaces by index 0 and 1 (interface 1 and 2); other indexes are ignored.
    void ZsetDanteInterface(int interfaceIndex, const ZDanteInterfaceSettings& settings);
    const ZDanteInterfaceSettings& ZgetDanteInterface(int interfaceIndex) const
    {
        return danteInterfaces[interfaceIndex & 1];
    }
    void ZsetDanteMac1(const juce::uint8* mac);
    void ZsetDanteMac2(const juce::uint8* mac);

    void ZsetDNSIp(const juce::uint8* address);
    const juce::uint8* ZgetDNSIp() const { return dnsIp; }
    void ZsetNTP(bool on) { ntp = on; }
    bool ZisNTP() const { return ntp; }
    void ZsetTimeZone(const juce::String& text) { timeZone = text; }
    juce::String ZgetTimeZone() const { return timeZone; }

    void ZsetNetlistSize(juce::uint32 size) { loadedDesign.netlistSize = size; }
    juce::uint32 ZgetNetlistSize() const { return loadedDesign.netlistSize; }
    void ZsetNetlistHash(const juce::String& hash) { loadedDesign.netlistHash = hash; }
    juce::String ZgetNetlistHash() const { return loadedDesign.netlistHash; }
    void ZsetSchematicSize(juce::uint32 size) { loadedDesign.schematicSize = size; }
    juce::uint32 ZgetSchematicSize() const { return loadedDesign.schematicSize; }
    void ZsetSchematicHash(const juce::String& hash) { loadedDesign.schematicHash = hash; }
    juce::String ZgetSchematicHash() const { return loadedDesign.schematicHash; }
    void ZsetScheduler(bool on) { scheduler = on; }
    bool ZisScheduler() const { return scheduler; }
    void ZsetController(bool on) { controller = on; }
    bool ZisController() const { return controller; }
    void ZsetSchedulerHash(const juce::String& hash) { schedulerHash = hash; }
    juce::String ZgetSchedulerHash() const { return schedulerHash; }
    void ZsetControllerHash(const juce::String& hash) { controllerHash = hash; }
    juce::String ZgetControllerHash() const { return controllerHash; }
    void ZsetProjectHash(const juce::String& hash) { projectHash = hash; }
    juce::String ZgetProjectHash() const { return projectHash; }
    void ZsetFacetaHash(const juce::String& hash) { facetaHash = hash; }
    juce::String ZgetFacetaHash() const { return facetaHash; }
    void ZsetUpgrading(bool on) { upgrading = on; }
    bool ZisUpgrading() const { return upgrading; }
    void ZsetRemote(bool on) { remote = on; }
    bool ZisRemote() const { return remote; }

    // In this order: the two data-memory, two program-memory and two external-memory values.
    void ZsetResourceUsage(juce::int32 dmda1, juce::int32 dmda2, juce::int32 pmda1, juce::int32 pmda2,
                           juce::int32 extMem1, juce::int32 extMem2);
    void ZsetTemperature(juce::int32 value) { resources.temperature = value; }
    void ZsetDspWriteErrors(juce::int32 value) { resources.dspWriteErrors = value; }
    const ZQuentaResourceBlock& ZgetResources() const { return resources; }
    void ZsetBluetooth(const ZQuentaBluetoothBlock& block) { bluetooth = block; }
    const ZQuentaBluetoothBlock& ZgetBluetooth() const { return bluetooth; }
    void ZsetUsb(const ZQuentaUsbBlock& block) { usb = block; }
    const ZQuentaUsbBlock& ZgetUsb() const { return usb; }
    void ZsetAmplifier(const ZQuentaAmplifierBlock& block) { amplifier = block; }
    const ZQuentaAmplifierBlock& ZgetAmplifier() const { return amplifier; }

private:
    juce::uint32 controlPort = 0;
    juce::uint32 updatePort = 0;
    juce::String serialNumber;
    juce::String localPass;
    juce::String password0;
    juce::uint8 lastRecalledPreset = 0;
    juce::uint8 uninit = 0;
    bool installedOptions[1] = {};
    bool enabledOptions[1] = {};
    juce::int32 samplingRate = 0;
    bool tolvaneRecovery = false;
    bool thirdPartyControl = false;
    juce::int32 danteCard = 0;
    juce::int32 cards[cardSlotCount] = {};
    juce::String mainBoardVersion;
    juce::String cardVersions[cardSlotCount];
    juce::int32 danteCardType = 0;
    juce::int32 cardTypes[cardSlotCount] = {};
    ZDanteInterfaceSettings danteInterfaces[danteInterfaceCount];
    juce::uint8 dnsIp[4] = {};
    bool ntp = false;
    juce::String timeZone;
    ZLoadedDesignHashes loadedDesign;
    ZQuentaResourceBlock resources;
    ZQuentaBluetoothBlock bluetooth;
    ZQuentaUsbBlock usb;
    ZQuentaAmplifierBlock amplifier;
    bool scheduler = false;
    bool controller = false;
    juce::String schedulerHash;
    juce::String controllerHash;
    juce::String projectHash;
    juce::String facetaHash;
    bool upgrading = false;
    bool remote = false;

    JUCE_DECLARE_NON_COPYABLE(ZQuentaDeviceID)
};
