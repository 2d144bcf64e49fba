#pragma once

#include "devices/system_view/SystemPointKinds.h"
#include "model/ZIO.h"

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

protected:
    // The line logged when the point refuses a cable it read.
    virtual juce::String zaddLinkErrorText() const;

private:
    bool zwriteMarker(juce::OutputStream& stream, int& handles, int x, int y);

    const ZSystemPointKind* kind = nullptr;
};
