#pragma once

#include "devices/ZBaseDevice.h"
#include "model/ZCardConnectivityComponent.h"

class ZQuentaDeviceDefinition;

// The base of every designed device of the main family and of the families built on it: a device
// made of I/O cards whose questions are answered from its catalogue entry, which saves and restores
// its mapping to a found device, draws itself into DXF drawings with its picture and MAC line, lists
// its cards in the bill of materials and keeps its Dante channel names in step with the found device.
class ZQuentaBaseDevice : public ZCardConnectivityComponent, public ZBaseDevice
{
public:
    static constexpr int manufacturerProperty = 20;
    static constexpr int modelProperty = 42;

    explicit ZQuentaBaseDevice(ZPhysicalDevice* foundDevice = nullptr) : ZBaseDevice(foundDevice) {}

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;
    bool ZmarkChangedDown(bool changedState) override;
    bool ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                               juce::String& message) override;
    bool ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text) override
    {
        return true;
    }
    bool ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value) override { return true; }

    juce::uint16 ZgetDeviceCompID() override { return compID; }
    juce::String ZgetModelName() override;
    juce::String ZgetPhysicalModelName() override;
    juce::String ZgetProcessorName() const override;
    bool ZisFixedArchitecture() override;
    bool ZisFixedModules() override;
    bool ZcheckControlIPInUse(const juce::String& ipText, juce::String& message) override;
    int ZgetNetworkViewGUIObjectID() override;
    bool ZmapToPhysicalDevice(juce::uint64 physicalID) override;
    bool ZunmapPhysicalDevice() override;
    bool ZsetMappedControlIP(const juce::String& ipText) override;
    bool ZclearMappedControlIP() override;
    bool ZcanExportDesign() override;
    bool ZcanImportDesign() override;
    bool ZisMappable() override;
    bool ZisMappedByControlIP() override;
    void ZupdateDanteIONamesFromPhysicalDevice(int& receiveCount, int& transmitCount) override;
    juce::String ZgetDeviceImageName() override;
    int ZgetDSPDeviceType() override;
    int ZgetIOPointCount(int signalKind, int column) override;
    int ZgetMaxAudioIO() const override;
    int ZgetMaxNetworkIO() const override;
    int ZgetMaxLogicIO() const override;
    int ZgetMaxControlIO() const override;
    int ZgetMaxTriggerIO() const override;
    int ZgetMaxReservedIO() const override;
    juce::uint16 ZgetMaxHWChannel() override;
    juce::uint16 ZgetHWModuleID() override;
    juce::uint16 ZgetMaxCPUChannel() override;
    juce::uint16 ZgetCPUModuleID() override;
    juce::uint16 ZgetMaxSYSChannel() override;
    juce::uint16 ZgetSYSModuleID() override;
    bool ZgenericCompileDevice(ZGenericCompileOutputs& outputs) override;
    bool ZmuteDanteTransmitChannels(int& status, juce::String& message) override;
    bool ZunmuteDanteTransmitChannels(int& status, juce::String& message) override;
    using ZBaseDevice::ZunmuteDanteTransmitChannels;

    // The device's main-family catalogue entry, or null.
    ZQuentaDeviceDefinition* ZgetQuentaDefinition() const;
    bool ZisController() const;
    bool ZisScheduler() const;
    const juce::StringArray& ZgetSeriesModels() const;
    int ZgetMaxPhantom() const;
    int ZgetControlProtocolID() const;
    int ZgetControlDriverType() const;
    // A later read does not map the device (touch-panel pages build such temporary devices).
    void ZclearMapOnLoad() { mapOnLoad = false; }
    bool ZisMapOnLoad() const { return mapOnLoad; }

    // Names the points from lists of texts (outputs prefer the second list's text when not empty).
    void ZsetInputNames(const juce::StringArray& names);
    void ZsetOutputNames(const juce::StringArray& names, const juce::StringArray& preferredNames);

    // The options text of the bill of materials: cards grouped by SKU in slot order, then the
    // Dante option.
    juce::String ZgetBOMOptionsText() const;

private:
    // Mutes or unmutes transmit channel k for the k-th network audio output.
    void zsetDanteTransmitMutes(bool muted);

    bool mapOnLoad = true;
    juce::String bomManufacturer;
    juce::String bomModel;
};
