/*
 * Turns the connectivity component into a system-view box. Initialization sets the system flag and
 * loads the shared point tag tables. Saving wraps the base's XML in a COMPONENT element. The
 * property table, DXF drawing and bill of materials add the maker and model texts and the
 * catalogue picture. Each override leans on the base component; only the bill-of-materials one
 * fills in its own part before it calls the base.
 */
#include "devices/system_view/ZSystemComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/catalogues/ZSystemComponentDefinition.h"
#include "devices/system_view/SystemPointKinds.h"
#include "devices/system_view/SystemViewDrawing.h"
#include "devices/system_view/SystemViewXmlNames.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"

namespace
{
constexpr int manufacturerProperty = 20;
constexpr int modelProperty = 42;
constexpr juce::uint32 boxColour = 0xFF000000;
constexpr int pictureInset = 3;
constexpr int pictureTop = 19;
} // namespace

void ZSystemComponent::ZobjectInitialize()
{
    ZModuleConnectivityComponent::ZobjectInitialize();
    componentFlags |= systemComponentFlag;
    // The three tables are built once and share one order, so entry n of inputs, outputs and
    // in-outs names the same kind's elements; all 11 component kinds are registered.
    const auto& tags = zgetSystemPointTagTables();
    zsetPointTags(tags.inputs, tags.outputs, tags.inOuts, ZSystemPointKinds::componentKindCount);
}

void ZSystemComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZModuleConnectivityComponent::ZobjectClone(target, option);
    // Flags are copied only when the target is itself a system component; any other target gets
    // only the base copy.
    if (auto* component = dynamic_cast<ZSystemComponent*>(target))
        component->componentFlags = componentFlags;
}

bool ZSystemComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    const juce::String tag(ZSystemViewXml::COMPONENT);
    return zwriteXMLText(stream, "\n<" + tag) &&
           ZModuleConnectivityComponent::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + tag + ">");
}

bool ZSystemComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZModuleConnectivityComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    const bool readOnly = !permissionA;
    table.ZsetProperty(manufacturerProperty, readOnly, manufacturerText);
    table.ZsetProperty(modelProperty, readOnly, modelText);
    return true;
}

juce::String ZSystemComponent::ZgetPictureName() const
{
    // Any other definition type, or none, gives an empty name, and an empty name draws no picture.
    if (auto* systemDefinition = dynamic_cast<ZSystemComponentDefinition*>(definition))
        return systemDefinition->ZgetImage();
    return {};
}

bool ZSystemComponent::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                       const juce::Point<int>& size, int& handles, juce::uint32 /*colour*/)
{
    // The caller's colour is ignored, so the box is always drawn in boxColour.
    if (!ZModuleConnectivityComponent::ZwriteDXFEntity(stream, origin, size, handles, boxColour))
        return false;
    // The picture sits 3 in from the box's left and 19 below its top (y is subtracted because DXF
    // y grows upward) and is width - 4 wide: a box 60 wide at x = 10 gives a 56-wide picture
    // starting at origin.x + 13.
    return zwriteSystemViewPicture(stream, handles, ZgetPictureName(), origin.x + x + pictureInset,
                                   origin.y - y - pictureTop, width - 4);
}

void ZSystemComponent::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list,
                                    bool firstKind, int& firstCounter, int& secondCounter)
{
    // A null item is logged and the base is not called.
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSystemComponent::ZfillBOMList: null bomData");
        return;
    }
    // The item keeps the addresses of this component's texts rather than copies of them.
    item->manufacturer = &manufacturerText;
    item->model = &modelText;
    ZModuleConnectivityComponent::ZfillBOMList(item, addToList, added, list, firstKind, firstCounter, secondCounter);
}
