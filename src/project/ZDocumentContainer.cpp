/*
 * Makes an undoable container act as a document page. Adding or removing a child refits its size
 * to its contents plus a margin, never below a minimum that only grows. It loads, saves and
 * exposes a title, number and date as properties. In the DXF export it draws a sheet outline with
 * a title block, filled from those fields and the project's sheet details.
 */
#include "project/ZDocumentContainer.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/DXFRecords.h"
#include "localisation/TextTables.h"
#include "model/ModelXmlWriting.h"
#include "project/ZProjectSheetDetails.h"

namespace
{
constexpr ZXmlAttribute DOC_TITLE{"DOC_TITLE", " DOC_TITLE=\""};
constexpr ZXmlAttribute DOC_NUMBER{"DOC_NUMBER", " DOC_NUMBER=\""};
constexpr ZXmlAttribute DOC_DATE{"DOC_DATE", " DOC_DATE=\""};
constexpr int titleProperty = 156;
constexpr int numberProperty = 157;
constexpr int dateProperty = 158;
constexpr juce::uint32 black = 0xFF000000;
constexpr int titleBlockWidth = 300;
constexpr int titleBlockHeight = 200;

// An empty value writes nothing and still counts as success, so an unset field never fails the
// save.
bool writeIfSet(juce::OutputStream& stream, const ZXmlAttribute& attribute, const juce::String& value)
{
    return value.isEmpty() || zwriteXMLTextAttribute(stream, attribute, value);
}
} // namespace

void ZDocumentContainer::ZaddChild(ZBaseObject* child)
{
    ZUndoableContainer::ZaddChild(child);
    ZfitContainerSize();
}

void ZDocumentContainer::ZremoveChild(ZBaseObject* child)
{
    ZUndoableContainer::ZremoveChild(child);
    ZfitContainerSize();
}

void ZDocumentContainer::ZfitContainerSize()
{
    int right = 0, bottom = 0;
    ZgetChildrenExtent(right, bottom);
    // Example: children reaching right 900 and bottom 400, with the default 700 minimum, give a
    // size of 1200 by 700.
    ZsetContainerSize(juce::jmax(minimumWidth, right + 300), juce::jmax(minimumHeight, bottom + 200));
}

void ZDocumentContainer::ZsetMinimumSize(int width, int height)
{
    // jmax keeps the larger value, so a smaller request leaves the minimum as it is.
    minimumWidth = juce::jmax(minimumWidth, width);
    minimumHeight = juce::jmax(minimumHeight, height);
    ZfitContainerSize();
}

bool ZDocumentContainer::ZloadXMLAttribute(const juce::XmlElement& element)
{
    if (!ZNamedComponent::ZloadXMLAttribute(element))
        return false;
    // An absent attribute reads as an empty string, which clears the field rather than keeping its
    // previous value.
    documentTitle = element.getStringAttribute(DOC_TITLE.name);
    documentNumber = element.getStringAttribute(DOC_NUMBER.name);
    documentDate = element.getStringAttribute(DOC_DATE.name);
    return true;
}

bool ZDocumentContainer::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // The chain stops at the first failed write and leaves the rest unwritten.
    return ZNamedComponent::ZsaveXMLAttribute(stream, context1, context2) &&
           writeIfSet(stream, DOC_TITLE, documentTitle) && writeIfSet(stream, DOC_NUMBER, documentNumber) &&
           writeIfSet(stream, DOC_DATE, documentDate);
}

bool ZDocumentContainer::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZNamedComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // A page shows its name and title block only; the component rows do not apply.
    for (int row : {0, 1, 3, 4, 5, 6, 7, 8, 9, 22})
        table.ZgetProperty(row).ZreSet();
    // The three title-block rows can be edited only when both permissions are given.
    const bool readOnly = !(permissionA && permissionB);
    table.ZsetProperty(titleProperty, readOnly, documentTitle);
    table.ZsetProperty(numberProperty, readOnly, documentNumber);
    table.ZsetProperty(dateProperty, readOnly, documentDate);
    return true;
}

bool ZDocumentContainer::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    // The base class gets the property first; only numbers it does not handle reach the three
    // title-block fields.
    if (ZNamedComponent::ZsetObjectProperty(propertyNumber, table))
        return true;
    juce::String* field = propertyNumber == titleProperty    ? &documentTitle
                          : propertyNumber == numberProperty ? &documentNumber
                          : propertyNumber == dateProperty   ? &documentDate
                                                             : nullptr;
    if (field == nullptr)
        return false;
    *field = table.ZgetProperty(propertyNumber).ZgetValue().toString();
    ZmarkChanged(true);
    return true;
}

bool ZDocumentContainer::ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin,
                                         const juce::Point<int>& size, int& handles, juce::uint32 colour)
{
    if (!ZNamedComponent::ZwriteDXFEntity(stream, origin, size, handles, colour))
        return false;

    const int width = ZgetContainerWidth();
    const int height = ZgetContainerHeight();
    const int x0 = origin.x;
    const int y0 = origin.y;
    // The caller's origin is advanced by the page height, so the next entity it writes starts past
    // this sheet.
    origin.y += height;
    if (!zwriteDXFRoundedRectOutline(stream, handles, x0, y0 + height, width, height, 0, black))
        return false;

    // The title block is 300 by 200 at the right edge. With x0 0 and width 1200, it starts at 900,
    // its labels at 905 and its values at 960.
    const int blockX = x0 + width - titleBlockWidth;
    if (!zwriteDXFRoundedRectOutline(stream, handles, blockX, y0 + titleBlockHeight, titleBlockWidth, titleBlockHeight,
                                     0, black))
        return false;
    // Four rules divide the block into the rows that the labels and values below share.
    for (int lineY : {80, 60, 40, 20})
        if (!zwriteDXFLine(stream, handles, blockX, y0 + lineY, x0 + width, y0 + lineY, black))
            return false;

    const std::pair<int, int> labels[] = {{396, 80}, {397, 60}, {401, 40}, {398, 20}};
    for (const auto& [textId, lineY] : labels)
        if (!zwriteDXFMText(stream, handles, zgetLabelText(textId), 50, 20, 7.0f, 4, black, x0 + width - 295,
                            y0 + lineY))
            return false;

    auto* project = ZgetProjectContainer();
    auto* details = dynamic_cast<ZProjectSheetDetails*>(project);
    // Without sheet details the block keeps its outline and labels but gets no values, and the
    // sheet still counts as written.
    if (details == nullptr)
        return true;

    auto company = details->ZgetSheetCompanyName();
    // When no company name is set, the project's own name is used if the project is a named
    // component.
    if (company.isEmpty())
        if (auto* named = dynamic_cast<ZNamedComponent*>(project))
            company = named->ZgetName();
    if (!zwriteDXFMText(stream, handles, company, 290, 30, 10.0f, 5, black, x0 + width - 295, y0 + 200) ||
        !zwriteDXFMText(stream, handles, details->ZgetSheetCompanyAddress(), 290, 90, 8.0f, 5, black, x0 + width - 295,
                        y0 + 170))
        return false;
    const std::pair<juce::String, int> fields[] = {
        {documentTitle, 80}, {documentNumber, 60}, {details->ZgetSheetAuthor(), 40}, {documentDate, 20}};
    for (const auto& [text, lineY] : fields)
        if (!zwriteDXFMText(stream, handles, text, 235, 20, 8.0f, 4, black, x0 + width - 240, y0 + lineY))
            return false;
    return true;
}
