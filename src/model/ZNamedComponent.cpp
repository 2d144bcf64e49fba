/*
 * Adds a name the user sees to the sizable component and carries it through each of the base's
 * outputs. Each override runs the ZSizableComponent version first and stops if that fails, then
 * loads, saves, shows, draws or exports the name. Edits from the property display reach
 * ZreplaceName, which keeps the parent container's name registry consistent by reserving the new
 * name before it releases the old one.
 */
#include "model/ZNamedComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/ColourNames.h"
#include "export/DXFRecords.h"
#include "export/SharedTextUtilities.h"
#include "foundation/logs/ZSystemLog.h"
#include "localisation/TextTables.h"
#include "model/ModelMessageBoxes.h"
#include "model/ModelXmlWriting.h"
#include "model/WebPanelText.h"
#include "model/ZContainerServices.h"

namespace
{
constexpr int emptyNameMessage = 90;
constexpr int nameInUseMessage = 155;
constexpr int nameStripHeight = 15;
constexpr juce::uint16 nameStripCornerRadius = 4;
} // namespace

void ZNamedComponent::ZobjectInitialize()
{
    // Set before the base initialisation, so the name is already in place while that runs.
    name = "Name";
    ZSizableComponent::ZobjectInitialize();
}

void ZNamedComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZSizableComponent::ZobjectClone(target, option);

    auto* named = zcloneTargetAs<ZNamedComponent>(target, "ZNamedComponent::ZobjectClone");
    if (named == nullptr)
        return;
    // The copy's name is not entered into any registry.
    named->name = name;
}

bool ZNamedComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZSizableComponent::ZloadXMLAttribute(element))
        return false;
    name = element.getStringAttribute(ZModelXml::NAME.name);
    return true;
}

bool ZNamedComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZSizableComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // An empty name writes no attribute, and a missing attribute loads back as an empty string, so
    // an empty name stays empty through a round trip.
    return name.isEmpty() || zwriteXMLTextAttribute(stream, ZModelXml::NAME, name);
}

bool ZNamedComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    // Property 1 can be edited only when both permissions are granted and the component is
    // editable.
    const bool readOnly = !(permissionA && permissionB && ZisEditable());
    ZSizableComponent::ZgetObjectProperties(table, permissionA, permissionB);
    table.ZsetProperty(1, readOnly, name);
    return true;
}

bool ZNamedComponent::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    if (ZSizableComponent::ZsetObjectProperty(propertyNumber, table))
        return true;
    if (propertyNumber != 1)
        return false;

    const auto newName = table.ZgetProperty(propertyNumber).ZgetValue().toString();
    // An unchanged name returns false, so nothing is marked changed and the registry is not
    // touched.
    if (newName == name)
        return false;
    if (newName.isEmpty())
    {
        zshowWarningMessage(zgetMessageText(emptyNameMessage));
        return false;
    }
    if (!ZreplaceName(newName))
    {
        zshowWarningMessage(zgetMessageText(nameInUseMessage));
        return false;
    }
    ZmarkChanged(true);
    return true;
}

bool ZNamedComponent::ZreplaceName(const juce::String& newName)
{
    if (newName == name)
        return true;

    // Only a parent with container services holds the registry, so a component without one cannot
    // be renamed here; ZsetName still sets the field directly.
    auto* container = dynamic_cast<ZContainerServices*>(parent);
    if (container == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZNamedComponent::ZreplaceName: Error container is null");
        return false;
    }

    // Reserving comes first, so a name that is already taken fails before the old name is touched,
    // and a refusal leaves both the registry and the field as they were.
    if (!container->ZreserveChildName(newName))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZNamedComponent::ZreplaceName: Cannot use name :" + newName + " in container");
        return false;
    }

    if (!container->ZreleaseChildName(name))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZNamedComponent::ZreplaceName: Cannot release name :" + name + " in container");
        // The rename did not happen: the name reserved for it must not stay taken.
        container->ZreleaseChildName(newName);
        return false;
    }

    name = newName;
    return true;
}

bool ZNamedComponent::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                      const juce::Point<int>& size, int& handles, juce::uint32 colour)
{
    if (!ZSizableComponent::ZwriteDXFEntity(stream, origin, size, handles, colour))
        return false;

    // When this component is itself a drawing page, no name strip is drawn.
    if (auto* container = zgetContainerServices(); container != nullptr && container->ZisDrawingPage())
        return true;

    // The strip sits 3 units in from each side and is offset 2 from the box's y. Example: origin
    // (0, 500), x 20, y 40 and width 100 give a strip at (23, 458) that is 94 wide.
    const int stripX = origin.x + x + 3;
    const int stripY = origin.y - y - 2;
    const int stripWidth = width - 6;
    return zwriteDXFRoundedRectHatch(stream, handles, stripX, stripY, stripWidth, nameStripHeight,
                                     nameStripCornerRadius, zgetColourFromName(componentColour) & 0x00FFFFFF) &&
           zwriteDXFMText(stream, handles, name, stripWidth, nameStripHeight, static_cast<float>(fontSize / 2), 5,
                          zgetColourFromName(textColour) & 0x00FFFFFF, stripX, stripY);
}

void ZNamedComponent::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list,
                                   bool firstKind, int& firstCounter, int& secondCounter)
{
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZNamedComponent::ZfillBOMList: null bomData");
        return;
    }
    // The BOM item keeps a pointer to this object's name, so that pointer is valid only while this
    // component exists.
    item->name = &name;
    ZSizableComponent::ZfillBOMList(item, addToList, added, list, firstKind, firstCounter, secondCounter);
}

bool ZNamedComponent::ZgenerateWebFiles(juce::OutputStream* pageStream, juce::OutputStream* objectListStream,
                                        ZWebParameterTable* parameterTable, int& pageNumber, int& objectCounter)
{
    if (!ZSizableComponent::ZgenerateWebFiles(pageStream, objectListStream, parameterTable, pageNumber, objectCounter))
        return false;
    // Newlines are replaced before JavaScript escaping, and this label line follows the geometry
    // and style lines that the base has already written.
    return zwriteXMLText(*objectListStream, "objLabel:\"" + zescapeJavaScriptString(zreplaceNewlines(name)) + "\",\n");
}
