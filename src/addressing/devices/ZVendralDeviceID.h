#pragma once

#include "addressing/devices/ZDanteInterfaceSettings.h"
#include "addressing/devices/ZDeviceID.h"
#include "addressing/devices/ZLoadedDesignHashes.h"

// The identity of one third-family device: the shared identity plus its two Dante interfaces and
// the sizes and hash texts of the netlist, schematic and presets loaded into it.
class ZVendralDeviceID : public ZDeviceID
{
public:
    static constexpr int danteInterfaceCount = 2;

    ZVendralDeviceID();
    ~ZVendralDeviceID() override;

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZwriteXML(juce::OutputStream& out) override;
    bool ZwriteXMLAttribute(juce::OutputStream& out) override;
    // The Dante interfaces; the sizes and hashes take no part.
    bool ZisEqual(const ZDeviceID& other) const override;
    // The Dante interfaces always; the sizes and hashes only without skipPresetHashes.
    void ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes) override;

    void ZsetNetlistSize(juce::uint32 size) { loadedDesign.netlistSize = size; }
    juce::uint32 ZgetNetlistSize() const { return loadedDesign.netlistSize; }
    void ZsetNetlistHash(const juce::String& hash) { loadedDesign.netlistHash = hash; }
    const juce::String& ZgetNetlistHash() const { return loadedDesign.netlistHash; }
    void ZsetSchematicSize(juce::uint32 size) { loadedDesign.schematicSize = size; }
    juce::uint32 ZgetSchematicSize() const { return loadedDesign.schematicSize; }
    void ZsetSchematicHash(const juce::String& hash) { loadedDesign.schematicHash = hash; }
    const juce::String& ZgetSchematicHash() const { return loadedDesign.schematicHash; }
    void ZsetPresetsSize(juce::uint32 size) { presetsSize = size; }
    juce::uint32 ZgetPresetsSize() const { return presetsSize; }
    void ZsetPresetsHash(const juce::String& hash) { presetsHash = hash; }
    const juce::String& ZgetPresetsHash() const { return presetsHash; }

    // Interface 1, as the device-information reply reports it.
    void ZsetDanteMac1(const juce::uint8* mac);
    const juce::uint8* ZgetDanteMac1() const { return danteInterfaces[0].mac; }
    const juce::uint8* ZgetDanteIP1() const { return danteInterfaces[0].ip; }
    const juce::uint8* ZgetDanteGateway1() const { return danteInterfaces[0].gateway; }
    const juce::uint8* ZgetDanteSubnetMask1() const { return danteInterfaces[0].subnetMask; }
    bool ZisDanteDHCP1() const { return danteInterfaces[0].dhcp != 0; }
    // Interfaces by index 0 and 1; other indexes are ignored.
    void ZsetDanteInterface(int interfaceIndex, const ZDanteInterfaceSettings& settings);
    const ZDanteInterfaceSettings& ZgetDanteInterface(int interfaceIndex) const
    {
        return danteInterfaces[interfaceIndex & 1];
    }

private:
    ZLoadedDesignHashes loadedDesign;
    juce::uint32 presetsSize = 0;
    juce::String presetsHash;
    ZDanteInterfaceSettings danteInterfaces[danteInterfaceCount];

    JUCE_DECLARE_NON_COPYABLE(ZVendralDeviceID)
};
