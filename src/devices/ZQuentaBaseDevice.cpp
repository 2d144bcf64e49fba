/*
 * Implements a card-based designed device whose answers come mostly from its main-family catalogue
 * entry. Nearly every query fetches that entry through ZgetQuentaDefinition and falls back to a
 * fixed value when the definition is missing or of another type. The mapping to a found device is
 * read back in ZloadXMLAttribute and ZloadXML and written by ZsaveXMLAttribute, and each
 * successful mapping change marks the device changed. That mapping also drives the DXF MAC line,
 * the compile outputs, Dante channel naming and transmit muting. The bill-of-materials path
 * combines edited or catalogue maker and model texts with a grouped list of cards.
 */
#include "devices/ZQuentaBaseDevice.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "devices/DeviceXmlNames.h"
#include "devices/system_view/SystemPointKinds.h"
#include "devices/system_view/SystemViewDrawing.h"
#include "devices/system_view/ZSystemNetworkAudioIO.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "network_view/devices/ZPhysicalDevice.h"
#include "proxies/DeviceConstants.h"
#include "proxies/ZDeviceProxy.h"

namespace
{
constexpr int defaultWidth = 200;
constexpr int defaultHeight = 300;
// Cap on how many points ZsetInputNames and ZsetOutputNames label, applied on top of the actual
// point counts.
constexpr int maximumNamedPoints = 128;
// Point kind compared against ZgetPointKind to pick out network audio points in the label checks
// and in Dante muting.
constexpr int networkAudioKind = 2;
// Text colours of the DXF MAC line: macColour when a MAC address is shown, notMappedColour when
// the device is mappable but not mapped.
constexpr juce::uint32 macColour = 0x5A5A5A;
constexpr juce::uint32 notMappedColour = 0xB85252;

// A whole decimal number, optionally signed; anything else reads as 0 (no mapping).
juce::int64 readWholeDecimal(const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto digits = trimmed.startsWithChar('-') || trimmed.startsWithChar('+') ? trimmed.substring(1) : trimmed;
    // At most 19 digits may follow an optional sign. For example, " +42 " yields 42, while "12a",
    // "" or a lone "-" yield 0, which callers treat as no mapped device.
    if (digits.isEmpty() || digits.length() > 19 || !digits.containsOnly("0123456789"))
        return 0;
    return trimmed.getLargeIntValue();
}

const juce::String& labelOf(const ZIO& point)
{
    return point.ZgetDisplayLabel();
}
} // namespace

ZQuentaDeviceDefinition* ZQuentaBaseDevice::ZgetQuentaDefinition() const
{
    // Null when the definition is absent or of another type, and each fallback in this file hinges
    // on that null.
    return dynamic_cast<ZQuentaDeviceDefinition*>(definition);
}

void ZQuentaBaseDevice::ZobjectInitialize()
{
    // The flag is set before base initialisation, so every initialised device maps on load until
    // ZclearMapOnLoad is called.
    mapOnLoad = true;
    ZCardConnectivityComponent::ZobjectInitialize();
    width = defaultWidth;
    height = defaultHeight;
    // Tags come from the shared tables built in component-kind order, so tag index i belongs to
    // the i-th component kind.
    const auto& tags = zgetSystemPointTagTables();
    zsetPointTags(tags.inputs, tags.outputs, tags.inOuts, ZSystemPointKinds::componentKindCount);
}

void ZQuentaBaseDevice::ZobjectClone(ZBaseObject* target, int option)
{
    ZCardConnectivityComponent::ZobjectClone(target, option);
    // The mapping stays with this device.
    zcloneTargetAs<ZQuentaBaseDevice>(target, "ZQuentaBaseDevice::ZobjectClone");
}

bool ZQuentaBaseDevice::ZloadXML(const juce::XmlElement& element)
{
    if (!ZCardConnectivityComponent::ZloadXML(element))
        return false;
    const auto id = static_cast<juce::int64>(ZgetMappedPhysicalID());
    // Only a positive recorded id triggers mapping; id 0 (nothing recorded) or a cleared mapOnLoad
    // leaves the device as it was read.
    if (mapOnLoad && id > 0)
    {
        const auto recorded = ZgetMappedPhysicalID();
        // A found device not (yet) there leaves the id recorded and the device unmapped.
        if (!ZBaseDevice::ZmapToPhysicalDevice(recorded))
            zsetMappedDeviceIDFromFile(recorded);
    }
    return true;
}

bool ZQuentaBaseDevice::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZCardConnectivityComponent::ZloadXMLAttribute(element))
        return false;
    // A missing, malformed or zero attribute stores id 0, which ZloadXML then treats as not
    // mapped.
    zsetMappedDeviceIDFromFile(
        static_cast<juce::uint64>(readWholeDecimal(element.getStringAttribute(ZDeviceXml::MAPPED_DEVICE_ID.name))));
    // This calls the ZBaseDevice version directly, so reading a file sets the control IP without
    // the ZmarkChanged that this class's override adds.
    ZBaseDevice::ZsetMappedControlIP(element.getStringAttribute(ZDeviceXml::MAPPED_CONTROL_IP.name));
    return true;
}

bool ZQuentaBaseDevice::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZCardConnectivityComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    const auto id = ZgetMappedPhysicalID();
    // Id 0 writes no attribute, and an empty control IP writes none either; the reader turns both
    // absences back into 0 and an empty IP.
    if (id != 0 &&
        !zwriteXMLAttribute(stream, ZDeviceXml::MAPPED_DEVICE_ID, juce::String(static_cast<juce::int64>(id))))
        return false;
    return ZgetMappedControlIP().isEmpty() ||
           zwriteXMLTextAttribute(stream, ZDeviceXml::MAPPED_CONTROL_IP, ZgetMappedControlIP());
}

bool ZQuentaBaseDevice::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZCardConnectivityComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    auto* quenta = ZgetQuentaDefinition();
    // A custom device (maker "Unknown") shows and edits its own texts.
    const bool custom = quenta == nullptr || quenta->ZgetManufacturer() == zunknownManufacturerName();
    juce::String maker = quenta != nullptr ? quenta->ZgetManufacturer() : juce::String();
    juce::String model = quenta != nullptr ? quenta->ZgetName() : juce::String();
    if (custom)
    {
        // For a custom device an empty edited text still shows the catalogue value, unless there
        // is no definition, in which case the edited text is shown even when empty.
        if (manufacturerText.isNotEmpty() || quenta == nullptr)
            maker = manufacturerText;
        if (modelText.isNotEmpty() || quenta == nullptr)
            model = modelText;
    }
    // Both fields are read-only unless the device is custom and permissionA is set, so a catalogue
    // device from a known maker always shows them read-only.
    table.ZsetProperty(manufacturerProperty, !custom || !permissionA, maker);
    table.ZsetProperty(modelProperty, !custom || !permissionA, model);
    return true;
}

bool ZQuentaBaseDevice::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // Edits of maker and model are refused for catalogue devices from a known maker, matching the
    // read-only flags set in ZgetObjectProperties; every other property goes to the base.
    if (propertyNumber == manufacturerProperty || propertyNumber == modelProperty)
    {
        auto* quenta = ZgetQuentaDefinition();
        if (quenta != nullptr && quenta->ZgetManufacturer() != zunknownManufacturerName())
            return false;
    }
    return ZCardConnectivityComponent::ZsetObjectProperty(propertyNumber, table);
}

bool ZQuentaBaseDevice::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                        const juce::Point<int>& size, int& handles, juce::uint32 colour)
{
    if (!ZCardConnectivityComponent::ZwriteDXFEntity(stream, origin, size, handles, colour))
        return false;
    // DXF y grows upwards, so the top edge is origin.y minus y, and later positions move down by
    // subtracting from it.
    const int left = origin.x + x;
    const int top = origin.y - y;
    // The picture is inset 3 units from the left, 19 units below the top, and drawn 4 units
    // narrower than the device.
    if (!zwriteSystemViewPicture(stream, handles, ZgetDeviceImageName(), left + 3, top - 19, width - 4))
        return false;
    // Devices that cannot be mapped get only the picture and no MAC line.
    if (!ZisMappable())
        return true;

    juce::String text = "Mac : Not Mapped";
    juce::uint32 textColour = notMappedColour;
    auto* found = ZgetMappedPhysicalDevice();
    // The MAC address is shown only when the device is mapped and the found device has a proxy;
    // every other case draws the "Not Mapped" text.
    if (ZisMapped() && found != nullptr && found->ZgetProxy() != nullptr)
    {
        text = "Mac : " + zformatMACAddress(found->ZgetProxy()->ZgetMACAddress());
        textColour = macColour;
    }
    const int bottom = top - height;
    // The text is indented 3 units like the picture, wrapped to width minus 6, and placed 12 units
    // above the bottom edge.
    return zwriteDXFMText(stream, handles, text, width - 6, 10, 5.0f, 5, textColour, left + 3, bottom + 12);
}

juce::String ZQuentaBaseDevice::ZgetBOMOptionsText() const
{
    auto* quenta = ZgetQuentaDefinition();
    if (quenta == nullptr)
        return {};
    juce::StringArray groups;
    juce::Array<int> counts;
    if (quenta->ZisIOCardConfigurable())
    {
        // Walks the slots in order, up to the smaller of the catalogue's card limit and slotCount,
        // and skips empty slots.
        for (int slot = 0; slot < quenta->ZgetIOCardMax() && slot < slotCount; ++slot)
        {
            auto* card = ZgetSlotCard(slot);
            if (card == nullptr)
                continue;
            auto* board = card->ZgetDefinition();
            juce::String text = board != nullptr ? board->ZgetSKU() : juce::String();
            // A card without a SKU is grouped by its name instead.
            if (text.isEmpty())
                text = card->ZgetName();
            // Groups keep first-seen order. For example, slots holding SKUs A, B, A give groups A
            // and B with counts 2 and 1, joined as "2 x (A), 1 x (B)".
            const int at = groups.indexOf(text);
            if (at < 0)
            {
                groups.add(text);
                counts.add(1);
            }
            else
                counts.set(at, counts[at] + 1);
        }
    }
    juce::StringArray parts;
    for (int i = 0; i < groups.size(); ++i)
        parts.add(juce::String(counts[i]) + " x (" + groups[i] + ")");
    auto text = parts.joinIntoString(", ");
    // When the catalogue offers the Dante option, one more entry is appended from the option
    // card's SKU or name, e.g. "2 x (A), 1 x (B), 1 x (D)".
    if (quenta->ZisDanteOptionAvailable())
    {
        juce::String option;
        if (auto* card = ZgetDanteOptionCard())
        {
            option = card->ZgetDefinition() != nullptr ? card->ZgetDefinition()->ZgetSKU() : juce::String();
            if (option.isEmpty())
                option = card->ZgetName();
        }
        if (text.isNotEmpty())
            text << ", ";
        text << "1 x (" << option << ")";
    }
    return text;
}

void ZQuentaBaseDevice::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list,
                                     bool firstKind, int& firstCounter, int& secondCounter)
{
    // A null item is logged and returned early, without calling the base.
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaBaseDevice::ZfillBOMList: null bomData");
        return;
    }
    auto* quenta = ZgetQuentaDefinition();
    // Edited texts win over catalogue values. Both results are kept in members because the item
    // stores pointers to them, and those pointers must stay valid after this call returns.
    bomManufacturer = manufacturerText.isNotEmpty() ? manufacturerText
                      : quenta != nullptr           ? quenta->ZgetManufacturer()
                                                    : juce::String();
    bomModel = modelText.isNotEmpty() ? modelText : quenta != nullptr ? quenta->ZgetName() : juce::String();
    item->manufacturer = &bomManufacturer;
    item->model = &bomModel;
    ZCardConnectivityComponent::ZfillBOMList(item, addToList, added, list, firstKind, firstCounter, secondCounter);
    // The grouped options text is appended after the base has filled the item.
    item->options << ZgetBOMOptionsText();
}

bool ZQuentaBaseDevice::ZmarkChangedDown(bool changedState)
{
    // Every ZComponent child is visited even after a change has been found, because the child's
    // call runs before the result is combined. The result is true if the base or any child
    // reported a change.
    bool anyChanged = ZCardConnectivityComponent::ZmarkChangedDown(changedState);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* component = dynamic_cast<ZComponent*>(child);
            component != nullptr && component->ZmarkChangedDown(changedState))
            anyChanged = true;
    return anyChanged;
}

bool ZQuentaBaseDevice::ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                                              juce::String& message)
{
    // Only network audio outputs get the extra checks; every other point goes straight to the base
    // check.
    if (point != nullptr && point->ZgetPointKind() == networkAudioKind &&
        point->ZgetDirection() == ZIO::outputDirection)
    {
        if (text.isEmpty())
        {
            // An empty label is refused with message text 224.
            message = zgetMessageText(224);
            return false;
        }
        // Compares against the other network audio outputs up to zoutputWalkLimit. A matching
        // label refuses the new text with message text 225 followed by that text.
        for (int i = 0; i < zoutputWalkLimit(); ++i)
        {
            auto* other = outputPoints[i];
            if (other == nullptr || other == point || other->ZgetPointKind() != networkAudioKind)
                continue;
            if (labelOf(*other) == text)
            {
                message = zgetMessageText(225) + text;
                return false;
            }
        }
    }
    // Labels that pass these checks still go through the base check.
    return ZCardConnectivityComponent::ZcheckPropagatedLabel(kind, origin, point, text, message);
}

juce::String ZQuentaBaseDevice::ZgetModelName()
{
    // The catalogue name takes priority; without one, the ZBaseDevice name is used.
    if (auto* quenta = ZgetQuentaDefinition())
        return quenta->ZgetName();
    return ZBaseDevice::ZgetModelName();
}

juce::String ZQuentaBaseDevice::ZgetPhysicalModelName()
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr ? quenta->ZgetPhysicalModel() : juce::String();
}

juce::String ZQuentaBaseDevice::ZgetProcessorName() const
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr ? quenta->ZgetProcessorName() : juce::String();
}

bool ZQuentaBaseDevice::ZisFixedArchitecture()
{
    auto* quenta = ZgetQuentaDefinition();
    // Without a definition the architecture counts as fixed, whereas ZisFixedModules below answers
    // false in that case.
    return quenta == nullptr || quenta->ZisFixedArchitecture();
}

bool ZQuentaBaseDevice::ZisFixedModules()
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr && quenta->ZisFixedModules();
}

bool ZQuentaBaseDevice::ZcheckControlIPInUse(const juce::String& ipText, juce::String& message)
{
    // Returns true only when the text equals this device's mapped control IP. In that case it
    // fills message with texts 233, 234 and 235 around the IP and the device name.
    if (ZgetMappedControlIP() != ipText)
        return false;
    message = zgetMessageText(233) + ipText + zgetMessageText(234) + name + zgetMessageText(235);
    return true;
}

int ZQuentaBaseDevice::ZgetNetworkViewGUIObjectID()
{
    auto* quenta = ZgetQuentaDefinition();
    if (quenta == nullptr)
    {
        zwriteSystemLog(ZLOG_WARNING, "ZQuentaBaseDevice::ZgetNetworkViewGUIObjectID: Cannot obtain Network View "
                                      "Object ID! Trying Generic Object");
        return genericNetworkViewObjectID;
    }
    return quenta->ZgetNetworkViewObjectID();
}

bool ZQuentaBaseDevice::ZmapToPhysicalDevice(juce::uint64 physicalID)
{
    // The device is marked changed only when the base succeeds, so a failed attempt leaves the
    // changed state alone; the three methods below follow the same pattern.
    if (!ZBaseDevice::ZmapToPhysicalDevice(physicalID))
        return false;
    ZmarkChanged(true);
    return true;
}

bool ZQuentaBaseDevice::ZunmapPhysicalDevice()
{
    if (!ZBaseDevice::ZunmapPhysicalDevice())
        return false;
    ZmarkChanged(true);
    return true;
}

bool ZQuentaBaseDevice::ZsetMappedControlIP(const juce::String& ipText)
{
    if (!ZBaseDevice::ZsetMappedControlIP(ipText))
        return false;
    ZmarkChanged(true);
    return true;
}

bool ZQuentaBaseDevice::ZclearMappedControlIP()
{
    if (!ZBaseDevice::ZclearMappedControlIP())
        return false;
    ZmarkChanged(true);
    return true;
}

bool ZQuentaBaseDevice::ZcanExportDesign()
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr && quenta->ZisExportDesign();
}

bool ZQuentaBaseDevice::ZcanImportDesign()
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr && quenta->ZisImportDesign();
}

bool ZQuentaBaseDevice::ZisMappable()
{
    auto* quenta = ZgetQuentaDefinition();
    if (quenta == nullptr)
        return false;
    // A device is mappable when the catalogue allows configuration mapping, or when it offers the
    // Dante option and an option card is fitted.
    return quenta->ZisConfMap() || (quenta->ZisDanteOptionAvailable() && ZgetDanteOptionCard() != nullptr);
}

bool ZQuentaBaseDevice::ZisMappedByControlIP()
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr && quenta->ZisCtlMap();
}

void ZQuentaBaseDevice::ZupdateDanteIONamesFromPhysicalDevice(int& receiveCount, int& transmitCount)
{
    // Logs and returns without touching either count when the mapped device is not Dante-capable.
    if (!ZisMappedDeviceDanteCapable())
    {
        zwriteSystemLog(ZLOG_WARNING, "ZQuentaBaseDevice::ZupdateDanteIONamesFromPhysicalDevice: NON Dante device "
                                      "called. Ignored");
        return;
    }
    auto* found = ZgetMappedPhysicalDevice();
    // Only channels inside the found device's tables are read; other points keep their names.
    receiveCount = found->ZgetDanteReceiveChannelCount();
    for (int i = 0; i < zinputWalkLimit(); ++i)
    {
        auto* point = dynamic_cast<ZSystemNetworkAudioIO*>(inputPoints[i]);
        // Receive names go only to points whose direction is input, and channel numbers outside 0
        // to receiveCount-1 are skipped.
        if (point == nullptr || point->ZgetDirection() != ZIO::inputDirection)
            continue;
        const int channel = point->ZgetDanteChannelNumber();
        if (channel >= 0 && channel < receiveCount)
            point->ZsetUserLabel(found->ZgetDanteReceiveChannelName(channel));
    }
    transmitCount = found->ZgetDanteTransmitChannelCount();
    for (int i = 0; i < zoutputWalkLimit(); ++i)
    {
        auto* point = dynamic_cast<ZSystemNetworkAudioIO*>(outputPoints[i]);
        if (point == nullptr)
            continue;
        const int channel = point->ZgetDanteChannelNumber();
        if (channel < 0 || channel >= transmitCount)
            continue;
        const auto label = found->ZgetDanteTransmitChannelLabel(channel);
        // A transmit channel's label wins over its name; for example, an empty label on channel 3
        // falls back to the found device's name for channel 3.
        point->ZsetUserLabel(label.isNotEmpty() ? label : found->ZgetDanteTransmitChannelName(channel));
    }
}

juce::String ZQuentaBaseDevice::ZgetDeviceImageName()
{
    // Priority order is the found device's picture, then a non-empty catalogue image, then the
    // default image.
    if (auto* found = ZgetMappedPhysicalDevice())
        return found->ZgetDeviceImageName();
    auto* quenta = ZgetQuentaDefinition();
    if (quenta != nullptr && quenta->ZgetImage().isNotEmpty())
        return quenta->ZgetImage();
    return zdefaultDeviceImageName();
}

int ZQuentaBaseDevice::ZgetDSPDeviceType()
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr ? quenta->ZgetDspDType() : 0;
}

int ZQuentaBaseDevice::ZgetIOPointCount(int signalKind, int column)
{
    return ZgetPointKindCount(signalKind, column);
}

// Each line below defines one getter that reads the named catalogue value and casts it to the
// given type, or answers 0 when there is no definition.
#define Z_QUENTA_DEFINITION_ANSWER(type, operation, getter, qualifier)                                                 \
    type ZQuentaBaseDevice::operation() qualifier                                                                      \
    {                                                                                                                  \
        auto* quenta = ZgetQuentaDefinition();                                                                         \
        return quenta != nullptr ? static_cast<type>(quenta->getter()) : type(0);                                      \
    }
Z_QUENTA_DEFINITION_ANSWER(int, ZgetMaxAudioIO, ZgetMaxAudioIO, const)
Z_QUENTA_DEFINITION_ANSWER(int, ZgetMaxNetworkIO, ZgetMaxNetworkIO, const)
Z_QUENTA_DEFINITION_ANSWER(int, ZgetMaxLogicIO, ZgetMaxLogicIO, const)
Z_QUENTA_DEFINITION_ANSWER(int, ZgetMaxControlIO, ZgetMaxControlIO, const)
Z_QUENTA_DEFINITION_ANSWER(int, ZgetMaxTriggerIO, ZgetMaxTriggerIO, const)
Z_QUENTA_DEFINITION_ANSWER(int, ZgetMaxReservedIO, ZgetMaxReservedIO, const)
Z_QUENTA_DEFINITION_ANSWER(juce::uint16, ZgetMaxHWChannel, ZgetMaxHwChannels, )
Z_QUENTA_DEFINITION_ANSWER(juce::uint16, ZgetHWModuleID, ZgetHWModuleID, )
Z_QUENTA_DEFINITION_ANSWER(juce::uint16, ZgetMaxCPUChannel, ZgetMaxCpuChannels, )
Z_QUENTA_DEFINITION_ANSWER(juce::uint16, ZgetCPUModuleID, ZgetCPUModuleID, )
Z_QUENTA_DEFINITION_ANSWER(juce::uint16, ZgetMaxSYSChannel, ZgetMaxSysChannels, )
Z_QUENTA_DEFINITION_ANSWER(juce::uint16, ZgetSYSModuleID, ZgetSysModuleID, )
#undef Z_QUENTA_DEFINITION_ANSWER

bool ZQuentaBaseDevice::ZgenericCompileDevice(ZGenericCompileOutputs& outputs)
{
    // Checked in order: first, a mappable but unmapped device is an error; then a control-IP
    // device with no control IP id gets load status 3 and an error.
    if (ZisMappable() && !ZisMapped())
    {
        outputs.mapped = false;
        outputs.error = 1;
        return true;
    }
    if (ZisMappedByControlIP() && ZgetControlIPID() == 0)
    {
        outputs.mapped = false;
        outputs.loadStatus = 3;
        outputs.error = 1;
        return true;
    }
    outputs.mapped = true;
    // A found device reports status 0 and its online state, taken from the proxy when there is
    // one. Otherwise a control IP id reports status 3 and offline, with the IP as the name. With
    // neither, only mapped is set.
    if (auto* found = ZgetMappedPhysicalDevice())
    {
        outputs.loadStatus = 0;
        outputs.online = found->ZgetProxy() != nullptr ? found->ZgetProxy()->ZisOnline() : found->ZisOnline();
        outputs.deviceName = found->ZgetDeviceName();
    }
    else if (ZgetControlIPID() != 0)
    {
        outputs.loadStatus = 3;
        outputs.online = false;
        outputs.deviceName = ZgetMappedControlIP();
    }
    return true;
}

void ZQuentaBaseDevice::zsetDanteTransmitMutes(bool muted)
{
    if (!ZisMappedDeviceDanteCapable())
        return;
    // The counter advances only for network audio outputs, so outputs of kinds network audio,
    // other, network audio mute or unmute transmit channels 0 and 1.
    int channel = 0;
    for (int i = 0; i < zoutputWalkLimit(); ++i)
    {
        auto* point = outputPoints[i];
        if (point == nullptr || point->ZgetPointKind() != networkAudioKind)
            continue;
        ZconfigSetDanteTransmitChannelMute(channel++, muted);
    }
}

bool ZQuentaBaseDevice::ZmuteDanteTransmitChannels(int& /*status*/, juce::String& /*message*/)
{
    // Status and message are left untouched, and the result is always true; the same holds for the
    // unmute method below.
    zsetDanteTransmitMutes(true);
    return true;
}

bool ZQuentaBaseDevice::ZunmuteDanteTransmitChannels(int& /*status*/, juce::String& /*message*/)
{
    zsetDanteTransmitMutes(false);
    return true;
}

bool ZQuentaBaseDevice::ZisController() const
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr && quenta->ZisController();
}

bool ZQuentaBaseDevice::ZisScheduler() const
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr && quenta->ZisScheduler();
}

const juce::StringArray& ZQuentaBaseDevice::ZgetSeriesModels() const
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr ? quenta->ZgetSeriesModels() : zemptySeriesModelList();
}

int ZQuentaBaseDevice::ZgetMaxPhantom() const
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr ? quenta->ZgetMaxPhantom() : 0;
}

int ZQuentaBaseDevice::ZgetControlProtocolID() const
{
    auto* quenta = ZgetQuentaDefinition();
    // Without a definition a fixed non-zero value is returned rather than 0.
    return quenta != nullptr ? quenta->ZgetCtlProtocolID() : 9999999;
}

int ZQuentaBaseDevice::ZgetControlDriverType() const
{
    auto* quenta = ZgetQuentaDefinition();
    return quenta != nullptr ? quenta->ZgetCtlDriverType() : 0;
}

void ZQuentaBaseDevice::ZsetInputNames(const juce::StringArray& names)
{
    // Labels at most maximumNamedPoints points. A names list shorter than the point count gives
    // empty labels for the rest, since StringArray's operator[] returns an empty string when out
    // of range.
    for (int i = 0; i < numInputPoints && i < maximumNamedPoints; ++i)
        if (auto* point = ZgetInputPoint(i))
            point->ZsetUserLabel(names[i]);
}

void ZQuentaBaseDevice::ZsetOutputNames(const juce::StringArray& names, const juce::StringArray& preferredNames)
{
    for (int i = 0; i < numOutputPoints && i < maximumNamedPoints; ++i)
        if (auto* point = ZgetOutputPoint(i))
            point->ZsetUserLabel(preferredNames[i].isNotEmpty() ? preferredNames[i] : names[i]);
}
