#pragma once

#include "devices/system_view/SystemPointKinds.h"
#include "model/ZIO.h"

class ZBaseDevice;

// A physical connector of a device or system component in the system view. The kinds differ only by
// their row of the kind table: element names, the cable a connection makes and the drawing marker.
// The plain point has no row and writes its attributes alone, as the model's point does.
class ZSystemIO : public ZIO
{
public:
    static constexpr int plainSystemLinkObjectID = 90002;

    ZSystemIO() = default;
    explicit ZSystemIO(const ZSystemPointKind& kindRow) : kind(&kindRow) {}

    void ZobjectInitialize() override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    int ZgetLinkObjectID() override;

    // The kind row; null for the plain point.
    const ZSystemPointKind* ZgetKind() const { return kind; }
    // The element name for the point's direction; empty for the plain point.
    juce::String ZgetElementName() const;

    // For an input fed by a network audio cable from a network audio point of a designed device: the
    // Dante name of the found device mapped to that device (empty when unmapped) and the source's
    // label (its base label when empty); otherwise both empty.
    void ZgetDanteSource(juce::String& deviceName, juce::String& channelLabel) const;
    // For an input fed by a network logic (control) cable from a network logic (control) point of a
    // designed device: that device's mapped id and the source's number among its points of that
    // type; otherwise 0 and 0.
    void ZgetNetworkLogicSource(juce::uint64& sourceDeviceID, int& sourcePointNumber) const;
    void ZgetNetworkControlSource(juce::uint64& sourceDeviceID, int& sourcePointNumber) const;

protected:
    // The line logged when the point refuses a cable it read.
    virtual juce::String zaddLinkErrorText() const;

private:
    // The source point of the incoming cable when cable and source are of the given link id and
    // kind, and the source belongs to a designed device (returned too); else null.
    ZIO* zfindNetworkSource(int linkObjectID, const ZSystemPointKind& sourceKind, ZBaseDevice*& device) const;
    void zgetNetworkSource(const ZSystemPointKind& sourceKind, juce::uint64& sourceDeviceID,
                           int& sourcePointNumber) const;
    bool zwriteMarker(juce::OutputStream& stream, int& handles, int x, int y);

    const ZSystemPointKind* kind = nullptr;
};
