/*
 * Declares the Dante identity: a ZDeviceID subclass with address arrays for at most two network
 * interfaces, number-checked accessors for them, and plain accessors for the other reported
 * fields. Its loading, writing, comparing and copying override the shared identity's versions, and
 * the interface count set here decides how many array rows those four handle.
 */
#pragma once

#include "addressing/devices/ZDeviceID.h"

// The identity of a Dante audio device: the shared identity plus what the Dante network reports
// about it (maker and model numbers, texts, sample rates and encodings, clock roles, channel
// counts) and the addresses of its primary and secondary network interfaces.
class ZDanteDeviceID : public ZDeviceID
{
public:
    // This fixes the first dimension of every interface array and the upper bound enforced by
    // ZsetNumInterfaces and the interface-number check.
    static constexpr int interfaceLimit = 2;

    ZDanteDeviceID();
    ~ZDanteDeviceID() override;

    // Each field it names is reset from the element, and the count read goes through
    // ZsetNumInterfaces.
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZwriteXML(juce::OutputStream& out) override;
    // Texts and the maker and model numbers are left out when empty or 0; the counts, sample rate,
    // encoding, mask, lists and interface rows are always written.
    bool ZwriteXMLAttribute(juce::OutputStream& out) override;
    // The maker and model numbers and the two lists take no part.
    bool ZisEqual(const ZDeviceID& other) const override;
    // The maker and model numbers stay the target's own.
    void ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes) override;

    // Per-interface values of interfaces 0 and 1. Any other number is refused with an ERROR line
    // naming the operation and the number: setters store nothing, getters give null (or false).
    void ZsetDanteDeviceMac(int interfaceNumber, const juce::uint8* mac);
    const juce::uint8* ZgetDanteDeviceMac(int interfaceNumber) const;
    void ZsetDanteDeviceIP(int interfaceNumber, const juce::uint8* address);
    // The 4 bytes are stored first part first, and the returned pointer addresses the object's own
    // storage.
    const juce::uint8* ZgetDanteDeviceIP(int interfaceNumber) const;
    void ZsetDanteDeviceSubnetMask(int interfaceNumber, const juce::uint8* mask);
    const juce::uint8* ZgetDanteDeviceSubnetMask(int interfaceNumber) const;
    void ZsetDanteDeviceGateway(int interfaceNumber, const juce::uint8* address);
    const juce::uint8* ZgetDanteDeviceGateway(int interfaceNumber) const;
    void ZsetDanteDeviceDNS(int interfaceNumber, const juce::uint8* address);
    const juce::uint8* ZgetDanteDeviceDNS(int interfaceNumber) const;
    void ZsetDanteDeviceDHCP(int interfaceNumber, bool on);
    bool ZgetDanteDeviceDHCP(int interfaceNumber) const;

    // The value is stored as given and written only when not 0.
    void ZsetDanteManufacturerId(juce::int64 value) { danteManufacturerId = value; }
    juce::int64 ZgetDanteManufacturerId() const { return danteManufacturerId; }
    void ZsetDanteModelId(juce::int64 value) { danteModelId = value; }
    juce::int64 ZgetDanteModelId() const { return danteModelId; }
    // Empty text is not written, so it reads back empty; the same holds for the other five texts.
    void ZsetDanteVendorName(const juce::String& text) { danteVendorName = text; }
    const juce::String& ZgetDanteVendorName() const { return danteVendorName; }
    void ZsetDanteProductType(const juce::String& text) { danteProductType = text; }
    const juce::String& ZgetDanteProductType() const { return danteProductType; }
    void ZsetDanteProductVersion(const juce::String& text) { danteProductVersion = text; }
    const juce::String& ZgetDanteProductVersion() const { return danteProductVersion; }
    void ZsetDanteModelName(const juce::String& text) { danteModelName = text; }
    const juce::String& ZgetDanteModelName() const { return danteModelName; }
    void ZsetDanteSoftwareVersion(const juce::String& text) { danteSoftwareVersion = text; }
    const juce::String& ZgetDanteSoftwareVersion() const { return danteSoftwareVersion; }
    void ZsetDanteFirmwareVersion(const juce::String& text) { danteFirmwareVersion = text; }
    const juce::String& ZgetDanteFirmwareVersion() const { return danteFirmwareVersion; }
    // No range is checked; any value is written and read back in decimal.
    void ZsetSampleRate(juce::int64 value) { sampleRate = value; }
    juce::int64 ZgetSampleRate() const { return sampleRate; }
    // The list is written as one attribute of blank-separated decimals and is ignored by ZisEqual.
    void ZsetAvailableSampleRates(const juce::Array<juce::int64>& list) { availableSampleRates = list; }
    const juce::Array<juce::int64>& ZgetAvailableSampleRates() const { return availableSampleRates; }
    void ZsetEncoding(juce::int64 value) { encoding = value; }
    juce::int64 ZgetEncoding() const { return encoding; }
    void ZsetAvailableEncodings(const juce::Array<juce::int64>& list) { availableEncodings = list; }
    const juce::Array<juce::int64>& ZgetAvailableEncodings() const { return availableEncodings; }
    // A mask with its top bit set is written unsigned, for example 2147483648, and reads back
    // whole.
    void ZsetCapabilityMask(juce::uint32 mask) { capabilityMask = mask; }
    juce::uint32 ZgetCapabilityMask() const { return capabilityMask; }
    // Each clock flag is written only when set.
    void ZsetClockPreferredMaster(bool on) { clockPreferredMaster = on; }
    bool ZisClockPreferredMaster() const { return clockPreferredMaster; }
    void ZsetClockSlaveOnly(bool on) { clockSlaveOnly = on; }
    bool ZisClockSlaveOnly() const { return clockSlaveOnly; }
    // Any value, negative included, is stored, written and compared as it stands.
    void ZsetNumInputs(juce::int32 count) { numInputs = count; }
    juce::int32 ZgetNumInputs() const { return numInputs; }
    void ZsetNumOutputs(juce::int32 count) { numOutputs = count; }
    juce::int32 ZgetNumOutputs() const { return numOutputs; }
    // Held within 0 to 2: the record has room for two interfaces only.
    void ZsetNumInterfaces(juce::int32 count);
    juce::int32 ZgetNumInterfaces() const { return numInterfaces; }

private:
    // Logs and refuses numbers outside 0 to interfaceLimit - 1, whatever numInterfaces holds.
    bool isValidInterface(int interfaceNumber, const char* operation) const;

    // All numbers start at 0, so a fresh identity writes neither maker nor model number.
    juce::int64 danteManufacturerId = 0;
    juce::int64 danteModelId = 0;
    juce::String danteVendorName;
    juce::String danteProductType;
    juce::String danteProductVersion;
    juce::String danteModelName;
    juce::String danteSoftwareVersion;
    juce::String danteFirmwareVersion;
    juce::int64 sampleRate = 0;
    juce::Array<juce::int64> availableSampleRates;
    juce::int64 encoding = 0;
    juce::Array<juce::int64> availableEncodings;
    juce::uint32 capabilityMask = 0;
    bool clockPreferredMaster = false;
    bool clockSlaveOnly = false;
    juce::int32 numInputs = 0;
    juce::int32 numOutputs = 0;
    // This many rows of the arrays below are loaded, written, compared and copied. Rows past it
    // can still hold bytes set through the accessors.
    juce::int32 numInterfaces = 0;
    // Row i belongs to interface i, and every row starts zeroed.
    juce::uint8 interfaceMac[interfaceLimit][6] = {};
    juce::uint8 interfaceIp[interfaceLimit][4] = {};
    juce::uint8 interfaceSubnetMask[interfaceLimit][4] = {};
    juce::uint8 interfaceGateway[interfaceLimit][4] = {};
    juce::uint8 interfaceDns[interfaceLimit][4] = {};
    bool interfaceDhcp[interfaceLimit] = {};

    // Copying is done with ZcopyFrom instead, which leaves the maker and model numbers as the
    // target's own.
    JUCE_DECLARE_NON_COPYABLE(ZDanteDeviceID)
};
