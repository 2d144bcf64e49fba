/*
 * Gives the system cable five documentation texts and carries them through every path of the base
 * cable. Initialization empties them, cloning copies them, and XML reads and writes them as
 * attributes inside the cable's own element. The property table shows and edits them, the drawing
 * uses them to colour and label the wire, and the bill of materials points at them. Most overrides
 * run the base step first; initialization and the bill of materials do their own part before they
 * call the base.
 */
#include "devices/system_view/ZSystemLink.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "devices/system_view/SystemViewXmlNames.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZDXFDrawingListener.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
constexpr juce::uint32 defaultCableColour = 0xFF2020A0;
constexpr juce::uint32 labelBoxColour = 0xFFFF00;
constexpr juce::uint32 labelTextColour = 0x000000;
constexpr int labelHeight = 6;

// An empty text writes no attribute, so an unset field is absent from the file and reads back as
// empty.
bool writeTextIfSet(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& text)
{
    return text.isEmpty() || zwriteXMLTextAttribute(stream, attribute, text);
}
} // namespace

void ZSystemLink::ZobjectInitialize()
{
    cableID.clear();
    cableType.clear();
    cableLength.clear();
    cableDescription.clear();
    cableColour.clear();
    ZLink::ZobjectInitialize();
}

void ZSystemLink::ZobjectClone(ZBaseObject* target, int option)
{
    ZLink::ZobjectClone(target, option);
    // When no system cable comes back for the target, only the base clone applies.
    auto* cable = zcloneTargetAs<ZSystemLink>(target, "ZSystemLink::ZobjectClone");
    if (cable == nullptr)
        return;
    cable->cableID = cableID;
    cable->cableType = cableType;
    cable->cableLength = cableLength;
    cable->cableDescription = cableDescription;
    cable->cableColour = cableColour;
}

bool ZSystemLink::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZLink::ZloadXMLAttribute(element))
        return false;
    // A missing attribute reads as an empty string, which matches what saving leaves out.
    cableID = element.getStringAttribute(ZSystemViewXml::CABLE.name);
    cableType = element.getStringAttribute(ZSystemViewXml::CABLE_TYPE.name);
    cableLength = element.getStringAttribute(ZSystemViewXml::CABLE_LENGTH.name);
    cableDescription = element.getStringAttribute(ZSystemViewXml::CABLE_DESC.name);
    cableColour = element.getStringAttribute(ZSystemViewXml::CABLE_COLOR.name);
    return true;
}

bool ZSystemLink::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // A plain cable has no element of its own, so the base output is written without a wrapper.
    if (elementTag == nullptr)
        return ZLink::ZsaveXML(stream, withDependents, context1, context2);
    const juce::String tag(elementTag);
    // Each kind's tag wraps the base output: an audio cable's tag is SA_LNK, so its base output
    // sits between \n<SA_LNK and \n</SA_LNK>.
    return zwriteXMLText(stream, "\n<" + tag) && ZLink::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + tag + ">");
}

bool ZSystemLink::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    return ZLink::ZsaveXMLAttribute(stream, context1, context2) &&
           writeTextIfSet(stream, ZSystemViewXml::CABLE, cableID) &&
           writeTextIfSet(stream, ZSystemViewXml::CABLE_TYPE, cableType) &&
           writeTextIfSet(stream, ZSystemViewXml::CABLE_LENGTH, cableLength) &&
           writeTextIfSet(stream, ZSystemViewXml::CABLE_DESC, cableDescription) &&
           writeTextIfSet(stream, ZSystemViewXml::CABLE_COLOR, cableColour);
}

bool ZSystemLink::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZLink::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    const bool readOnly = !permissionA;
    table.ZsetProperty(cableIDProperty, readOnly, cableID);
    table.ZsetProperty(cableTypeProperty, readOnly, cableType);
    table.ZsetProperty(cableLengthProperty, readOnly, cableLength);
    table.ZsetProperty(cableDescriptionProperty, readOnly, cableDescription);
    table.ZsetProperty(cableColourProperty, readOnly, cableColour);
    return true;
}

bool ZSystemLink::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // Properties the base cable handles stay with it; only numbers it does not accept reach the
    // switch.
    if (ZLink::ZsetObjectProperty(propertyNumber, table))
        return true;
    const auto text = table.ZgetProperty(propertyNumber).ZgetValue().toString();
    switch (propertyNumber)
    {
    case cableIDProperty:
        cableID = text;
        break;
    case cableTypeProperty:
        cableType = text;
        break;
    case cableLengthProperty:
        cableLength = text;
        break;
    case cableDescriptionProperty:
        cableDescription = text;
        break;
    case cableColourProperty:
        // Both words stand for the default colour, which is stored as no name.
        cableColour = (text == "TransparentBlack" || text == "DEFAULT") ? juce::String() : text;
        break;
    default:
        return false;
    }
    // Any accepted cable text marks the cable changed, even when it equals the old value.
    ZmarkChanged(true);
    return true;
}

juce::uint32 ZSystemLink::ZgetDrawingColour() const
{
    if (cableColour.isEmpty())
        return defaultCableColour;
    // The framework looks up the name: "red" resolves, while an unknown name such as "reddish"
    // gives transparent black, ARGB 0x00000000.
    return juce::Colours::findColourForName(cableColour, juce::Colours::transparentBlack).getARGB();
}

juce::String ZSystemLink::ZgetDrawingLabel() const
{
    // Type "CAT6" with ID "12" gives "CAT6 ID:12"; with no type it gives "ID:12"; with no ID, just
    // the type; with neither, an empty label, which draws nothing.
    juce::String text = cableType;
    if (cableID.isNotEmpty())
    {
        if (text.isNotEmpty())
            text << " ";
        text << "ID:" << cableID;
    }
    return text;
}

bool ZSystemLink::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                                  int& handles, juce::uint32 /*colour*/)
{
    // The caller's colour is replaced by the cable's own.
    if (!ZLink::ZwriteDXFEntity(stream, origin, size, handles, ZgetDrawingColour()))
        return false;

    const auto text = ZgetDrawingLabel();
    if (text.isEmpty())
        return true;

    // Wires hold page coordinates; place the label as the base placed the route.
    juce::Point<int> documentOrigin;
    // Without a drawing listener the origin stays at (0, 0).
    if (auto* listener = zgetDXFDrawingListener())
        documentOrigin = listener->ZgetDocumentOrigin();
    const int startX = documentOrigin.x + ZgetStartX();
    const int startY = documentOrigin.y - ZgetStartY();
    // The route's first bend; a straight cable turns towards its end.
    int inOut = 0, routeType = 0, routeStartX = 0, routeStartY = 0, endX = 0, endY = 0;
    ZgetGeometry(inOut, routeType, routeStartX, routeStartY, endX, endY);
    // Only the X of the first route point (or of the end) is used, to choose the label's side.
    const int nextX = documentOrigin.x + (ZgetRoutePointCount() > 0 ? ZgetRouteX()[0] : endX);

    // About 4.7 units per character plus 1: "CAT6 ID:12" has 10 characters and gives 48.
    const int boxWidth = static_cast<int>(text.length() * 4.7 + 1);
    const int boxY = startY - 1;
    // The label sits 2 units clear of the start, on the side away from where the route heads:
    // start 100 with next 150 gives boxX 102; with next 50 it gives 100 - 2 - 48 = 50.
    const int boxX = startX < nextX ? startX + 2 : startX - 2 - boxWidth;
    return zwriteDXFRoundedRectHatchAt(stream, handles, boxWidth, labelHeight, labelBoxColour, boxX, boxY) &&
           zwriteDXFMText(stream, handles, text, boxWidth, labelHeight, static_cast<float>(labelHeight), 4,
                          labelTextColour, boxX + 1, boxY);
}

void ZSystemLink::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list,
                               bool firstKind, int& firstCounter, int& secondCounter)
{
    // A null item is logged and the base is not called.
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSystemLink::ZfillBOMList: null bomData");
        return;
    }
    // The item holds the addresses of the cable's texts rather than copies of them.
    item->wireType = &cableType;
    item->cableID = &cableID;
    item->cableLength = &cableLength;
    item->description = &cableDescription;
    ZLink::ZfillBOMList(item, addToList, added, list, firstKind, firstCounter, secondCounter);
}
