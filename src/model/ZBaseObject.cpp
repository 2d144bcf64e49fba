/*
 * Implements the base object protocol, which subclasses extend by calling up to it. Initialise
 * resets only the container fields, and clone copies the component id, display order and view
 * object id. Saving writes DEF_ID and closes the start tag. The property sheet, DXF and on-screen
 * twin steps supply the shared defaults. Initialise and clone never touch the object id, parent or
 * undo mark.
 */
#include "model/ZBaseObject.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "model/ModelXmlWriting.h"
#include "model/ZViewObject.h"

void ZBaseObject::ZobjectInitialize()
{
    // Only the display order, view object id and undo mark return to their defaults. The object
    // id, parent and compID are kept.
    displayOrder = -1;
    viewObjectID = zNoObjectID;
    undoCopy = false;
}

void ZBaseObject::ZobjectClone(ZBaseObject* target, int /*option*/)
{
    // A null target is ignored.
    if (target == nullptr)
        return;
    target->viewObjectID = viewObjectID;
    target->compID = compID;
    target->displayOrder = displayOrder;
}

bool ZBaseObject::ZloadXML(const juce::XmlElement& element)
{
    return ZloadXMLAttribute(element);
}

bool ZBaseObject::ZloadXMLAttribute(const juce::XmlElement& /*element*/)
{
    // The object id comes from the factory, not from the element.
    return true;
}

// withDependents is not used at this level. The closing ">" comes after every attribute a
// subclass's ZsaveXMLAttribute wrote, so subclasses add attributes there and write any child
// elements after this returns.
bool ZBaseObject::ZsaveXML(juce::OutputStream& stream, bool /*withDependents*/, void* context1, void* context2)
{
    if (!ZsaveXMLAttribute(stream, context1, context2))
        return false;
    return zwriteXMLText(stream, ">");
}

bool ZBaseObject::ZsaveXMLAttribute(juce::OutputStream& stream, void* /*context1*/, void* /*context2*/)
{
    return zwriteXMLIntAttribute(stream, ZModelXml::DEF_ID, objectID);
}

bool ZBaseObject::ZgetObjectProperties(ZObjectPropertyTable& table, bool /*permissionA*/, bool /*permissionB*/)
{
    // Property row 0 shows the component id and is always read-only here.
    table.ZsetProperty(0, true, static_cast<int>(compID));
    return true;
}

bool ZBaseObject::ZsetObjectProperty(int /*propertyNumber*/, ZObjectPropertyTable& /*table*/)
{
    return false;
}

bool ZBaseObject::ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                            int& handles)
{
    // The base draws in opaque black (0xFF000000). The base entity writes nothing and reports
    // success, so objects without a drawing still let the export go on.
    return ZwriteDXFEntity(stream, origin, size, handles, 0xFF000000);
}

bool ZBaseObject::ZwriteDXFEntity(juce::OutputStream& /*stream*/, juce::Point<int>& /*origin*/,
                                  const juce::Point<int>& /*size*/, int& /*handles*/, juce::uint32 /*colour*/)
{
    return true;
}

void ZBaseObject::ZsetObjectID(int newObjectID)
{
    objectID = newObjectID;
}

ZBaseObject* ZBaseObject::ZcreateGUIObject(ZBaseObject* guiParent)
{
    if (viewObjectID == zNoObjectID)
        return nullptr;

    // This object is the twin's source. Anything made that is not a view object is deleted, so the
    // caller gets either a view object or null.
    auto* twin = ZcreateObject(viewObjectID, guiParent, this);
    if (dynamic_cast<ZViewObject*>(twin) != nullptr)
        return twin;

    delete twin;
    return nullptr;
}

int ZgetXMLObjectID(const juce::XmlElement& element)
{
    // getIntAttribute returns the none value as the default when DEF_ID is missing.
    return element.getIntAttribute(ZModelXml::DEF_ID.name, zNoObjectID);
}
