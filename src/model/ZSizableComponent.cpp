/*
 * Gives a component a box with position, size, three colour names and a font size, and carries
 * them through initialisation, cloning, XML, the property display, DXF drawing and the web panel
 * object list. Where the object itself also provides container services, each step hands over to
 * that interface to load and save its size and children and to decide whether and how the box is
 * drawn. Property edits clamp position and size to the extent of the delegate container. The
 * bounds setters store values as given, with no clamping and no change mark.
 */
#include "model/ZSizableComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/ColourNames.h"
#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/WebPanelText.h"
#include "model/ZContainerServices.h"
#include "model/ZDXFDrawingListener.h"
#include "model/ZUndoRecordingServices.h"

namespace
{
const char* const defaultComponentColour = "black";
const char* const defaultTextColour = "white";
const char* const defaultBorderColour = "darkslategrey";
constexpr int defaultFontSize = 15;
constexpr juce::uint16 boxCornerRadius = 5;

// Keeps the low 24 bits of the named colour and drops the top byte.
juce::uint32 rgbOf(const juce::String& colourName)
{
    return zgetColourFromName(colourName) & 0x00FFFFFF;
}

// The typed value truncated toward zero to a multiple of 10.
int gridValue(const juce::var& value)
{
    // Examples: 137 gives 130, 9 gives 0, and -15 gives -10, which the property check then
    // refuses.
    return (static_cast<int>(value) / 10) * 10;
}
} // namespace

void ZSizableComponent::ZobjectInitialize()
{
    // The fields are set before the base initialisation, and the placement mask is cleared after
    // it, so it ends as 0 whatever the base leaves there.
    x = 0;
    y = 0;
    width = 10;
    height = 10;
    componentColour = defaultComponentColour;
    textColour = defaultTextColour;
    borderColour = defaultBorderColour;
    fontSize = defaultFontSize;
    ZComponent::ZobjectInitialize();
    placementMask = 0;
}

void ZSizableComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZComponent::ZobjectClone(target, option);

    auto* sizable = zcloneTargetAs<ZSizableComponent>(target, "ZSizableComponent::ZobjectClone");
    if (sizable == nullptr)
        return;
    sizable->x = x;
    sizable->y = y;
    sizable->width = width;
    sizable->height = height;
    sizable->componentColour = componentColour;
    sizable->textColour = textColour;
    sizable->borderColour = borderColour;
    sizable->fontSize = fontSize;
    sizable->placementMask = placementMask;
}

bool ZSizableComponent::ZloadXML(const juce::XmlElement& element)
{
    // Reading a container's children must not land in its undo record; the guard resumes
    // recording on every way out.
    ZUndoRecordingSuspender suspender(dynamic_cast<ZUndoRecordingServices*>(this));

    // The object's own attributes, including a container's size, are read before the container
    // reads its children.
    if (!ZloadXMLAttribute(element))
        return false;
    if (auto* container = zgetContainerServices())
        return container->ZloadContainerXML(element);
    return true;
}

bool ZSizableComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZComponent::ZloadXMLAttribute(element))
        return false;

    // Missing bounds read as 0, and missing colours and font size read as the same defaults that
    // initialisation uses.
    x = element.getIntAttribute(ZModelXml::X.name, 0);
    y = element.getIntAttribute(ZModelXml::Y.name, 0);
    width = element.getIntAttribute(ZModelXml::WIDTH.name, 0);
    height = element.getIntAttribute(ZModelXml::HEIGHT.name, 0);
    componentColour = element.getStringAttribute(ZModelXml::COMP_COLOR.name, defaultComponentColour);
    borderColour = element.getStringAttribute(ZModelXml::BORDER_COLOR.name, defaultBorderColour);
    textColour = element.getStringAttribute(ZModelXml::TEXT_COLOR.name, defaultTextColour);
    fontSize = element.getIntAttribute(ZModelXml::F_SIZE.name, defaultFontSize);

    if (auto* container = zgetContainerServices())
        container->ZloadContainerSizeXML(element);
    return true;
}

bool ZSizableComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // Only the start tag is completed here; the children follow it, and this method does not write
    // the closing tag.
    if (!ZsaveXMLAttribute(stream, context1, context2) || !zwriteXMLText(stream, ">"))
        return false;
    if (auto* container = zgetContainerServices())
        return container->ZwriteChildrenXML(stream, withDependents, context1, context2);
    return true;
}

bool ZSizableComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    if (!ZComponent::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    // Bounds are always written. Empty colours and the default font size are left out, so on
    // loading an empty colour comes back as its default.
    if (!zwriteXMLBoundsAttributes(stream, x, y, width, height))
        return false;
    // Colour names come from the user as well; escaped like every typed text.
    if (componentColour.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::COMP_COLOR, componentColour))
        return false;
    if (borderColour.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::BORDER_COLOR, borderColour))
        return false;
    if (textColour.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::TEXT_COLOR, textColour))
        return false;
    if (fontSize != defaultFontSize && !zwriteXMLIntAttribute(stream, ZModelXml::F_SIZE, fontSize))
        return false;
    if (auto* container = zgetContainerServices())
        return container->ZwriteContainerSizeXML(stream);
    return true;
}

bool ZSizableComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    const bool readOnly = !(permissionA && permissionB && ZisEditable());
    ZComponent::ZgetObjectProperties(table, permissionA, permissionB);
    table.ZsetProperty(3, readOnly, x);
    table.ZsetProperty(4, readOnly, y);
    table.ZsetProperty(5, readOnly, width);
    table.ZsetProperty(6, readOnly, height);
    table.ZsetProperty(9, readOnly, textColour);
    table.ZsetProperty(8, readOnly, borderColour);
    table.ZsetProperty(7, readOnly, componentColour);
    table.ZsetProperty(22, readOnly, fontSize);
    return true;
}

bool ZSizableComponent::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    if (ZComponent::ZsetObjectProperty(propertyNumber, table))
        return true;

    const juce::var& value = table.ZgetProperty(propertyNumber).ZgetValue();
    switch (propertyNumber)
    {
    case 3:
    case 4:
    case 5:
    case 6:
    {
        // Geometry edits are measured against the delegate container, by default the parent
        // component; without container services the edit is refused.
        auto* container = dynamic_cast<ZContainerServices*>(delegate);
        if (container == nullptr)
            return false;

        const bool horizontal = propertyNumber == 3 || propertyNumber == 5;
        const int extent = horizontal ? container->ZgetContainerWidth() : container->ZgetContainerHeight();
        const int v = gridValue(value);
        // A value below 0 or beyond the container's extent on that axis is refused, with no
        // change.
        if (v < 0 || v > extent)
            return false;

        if (propertyNumber == 3 || propertyNumber == 4)
        {
            int& position = horizontal ? x : y;
            const int size = horizontal ? width : height;
            // A position that would push the box past the edge is pulled back so the box ends at
            // the edge. Example: with extent 200 and width 50, typing 175 gives 170, and 170 + 50
            // > 200, so x becomes 150.
            position = (v + size <= extent) ? v : extent - size;
        }
        else
        {
            int& size = horizontal ? width : height;
            const int position = horizontal ? x : y;
            const int fitted = (position + v <= extent) ? v : extent - position;
            // A size that would pass the edge is cut to the room left, then held between 10 and
            // maximumSize. Example: with extent 200 and x 160, typing 80 leaves 40 of room, so
            // width becomes 40, or maximumSize if that is smaller.
            size = fitted < 10 ? 10 : juce::jmin(fitted, maximumSize);
        }
        break;
    }
    case 7:
        // The text DEFAULT restores the initial colour name; any other text is stored as typed.
        componentColour = value.toString() == "DEFAULT" ? juce::String(defaultComponentColour) : value.toString();
        break;
    case 8:
        borderColour = value.toString() == "DEFAULT" ? juce::String(defaultBorderColour) : value.toString();
        break;
    case 9:
        textColour = value.toString() == "DEFAULT" ? juce::String(defaultTextColour) : value.toString();
        break;
    case 22:
        fontSize = static_cast<int>(value);
        break;
    default:
        return false;
    }

    // Reached only for a handled property; every refusal above returns false before this mark.
    ZmarkChanged(true);
    return true;
}

bool ZSizableComponent::ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                                  int& handles)
{
    if (!ZwriteDXFEntity(stream, origin, size, handles, 0xFF000000))
        return false;

    auto* container = zgetContainerServices();
    if (container == nullptr || !container->ZisDrawingPage())
        return true;

    // The listener learns the page's origin before any child is written.
    if (auto* listener = zgetDXFDrawingListener())
        listener->ZdocumentOriginChanged(origin.x, origin.y);

    // Children in display order, in the page's own coordinates, until a number has no child.
    int order = 0;
    while (auto* child = container->ZgetChildByDisplayOrder(order))
    {
        auto* childContainer = dynamic_cast<ZContainerServices*>(child);
        // Nested drawing pages are not written into this page's output.
        if (childContainer != nullptr && childContainer->ZisDrawingPage())
            continue;

        // Each child gets its own copy, because ZwriteDXF takes the origin by non-const reference,
        // so every child starts from this page's origin.
        auto childOrigin = origin;
        if (!child->ZwriteDXF(stream, childOrigin, size, handles))
            return false;
    }
    return true;
}

bool ZSizableComponent::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                        const juce::Point<int>& /*size*/, int& handles, juce::uint32 /*colour*/)
{
    juce::uint32 fillColour = 0;
    // Without a fill colour nothing is drawn, and that still counts as success.
    if (!ZgetDXFFillColour(fillColour))
        return true;

    const int boxX = origin.x + x;
    const int boxY = origin.y - y;
    // Hatch, outline and label are written in that order, and writing stops at the first failure.
    return zwriteDXFRoundedRectHatch(stream, handles, boxX, boxY, width, height, boxCornerRadius, fillColour) &&
           zwriteDXFRoundedRectOutline(stream, handles, boxX, boxY, width, height, boxCornerRadius,
                                       rgbOf(borderColour)) &&
           ZwriteDXFBoxLabel(stream, handles, boxX, boxY);
}

bool ZSizableComponent::ZgetDXFFillColour(juce::uint32& fillColour)
{
    if (auto* container = zgetContainerServices())
    {
        // A drawing page gets no box, and other containers and plain components get different
        // fills.
        if (container->ZisDrawingPage())
            return false;
        fillColour = 0xC0C0C0;
        return true;
    }
    fillColour = 0x808080;
    return true;
}

bool ZSizableComponent::ZwriteDXFBoxLabel(juce::OutputStream& /*stream*/, int& /*handles*/, int /*boxX*/, int /*boxY*/)
{
    // Draws nothing here and reports success, so the box output does not fail because of the
    // label.
    return true;
}

void ZSizableComponent::ZbroadcastChange()
{
    sendChangeMessage();
}

ZComponent* ZSizableComponent::ZgetDefaultDelegate()
{
    // The parent component is the default delegate, and its container extents bound the geometry
    // edits.
    return zgetParentComponent();
}

bool ZSizableComponent::ZgenerateWebFiles(juce::OutputStream* pageStream, juce::OutputStream* objectListStream,
                                          ZWebParameterTable* /*parameterTable*/, int& /*pageNumber*/,
                                          int& /*objectCounter*/)
{
    // The page stream is only checked here, never written; a missing definition also stops the
    // export.
    if (pageStream == nullptr || objectListStream == nullptr || definition == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZSizableComponent::ZgenerateWebFiles: null file stream! Abort!");
        return false;
    }

    // The y written is shifted by 30: a component at y 40 is written as y:70.
    const juce::String geometry = "x:" + juce::String(x) + ", y:" + juce::String(y + 30) +
                                  ", width:" + juce::String(width) + ", height:" + juce::String(height) + ",\n";
    const juce::String style = "fontSize:" + juce::String(fontSize) + ", objColor:\"" +
                               zescapeJavaScriptString(componentColour) + "\", borderColor:\"" +
                               zescapeJavaScriptString(borderColour) + "\", textColor:\"" +
                               zescapeJavaScriptString(textColour) + "\",\n";
    // The geometry line goes first and the style line second, and subclasses append their own
    // lines after both.
    return zwriteXMLText(*objectListStream, geometry) && zwriteXMLText(*objectListStream, style);
}

void ZSizableComponent::ZgetBounds(int& outX, int& outY, int& outWidth, int& outHeight) const
{
    outX = x;
    outY = y;
    outWidth = width;
    outHeight = height;
}

void ZSizableComponent::ZsetPosition(int newX, int newY)
{
    x = newX;
    y = newY;
}

void ZSizableComponent::ZsetSize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
}

void ZSizableComponent::ZsetBounds(int newX, int newY, int newWidth, int newHeight)
{
    ZsetPosition(newX, newY);
    ZsetSize(newWidth, newHeight);
}

ZContainerServices* ZSizableComponent::zgetContainerServices()
{
    return dynamic_cast<ZContainerServices*>(this);
}
