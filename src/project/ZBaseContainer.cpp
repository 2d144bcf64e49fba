/*
 * A container owns its child objects. It keeps them in a vector whose order is the walking and
 * writing order, and in a map from 16-bit component id to child for lookup. A separate id
 * allocator hands out ids, and an optional name registry keeps child names unique. Each child also
 * carries a display order, which is renumbered densely after removals and topped by
 * highestDisplayOrder. Container listeners hear resizes and additions, while removal listeners
 * hear removals. Loading builds children through the factory, then the editing attributes, then
 * reconnects links once every child exists.
 */
#include "project/ZBaseContainer.h"

#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZConnectivityComponent.h"
#include "model/ZIO.h"
#include "model/ZNamedComponent.h"
#include "model/ZSizableComponent.h"
#include "project/ProjectXmlNames.h"
#include "project/ZContainerEditingAttributes.h"
#include "project/ZContainerListener.h"
#include "project/ZControlElementServices.h"
#include "project/ZPanelPageServices.h"

#include <algorithm>
#include <utility>

namespace
{
// The same id as the editing-attributes row registered among the project factory rows.
constexpr int editingAttributesID = 231001;
// Object ids that ZloadContainerXML reads under a replacement id chosen from the element's
// DEF_NAME.
constexpr int danteIOOldTransmitterID = 70015;
constexpr int danteIOOldReceiverID = 70016;
// zassignCompID refuses this value as a fixed id, and it bounds the scan for a free id.
constexpr juce::uint16 noFreeCompID = 65535;

const juce::String& emptyName()
{
    // A static string, so the reference that ZgetChildName returns stays valid after the call.
    static const juce::String empty;
    return empty;
}

// Tells listeners from the last registered to the first.
template <typename Call> void tellListeners(const juce::Array<ZContainerListener*>& listeners, Call call)
{
    // The loop counts down and rechecks the size because a listener may unregister itself or
    // others while it is being called. For example, with three listeners, suppose the one at index
    // 2 removes itself and the one at index 1. Index 1 then fails the size check and is skipped,
    // so no stale pointer is used.
    for (int i = listeners.size(); --i >= 0;)
        if (i < listeners.size())
            call(*listeners.getUnchecked(i));
}
} // namespace

ZBaseContainer::ZBaseContainer() = default;

ZBaseContainer::~ZBaseContainer()
{
    // Children are deleted outright here. No listener is told, and no id or registered name is
    // released.
    zdeleteAllChildren();
}

void ZBaseContainer::zdeleteAllChildren()
{
    // The vector is emptied before any delete, so code reached from a child's destructor sees an
    // empty container rather than dangling pointers.
    const auto owned = std::exchange(children, {});
    childMap.clear();
    for (auto* child : owned)
        delete child;
}

ZBaseObject* ZBaseContainer::ZgetNextChild(int& index) const
{
    // The index advances only when a child is returned, so a walk starts at 0 and ends at the
    // first null. A negative or past-the-end index returns null without changing the index.
    if (index < 0 || index >= ZgetNumChildren())
        return nullptr;
    return children[static_cast<size_t>(index++)];
}

void ZBaseContainer::ZgetStoredArea(int& a, int& b, int& c, int& d, bool& flag) const
{
    a = storedArea[0], b = storedArea[1], c = storedArea[2], d = storedArea[3], flag = storedAreaFlag;
}

void ZBaseContainer::ZsetStoredArea(int a, int b, int c, int d, bool flag)
{
    storedArea[0] = a, storedArea[1] = b, storedArea[2] = c, storedArea[3] = d, storedAreaFlag = flag;
}

void ZBaseContainer::ZaddContainerListener(ZContainerListener* listener)
{
    // Null is ignored, and registering the same listener twice keeps one entry.
    if (listener != nullptr)
        containerListeners.addIfNotAlreadyThere(listener);
}

void ZBaseContainer::ZremoveContainerListener(ZContainerListener* listener)
{
    containerListeners.removeFirstMatchingValue(listener);
}

void ZBaseContainer::ZaddRemovalListener(ZContainerListener* listener)
{
    if (listener != nullptr)
        removalListeners.addIfNotAlreadyThere(listener);
}

void ZBaseContainer::ZremoveRemovalListener(ZContainerListener* listener)
{
    removalListeners.removeFirstMatchingValue(listener);
}

ZBaseObject* ZBaseContainer::ZgetChild(juce::uint16 compID)
{
    // Only finds a child under the id it had when it was added to the map.
    const auto found = childMap.find(compID);
    return found == childMap.end() ? nullptr : found->second;
}

const juce::String& ZBaseContainer::ZgetChildName(juce::uint16 compID)
{
    // Unnamed children and unknown ids both give the static empty string.
    if (auto* named = dynamic_cast<ZNamedComponent*>(ZgetChild(compID)))
        return named->ZgetName();
    return emptyName();
}

void ZBaseContainer::ZsetContainerSize(int width, int height)
{
    // Setting the same size again tells no listener.
    if (width == containerWidth && height == containerHeight)
        return;
    containerWidth = width;
    containerHeight = height;
    tellListeners(containerListeners, [&](ZContainerListener& l) { l.ZcontainerResized(width, height); });
}

void ZBaseContainer::zaddChildName(ZBaseObject* child)
{
    auto* named = dynamic_cast<ZNamedComponent*>(child);
    if (nameRegistry == nullptr || named == nullptr)
        return;
    juce::String name = named->ZgetName();
    // The loop repeats because a suggested unique name may itself already be taken. The final name
    // is written back to the child and then registered.
    while (nameRegistry->ZhasName(name))
        name = nameRegistry->ZgetUniqueName(name);
    named->ZsetName(name);
    nameRegistry->ZaddName(name);
}

void ZBaseContainer::zassignCompID(ZBaseObject* child)
{
    const juce::uint16 compID = child->ZgetCompID();
    // A child that arrives with an id keeps it. A clash is only logged, and the child is still
    // added by ZaddChild.
    if (compID != 0)
    {
        if (compID == noFreeCompID || ids.ZisIDUnavailable(compID, child))
            zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZaddChild: duplicate child compID. Cannot add to ID list :" +
                                            juce::String(compID));
        else
            ids.ZaddID(compID, child);
        return;
    }

    // An id of zero means "unassigned", and the allocator hands out the next one.
    juce::uint16 newID = ids.ZgetNextID(child);
    // Past the top: the lowest id nobody holds, so a long-edited container never runs dry.
    for (juce::uint16 id = 1; newID == 0 && id < noFreeCompID; ++id)
        if (ids.ZgetObject(id) == nullptr)
        {
            ids.ZaddID(id, child);
            newID = id;
        }
    child->ZsetCompID(newID);
}

void ZBaseContainer::ZaddChild(ZBaseObject* child)
{
    if (child == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZaddChild: trying to add null child");
        return;
    }
    // The name is settled before the id so that the registry holds the final name before listeners
    // hear of the child.
    zaddChildName(child);
    zassignCompID(child);

    const juce::uint16 compID = child->ZgetCompID();
    // A second child with the same id is still listed in children, but ZgetChild keeps finding the
    // earlier one.
    if (childMap.count(compID) != 0)
        zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZaddChild: duplicate child compID :" + juce::String(compID));
    else
        childMap.emplace(compID, child);
    children.push_back(child);

    // A negative order places the child on top; for example, with highestDisplayOrder at 4 it gets
    // 5. An explicit order such as 9 is kept and raises the highest to 9.
    if (child->ZgetDisplayOrder() < 0)
        child->ZsetDisplayOrder(++highestDisplayOrder);
    else
        highestDisplayOrder = juce::jmax(highestDisplayOrder, child->ZgetDisplayOrder());

    tellListeners(containerListeners, [&](ZContainerListener& l) { l.ZcontainerChildAdded(child); });
}

void ZBaseContainer::ZremoveChildByID(juce::uint16 compID)
{
    // An unknown id does nothing.
    if (auto* child = ZgetChild(compID))
        ZremoveChild(child);
}

void ZBaseContainer::ZremoveChild(ZBaseObject* child)
{
    if (child == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZremoveChild: trying to remove null child");
        return;
    }
    // Links are released before the child leaves, so no linked component is left pointing at it.
    if (auto* sizable = dynamic_cast<ZSizableComponent*>(child))
        sizable->ZreleaseLinks();
    if (auto* named = dynamic_cast<ZNamedComponent*>(child); named != nullptr && nameRegistry != nullptr)
        nameRegistry->ZremoveName(named->ZgetName());

    // Only the child that holds its id frees it: a duplicate never frees the earlier child's id.
    const juce::uint16 compID = child->ZgetCompID();
    if (compID != 0 && ids.ZgetObject(compID) == child)
        ids.ZreleaseID(compID);

    // The map holds a child under the id it was added with; a child whose id changed since is
    // looked for in the whole map.
    if (const auto found = childMap.find(compID); found != childMap.end() && found->second == child)
        childMap.erase(found);
    else
        for (auto it = childMap.begin(); it != childMap.end();)
            it = it->second == child ? childMap.erase(it) : std::next(it);
    children.erase(std::remove(children.begin(), children.end(), child), children.end());
    // Renumbers the remaining children without gaps.
    zreorderDisplayOrder();

    // Removal listeners are told before the delete, so they can still read the child.
    tellListeners(removalListeners, [&](ZContainerListener& l) { l.ZcontainerChildRemoved(child); });
    // An undo copy is left alive, since its undo entry still holds it.
    if (!child->ZisUndoCopy())
        delete child;
}

void ZBaseContainer::ZremoveAllChildren()
{
    // ZremoveChild erases from children, so a copy is iterated instead of the live vector.
    const auto copy = children;
    for (auto* child : copy)
        ZremoveChild(child);
}

ZBaseObject* ZBaseContainer::ZgetChildByDisplayOrder(int& order)
{
    // The order advances even when no child matches. A caller walking upward therefore stops at
    // the first order no child holds, and a duplicated order yields only the first match in vector
    // order.
    const int wanted = order++;
    for (auto* child : children)
        if (child->ZgetDisplayOrder() == wanted)
            return child;
    return nullptr;
}

void ZBaseContainer::ZsetChildDisplayOrder(ZBaseObject* child, int order)
{
    // Every other child at or above the target moves up one to open the slot; this happens even
    // when child is not listed. For example, orders 0, 1 and 2 with the last set to 0 become 1, 2
    // and 0. The slot the child leaves stays empty until the next renumbering.
    for (auto* other : children)
        if (other != child && other->ZgetDisplayOrder() >= order)
            other->ZsetDisplayOrder(other->ZgetDisplayOrder() + 1);
    if (std::find(children.begin(), children.end(), child) != children.end())
        child->ZsetDisplayOrder(order);
}

void ZBaseContainer::ZmoveChild(int fromIndex, int toIndex)
{
    const int count = ZgetNumChildren();
    if (fromIndex < 0 || fromIndex >= count || count == 0)
        return;
    // Only vector order changes, not display order. The target is clamped, so with three children
    // a move to 10 lands at index 2.
    toIndex = juce::jlimit(0, count - 1, toIndex);
    auto* child = children[static_cast<size_t>(fromIndex)];
    children.erase(children.begin() + fromIndex);
    children.insert(children.begin() + toIndex, child);
}

void ZBaseContainer::ZbringChildToFront(juce::uint16 compID)
{
    if (auto* child = ZgetChild(compID))
        child->ZsetDisplayOrder(++highestDisplayOrder);
}

void ZBaseContainer::ZsendChildToBack(juce::uint16 compID)
{
    auto* child = ZgetChild(compID);
    if (child == nullptr)
        return;
    // Children with negative orders are not shifted. highestDisplayOrder is left as it was.
    for (auto* other : children)
        if (other != child && other->ZgetDisplayOrder() >= 0)
            other->ZsetDisplayOrder(other->ZgetDisplayOrder() + 1);
    child->ZsetDisplayOrder(0);
}

void ZBaseContainer::zreorderDisplayOrder()
{
    auto ranked = children;
    // The stable sort keeps vector order among equal display orders; for example, orders 3, 7 and
    // 7 become 0, 1 and 2 in that order. An empty container leaves highestDisplayOrder at -1.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](auto* a, auto* b) { return a->ZgetDisplayOrder() < b->ZgetDisplayOrder(); });
    for (size_t i = 0; i < ranked.size(); ++i)
        ranked[i]->ZsetDisplayOrder(static_cast<int>(i));
    highestDisplayOrder = static_cast<int>(ranked.size()) - 1;
}

juce::String ZBaseContainer::ZgetUniqueChildName(const juce::String& name) const
{
    // Returns the name itself when there is no registry or the name is free. Nothing is reserved
    // here.
    if (nameRegistry == nullptr)
        return name;
    juce::String unique = name;
    while (nameRegistry->ZhasName(unique))
        unique = nameRegistry->ZgetUniqueName(unique);
    return unique;
}

bool ZBaseContainer::ZreserveChildName(const juce::String& name)
{
    // Without a registry both reserving and releasing a name always succeed.
    if (nameRegistry == nullptr)
        return true;
    if (nameRegistry->ZhasName(name))
        return false;
    nameRegistry->ZaddName(name);
    return true;
}

bool ZBaseContainer::ZreleaseChildName(const juce::String& name)
{
    if (nameRegistry == nullptr)
        return true;
    if (!nameRegistry->ZhasName(name))
        return false;
    nameRegistry->ZremoveName(name);
    return true;
}

void ZBaseContainer::ZenableUniqueRegistries(bool withNames, bool withIds32)
{
    // A true flag replaces any existing registry with an empty one, so names or ids recorded
    // before are forgotten. A false flag leaves the existing registry untouched.
    if (withNames)
        nameRegistry = std::make_unique<ZUniqueName>();
    if (withIds32)
        ids32 = std::make_unique<ZUnique32BitID>();
}

ZContainerEditingAttributes* ZBaseContainer::ZgetEditingAttributes()
{
    // Built on first use through the factory. If the factory builds nothing of this type, the
    // pointer stays null and the next call tries again.
    if (editingAttributes == nullptr)
        editingAttributes.reset(
            dynamic_cast<ZContainerEditingAttributes*>(ZBaseObject::ZcreateObject(editingAttributesID, nullptr)));
    return editingAttributes.get();
}

bool ZBaseContainer::zacceptsChild(const ZBaseObject& object) const
{
    // Accepts components only, and never a nested container.
    return dynamic_cast<const ZComponent*>(&object) != nullptr &&
           dynamic_cast<const ZBaseContainer*>(&object) == nullptr;
}

bool ZBaseContainer::ZloadContainerXML(const juce::XmlElement& element)
{
    // The factory needs this container as a base object to use it as the children's parent.
    auto* self = dynamic_cast<ZBaseObject*>(this);
    if (self == nullptr)
    {
        zwriteSystemLog(ZLOG_INFO, "ZBaseContainer->ZloadContainerXML: Non Base Object passed in. Invalid object!");
        return false;
    }

    for (auto* childElement : element.getChildIterator())
    {
        // Elements with tags the container does not take, or with no DEF_ID attribute, are passed
        // over silently.
        if (!acceptedChildTags.contains(childElement->getTagName()))
            continue;
        if (!childElement->hasAttribute(ZModelXml::DEF_ID.name))
            continue;
        int objectID = ZgetXMLObjectID(*childElement);
        // The old ids are replaced only for these two DEF_NAME values. Any other name keeps the id
        // as read.
        if (objectID == danteIOOldTransmitterID || objectID == danteIOOldReceiverID)
        {
            const auto defName = childElement->getStringAttribute(ZProjectXml::DEF_NAME.name);
            if (defName == "SYSTEM_DANTE_IO_TRANSMITTER")
                objectID = 70019;
            else if (defName == "SYSTEM_DANTE_IO_RECEIVER")
                objectID = 70020;
        }
        if (objectID == zNoObjectID)
            continue;

        std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(objectID, self));
        // An object of the wrong kind is deleted by the unique_ptr and skipped. A null object or a
        // failed load aborts the whole load instead, and children added before it stay in the
        // container.
        if (object != nullptr && !zacceptsChild(*object))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZloadContainerXML: object ID " + juce::String(objectID) +
                                            " does not belong in this container, skipped");
            continue;
        }
        if (object == nullptr || !object->ZloadXML(*childElement))
            return false;
        ZaddChild(object.release());
    }

    // Each EDIT_ATTR element replaces the previous attributes, so the last one read wins.
    for (auto* attributesElement : element.getChildWithTagNameIterator(ZModelXml::EDIT_ATTR))
    {
        editingAttributes.reset(
            dynamic_cast<ZContainerEditingAttributes*>(ZBaseObject::ZcreateObject(editingAttributesID, nullptr)));
        if (editingAttributes == nullptr || !editingAttributes->ZloadXMLAttribute(*attributesElement))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer->ZloadXML: Error loading Editing Attriubte!");
            editingAttributes.reset();
            return false;
        }
    }

    // Links are reconnected only after every child exists, so a link can reach a child that
    // appears later in the file.
    if (!ZreConnectChildComponentLinks())
    {
        zwriteSystemLog(ZLOG_INFO, "ZBaseContainer->ZloadContainerXML: Error re-connecting all links");
        return false;
    }
    return true;
}

bool ZBaseContainer::ZwriteChildrenXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // Children are written in vector order rather than display order, and the editing attributes
    // come after them, which matches how they are read back.
    for (auto* child : children)
        if (child == nullptr || !child->ZsaveXML(stream, withDependents, context1, context2))
            return false;
    if (editingAttributes != nullptr)
        return editingAttributes->ZsaveXML(stream, withDependents, context1, context2);
    return true;
}

bool ZBaseContainer::ZloadContainerXMLFromResource(const juce::String& name)
{
    // The base version of this and the following hooks only logs and reports failure.
    zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer->ZloadContainerXMLFromResource: Not implemented for resource:" + name);
    return false;
}

bool ZBaseContainer::ZloadContainerXMLFromDataBuffer(const juce::MemoryBlock&)
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer->ZloadContainerXMLFromDataBuffer: Not implemented");
    return false;
}

bool ZBaseContainer::ZcreateObjectEditor(ZBaseObject*, int&, juce::Array<ZBaseObject*>&)
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer->ZcreateObjectEditor: No Editor defined for object!");
    return false;
}

bool ZBaseContainer::ZcreateObjectControlPanel()
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer->ZcreateObjectControlPanel: No Control Panel defined for object!");
    return false;
}

ZBaseObject* ZBaseContainer::ZcreateObjectEditorForChild(ZBaseObject*, ZBaseObject*)
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer->ZcreateObjectEditorForChild: No Editor defined for object!");
    return nullptr;
}

bool ZBaseContainer::ZcopyChildrenToContainer(ZBaseContainer* target)
{
    auto* targetObject = dynamic_cast<ZBaseObject*>(target);
    if (targetObject == nullptr)
        return false;
    target->containerWidth = containerWidth;
    target->containerHeight = containerHeight;
    for (auto* child : children)
    {
        // Each copy is built through the factory with the target as parent, then cloned from its
        // source child. A child the factory cannot build is skipped without a log.
        auto* copy = ZBaseObject::ZcreateObject(child->ZgetObjectID(), targetObject);
        if (copy == nullptr)
            continue;
        child->ZobjectClone(copy, 1);
        auto* childContainer = dynamic_cast<ZBaseContainer*>(child);
        auto* copyContainer = dynamic_cast<ZBaseContainer*>(copy);
        // Nested containers are copied recursively before the copy joins the target, so the
        // target's ZaddChild sees a filled copy.
        if (childContainer != nullptr && copyContainer != nullptr)
            childContainer->ZcopyChildrenToContainer(copyContainer);
        target->ZaddChild(copy);
    }
    // Delegates are set before relinking, so each copied child resolves its links through the
    // target. The result is the relinking result.
    target->ZupdateChildParentContainer();
    return target->ZreConnectChildComponentLinks();
}

void ZBaseContainer::ZupdateChildParentContainer()
{
    auto* self = dynamic_cast<ZComponent*>(this);
    if (self == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZupdateChildParentContainer: Invalid parent container object!");
        return;
    }
    // Each child that has connectivity gets this container as its delegate.
    for (auto* child : children)
        if (auto* connectivity = dynamic_cast<ZConnectivityComponent*>(child))
            connectivity->ZsetDelegate(self);
}

bool ZBaseContainer::ZreConnectChildComponentLinks()
{
    bool allConnected = true;
    for (auto* child : children)
    {
        auto* connectivity = dynamic_cast<ZConnectivityComponent*>(child);
        // A failure is logged and the loop continues, so every broken child is reported; any
        // failure makes the result false.
        if (connectivity == nullptr || connectivity->ZreConnectComponentLinks())
            continue;
        zwriteSystemLog(ZLOG_ERROR, "ZBaseContainer::ZreConnectChildComponentLinks: Error connecting component ID:" +
                                        juce::String(child->ZgetCompID()) +
                                        " Component Name:" + connectivity->ZgetName());
        allConnected = false;
    }
    return allConnected;
}

bool ZBaseContainer::ZcheckLinkTagName(const juce::String& name, ZIO* point)
{
    // A tag name is free only when every child with connectivity agrees.
    for (auto* child : children)
        if (auto* connectivity = dynamic_cast<ZConnectivityComponent*>(child))
            if (!connectivity->ZisLinkTagNameFree(name, point))
                return false;
    return true;
}

void ZBaseContainer::ZgetChildrenExtent(int& right, int& bottom) const
{
    right = 0;
    bottom = 0;
    // Only sizable children count. The result is 0, 0 with none, and children lying at negative
    // positions never push it below 0.
    for (auto* child : children)
        if (auto* sizable = dynamic_cast<ZSizableComponent*>(child))
        {
            right = juce::jmax(right, sizable->ZgetX() + sizable->ZgetWidth());
            bottom = juce::jmax(bottom, sizable->ZgetY() + sizable->ZgetHeight());
        }
}

bool ZBaseContainer::ZwriteContainerSizeXML(juce::OutputStream& stream)
{
    // The height is not written once the width write fails.
    return zwriteXMLIntAttribute(stream, ZProjectXml::CONTAINER_WIDTH, containerWidth) &&
           zwriteXMLIntAttribute(stream, ZProjectXml::CONTAINER_HEIGHT, containerHeight);
}

void ZBaseContainer::ZloadContainerSizeXML(const juce::XmlElement& element)
{
    // A missing attribute reads as 0.
    containerWidth = element.getIntAttribute(ZProjectXml::CONTAINER_WIDTH.name);
    containerHeight = element.getIntAttribute(ZProjectXml::CONTAINER_HEIGHT.name);
}

bool ZBaseContainer::ZwriteChildrenDXF(juce::OutputStream& stream, const juce::Point<int>& origin,
                                       const juce::Point<int>& size, int& handles)
{
    int order = 0;
    // Children are drawn from back to front by display order. Child containers flagged as drawing
    // pages are left out.
    while (auto* child = ZgetChildByDisplayOrder(order))
    {
        if (auto* childContainer = dynamic_cast<ZBaseContainer*>(child);
            childContainer != nullptr && childContainer->drawingPage)
            continue;
        // Each child gets its own copy of the origin, so a child that moves it does not shift the
        // next one.
        auto childOrigin = origin;
        if (!child->ZwriteDXF(stream, childOrigin, size, handles))
            return false;
    }
    return true;
}

bool ZBaseContainer::ZisCANBusIDFree(int busID) const
{
    int childBusID = 0;
    for (auto* child : children)
        if (auto* page = dynamic_cast<ZPanelPageServices*>(child); page != nullptr && page->ZgetCANBusID(childBusID))
            if (childBusID == busID)
                return false;
    return true;
}

bool ZBaseContainer::ZcollectPanelImages(ZPanelImageList& images)
{
    // When this container is itself a page, its background is named first. After that each control
    // element adds its images, and the first failure stops the collection.
    if (auto* page = dynamic_cast<ZPanelPageServices*>(this); page != nullptr && !page->ZnameBackgroundImage(images))
        return false;
    for (auto* child : children)
        if (auto* element = dynamic_cast<ZControlElementServices*>(child))
            if (!element->ZnamePanelImages(images))
                return false;
    return true;
}

void ZBaseContainer::ZcollectControlDeviceIDs(juce::Array<int>& deviceIDs)
{
    for (auto* child : children)
        if (auto* element = dynamic_cast<ZControlElementServices*>(child))
            element->ZcollectDeviceIDs(deviceIDs);
}

void ZBaseContainer::ZremapControlGenericDrivers(const std::map<int, int>& drivers)
{
    for (auto* child : children)
        if (auto* element = dynamic_cast<ZControlElementServices*>(child))
            element->ZremapGenericDriver(drivers);
}

void ZBaseContainer::ZbindGenericControls(int driverID)
{
    for (auto* child : children)
        if (auto* element = dynamic_cast<ZControlElementServices*>(child))
            if (auto* generic = dynamic_cast<ZDSPGenericParameterID*>(element->ZgetBoundParameter(0)))
            {
                element->ZsetControlKind(4);
                bool changed = false;
                generic->ZsetProtocol(driverID, changed);
            }
}

void ZBaseContainer::ZremapControlParameterDevice(juce::uint16 deviceID, juce::uint32 physicalIDLow,
                                                  juce::uint32 physicalIDHigh)
{
    // The two halves form one 64-bit id; for example, high 1 and low 2 give 4294967298.
    const auto physicalID = static_cast<juce::int64>((static_cast<juce::uint64>(physicalIDHigh) << 32) | physicalIDLow);
    for (auto* child : children)
    {
        auto* element = dynamic_cast<ZControlElementServices*>(child);
        // Only elements of kind 1 are remapped, and within them only bound parameters of the main
        // or third DSP family.
        if (element == nullptr || element->ZgetControlKind() != 1)
            continue;
        for (int i = 0; i < element->ZgetNumBoundParameters(); ++i)
            if (auto* address = dynamic_cast<ZDSPKorvelParameterID*>(element->ZgetBoundParameter(i));
                address != nullptr && (address->ZgetDSPType() == ZDSPKorvelParameterID::mainFamily ||
                                       address->ZgetDSPType() == ZDSPKorvelParameterID::thirdFamily))
            {
                address->ZsetDeviceID(deviceID);
                address->ZsetPhysicalDeviceID(physicalID);
            }
    }
}

void ZBaseContainer::ZcollectControlObjectIDs(bool protocolKind, juce::Array<juce::uint32>& objectIDs)
{
    // Protocol elements are kind 4 and the others kind 3. objectID is read only when the getter
    // answers true, and an id already in the list is not added twice.
    const int kind = protocolKind ? 4 : 3;
    juce::uint32 objectID = 0;
    for (auto* child : children)
        if (auto* element = dynamic_cast<ZControlElementServices*>(child);
            element != nullptr && element->ZgetControlKind() == kind && element->ZgetBoundProtocolObjectID(objectID))
            objectIDs.addIfNotAlreadyThere(objectID);
}
