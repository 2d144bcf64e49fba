#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

#include "foundation/logs/ZSystemLog.h"

class ZBaseObject;
class ZDeviceID;
class ZObjectDefinition;
class ZObjectPropertyTable;

// The common none value of object ids and view object ids: no class, no on-screen twin.
constexpr int zNoObjectID = 9999999;

// What a new object is made for, handed to the constructors that take it: the model object a view
// object mirrors, the container an editor shows, the proxy a found device holds (all objects), the
// device identity a proxy is made from, or the catalogue entry a device I/O card is made from.
struct ZObjectSource
{
    ZObjectSource() = default;
    ZObjectSource(std::nullptr_t) {}
    ZObjectSource(ZBaseObject* sourceObject) : object(sourceObject) {}
    ZObjectSource(ZDeviceID* sourceDeviceID) : deviceID(sourceDeviceID) {}
    ZObjectSource(ZObjectDefinition* sourceDefinition) : definition(sourceDefinition) {}

    ZBaseObject* object = nullptr;
    ZDeviceID* deviceID = nullptr;
    ZObjectDefinition* definition = nullptr;
};

// The root of every object the object factory builds: design objects, their on-screen twins,
// editors, proxies and found devices. It holds the object's identity and its place in its
// container, and declares the protocol every object answers: initialise, clone, XML, property
// sheet, DXF drawing.
class ZBaseObject
{
public:
    ZBaseObject() = default;
    virtual ~ZBaseObject() = default;

    // Back to the class defaults; the factory runs it on every new object.
    virtual void ZobjectInitialize();
    // Copies this object's values into target (normally of the same class, made by the factory).
    // Object id, parent and undo copy mark stay the target's own.
    virtual void ZobjectClone(ZBaseObject* target, int option);
    virtual bool ZloadXML(const juce::XmlElement& element);
    virtual bool ZloadXMLAttribute(const juce::XmlElement& element);
    // Writes the attributes and the ">" that closes the start tag; the tag itself is written by the
    // class that owns the element. The flag asks for dependent data (module presets) too; the two
    // context pointers belong to the caller and are passed on unchanged.
    virtual bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2);
    virtual bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2);
    // Fills the property sheet rows of this object; an editable row is read-only unless both
    // permissions are given.
    virtual bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB);
    // Takes the table's new value of one property; false when the object did not take it.
    virtual bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table);
    // Draws the object into a DXF drawing: origin is where the page lies in drawing space, size the
    // page's extent, handles the export's entity handle counter.
    virtual bool ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                           int& handles);
    virtual bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                                 int& handles, juce::uint32 colour);
    virtual void ZsetObjectID(int newObjectID);

    int ZgetObjectID() const { return objectID; }
    ZBaseObject* ZgetParent() const { return parent; }
    void ZsetParent(ZBaseObject* newParent) { parent = newParent; }
    juce::uint16 ZgetCompID() const { return compID; }
    void ZsetCompID(juce::uint16 newCompID) { compID = newCompID; }
    int ZgetDisplayOrder() const { return displayOrder; }
    void ZsetDisplayOrder(int newDisplayOrder) { displayOrder = newDisplayOrder; }
    int ZgetViewObjectID() const { return viewObjectID; }
    void ZsetViewObjectID(int newViewObjectID) { viewObjectID = newViewObjectID; }
    // A copy kept by the undo record: a container that removes it leaves it alive.
    bool ZisUndoCopy() const { return undoCopy; }
    void ZsetUndoCopy(bool isUndoCopy) { undoCopy = isUndoCopy; }

    // Builds the object of that object id, or null (logged). The caller owns the result.
    static ZBaseObject* ZcreateObject(int objectID, ZBaseObject* parent, ZObjectSource source = {});

    // The on-screen twin of this object, made by the factory with this object as its source; null
    // when the object has no twin or the factory gives no view object.
    ZBaseObject* ZcreateGUIObject(ZBaseObject* guiParent);

protected:
    // The target of a copy as the copying class's own type; null, with the caller's error line,
    // when it is of another type.
    template <typename T> static T* zcloneTargetAs(ZBaseObject* target, const char* caller)
    {
        auto* typed = dynamic_cast<T*>(target);
        if (typed == nullptr)
            zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Invalid object type!");
        return typed;
    }

    int objectID = zNoObjectID;
    ZBaseObject* parent = nullptr;
    juce::uint16 compID = 0;
    int displayOrder = -1;
    int viewObjectID = zNoObjectID;
    bool undoCopy = false;

    JUCE_DECLARE_NON_COPYABLE(ZBaseObject)
};

// The element's DEF_ID as an integer, or the none value when it has none.
int ZgetXMLObjectID(const juce::XmlElement& element);
