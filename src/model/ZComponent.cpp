/*
 * ZComponent is a base for model components. It ties each component to the library definition for
 * its object id and keeps a comp id, display order, editable flag, model text and manufacturer
 * text, which it reads from and writes to XML attributes. Property rows 42 and 20 edit the model
 * and manufacturer text. Change marks, device queries, third-party control entries and label
 * checks pass up the chain of parents that are ZComponents. Destroyed listeners are told when the
 * component is deleted.
 */
#include "model/ZComponent.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/catalogues/ZControlDefinition.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZContainerServices.h"

namespace
{
// Mask bit that ZgetProjectContainer tests to recognise the project container.
constexpr juce::uint32 projectContainerTypeBit = 1u << 0;

// A function-local static, so the getters can return a reference that outlives the call when there
// is no definition.
const juce::String& emptyText()
{
    static const juce::String empty;
    return empty;
}

// Shared by ZobjectInitialize and ZsetObjectID so that the definition follows the object id; an
// unknown id gives null, which every getter here allows for.
ZObjectDefinition* lookUpDefinition(int objectID)
{
    return ZDefinitionLibraryManager::zgetInstance().ZgetDefinition(objectID);
}
} // namespace

ZComponent::~ZComponent()
{
    // From the last to the first, re-checking the bound: a listener may remove itself.
    for (int i = destroyedListeners.size(); --i >= 0;)
    {
        if (i >= destroyedListeners.size())
            continue;
        // A null entry is skipped.
        if (auto* listener = destroyedListeners.getUnchecked(i))
            listener->ZcomponentDestroyedCallback(this);
    }
    destroyedListeners.clear();
}

void ZComponent::ZobjectInitialize()
{
    // The object id must already be set, because the definition is looked up from it.
    definition = lookUpDefinition(objectID);
    delegate = ZgetDefaultDelegate();
    notEditable = false;
    changed = false;
    modelText.clear();
    manufacturerText.clear();
    ZBaseObject::ZobjectInitialize();
}

void ZComponent::ZobjectClone(ZBaseObject* target, int option)
{
    ZBaseObject::ZobjectClone(target, option);

    // When the target is not a ZComponent only the base fields get copied. The comp id, display
    // order and changed flag are never copied here.
    auto* component = zcloneTargetAs<ZComponent>(target, "ZComponent::ZobjectClone");
    if (component == nullptr)
        return;
    component->definition = definition;
    component->notEditable = notEditable;
    component->modelText = modelText;
    component->manufacturerText = manufacturerText;
}

bool ZComponent::ZloadXML(const juce::XmlElement& element)
{
    return ZloadXMLAttribute(element);
}

bool ZComponent::ZloadXMLAttribute(const juce::XmlElement& element)
{
    ZBaseObject::ZloadXMLAttribute(element);
    // Missing attributes give comp id 0 and display order -1, which are the values the save side
    // leaves out, so a round trip keeps them. The comp id is narrowed to 16 bits, so 70000 becomes
    // 4464.
    compID = static_cast<juce::uint16>(element.getIntAttribute(ZModelXml::COMP_ID.name, 0));
    displayOrder = element.getIntAttribute(ZModelXml::DISPLAY_ORDER.name, -1);
    notEditable = zreadXMLFlag(element, ZModelXml::NON_EDITABLE);
    modelText = element.getStringAttribute(ZModelXml::O_MODEL.name);
    manufacturerText = element.getStringAttribute(ZModelXml::O_MANUFACTURER.name);
    return true;
}

bool ZComponent::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    return ZBaseObject::ZsaveXML(stream, withDependents, context1, context2);
}

bool ZComponent::ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2)
{
    // Each attribute is written only when it differs from its load default. The first failed write
    // returns false and leaves the later attributes unwritten.
    if (!ZBaseObject::ZsaveXMLAttribute(stream, context1, context2))
        return false;
    if (compID != 0 && !zwriteXMLIntAttribute(stream, ZModelXml::COMP_ID, compID))
        return false;
    if (displayOrder >= 0 && !zwriteXMLIntAttribute(stream, ZModelXml::DISPLAY_ORDER, displayOrder))
        return false;
    if (notEditable && !zwriteXMLFlagAttribute(stream, ZModelXml::NON_EDITABLE))
        return false;
    if (modelText.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::O_MODEL, modelText))
        return false;
    if (manufacturerText.isNotEmpty() && !zwriteXMLTextAttribute(stream, ZModelXml::O_MANUFACTURER, manufacturerText))
        return false;
    return true;
}

bool ZComponent::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    ZBaseObject::ZgetObjectProperties(table, permissionA, permissionB);
    // Row 2 shows the definition's description, or "Unknown" when there is no definition. The base
    // result is ignored, so this always returns true.
    table.ZsetProperty(2, true, definition != nullptr ? definition->ZgetDescription() : juce::String("Unknown"));
    return true;
}

bool ZComponent::ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table)
{
    if (ZBaseObject::ZsetObjectProperty(propertyNumber, table))
        return true;

    juce::String* text = nullptr;
    if (propertyNumber == 42)
        text = &modelText;
    else if (propertyNumber == 20)
        text = &manufacturerText;
    else
        return false;

    const auto newText = table.ZgetProperty(propertyNumber).ZgetValue().toString();
    // An unchanged value returns false and sets no change mark.
    if (newText == *text)
        return false;
    *text = newText;
    ZmarkChanged(true);
    return true;
}

void ZComponent::ZsetObjectID(int newObjectID)
{
    ZBaseObject::ZsetObjectID(newObjectID);
    definition = lookUpDefinition(newObjectID);
}

void ZComponent::ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                              int& firstCounter, int& secondCounter)
{
    // On a null item this logs, reports nothing added and leaves both counters as they were.
    if (item == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZComponent::ZfillBOMList: null bomData");
        added = false;
        return;
    }

    if (firstKind)
        ++firstCounter;
    else
        ++secondCounter;
    item->firstLineNumber = firstCounter;
    item->secondLineNumber = secondCounter;

    if (addToList)
    {
        added = true;
        list.add(item);
    }
}

void ZComponent::ZmarkChanged(bool changedState)
{
    // Climbing stops at the first component whose flag already held this state.
    if (!zsetChanged(changedState))
        return;
    if (auto* parentComponent = zgetParentComponent())
        parentComponent->ZmarkChanged(changedState);
}

bool ZComponent::ZdeviceQueryByKey(int deviceID, const juce::String& value)
{
    // Queries go to the nearest parent that is a ZComponent. With none, the answer is false or 0.
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr && parentComponent->ZdeviceQueryByKey(deviceID, value);
}

int ZComponent::ZdeviceQuery(int deviceID)
{
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr ? parentComponent->ZdeviceQuery(deviceID) : 0;
}

bool ZComponent::ZaddThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID,
                                            const juce::String& displayName)
{
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr &&
           parentComponent->ZaddThirdPartyControlEntry(parameterKey, deviceID, moduleCompID, displayName);
}

bool ZComponent::ZremoveThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID)
{
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr &&
           parentComponent->ZremoveThirdPartyControlEntry(parameterKey, deviceID, moduleCompID);
}

bool ZComponent::ZaskAnyDevice(const juce::String& value, juce::String& message)
{
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr && parentComponent->ZaskAnyDevice(value, message);
}

bool ZComponent::ZmarkChangedDown(bool changedState)
{
    // Unlike ZmarkChanged, this never climbs to the parents.
    return zsetChanged(changedState);
}

void ZComponent::ZbroadcastChange()
{
    if (auto* parentComponent = zgetParentComponent())
        parentComponent->ZbroadcastChange();
}

bool ZComponent::ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                                       juce::String& message)
{
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr && parentComponent->ZcheckPropagatedLabel(kind, origin, point, text, message);
}

bool ZComponent::ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text)
{
    auto* parentComponent = zgetParentComponent();
    return parentComponent != nullptr && parentComponent->ZapplyPropagatedLabel(kind, origin, point, value, text);
}

bool ZComponent::ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value)
{
    auto* parentComponent = zgetParentComponent();
    // Unlike the other forwarders, this returns true when there is no parent.
    return parentComponent == nullptr || parentComponent->ZnotifyPropagatedLabel(kind, origin, point, value);
}

int ZComponent::ZgetOwningDeviceID()
{
    return delegate != nullptr ? delegate->ZgetOwningDeviceID() : 0;
}

bool ZComponent::zsetChanged(bool changedState)
{
    // Returns whether the flag flipped. A change message is still sent every time the state is
    // true, even when it already was.
    const bool differs = changed != changedState;
    changed = changedState;
    if (changedState)
        sendChangeMessage(); // posts only when there are listeners; a pending message absorbs it
    return differs;
}

ZComponent* ZComponent::ZgetProjectContainer()
{
    // Walks from this object up through its parents to the first one that offers container
    // services with the project bit. It returns that object as a ZComponent, which is null if that
    // object is not one.
    for (ZBaseObject* object = this; object != nullptr; object = object->ZgetParent())
    {
        auto* container = dynamic_cast<ZContainerServices*>(object);
        if (container != nullptr && container->ZisContainerTypeInMask(projectContainerTypeBit))
            return dynamic_cast<ZComponent*>(object);
    }
    return nullptr;
}

void ZComponent::ZaddComponentDestroyedListener(ZComponentDestroyedListener* listener)
{
    // Null is ignored, and a listener already present is not added again.
    if (listener != nullptr)
        destroyedListeners.addIfNotAlreadyThere(listener);
}

void ZComponent::ZremoveComponentDestroyedListener(ZComponentDestroyedListener* listener)
{
    destroyedListeners.removeFirstMatchingValue(listener);
}

void ZComponent::changeListenerCallback(juce::ChangeBroadcaster* /*source*/)
{
    // A change from any broadcaster marks this component changed and re-broadcasts it, without
    // climbing to the parents.
    changed = true;
    sendChangeMessage();
}

void ZComponent::actionListenerCallback(const juce::String& message)
{
    // Every action message is only logged as an error.
    zwriteSystemLog(ZLOG_ERROR, "ZComponent::actionListenerCallback: Unhandled Action:" + message);
}

const juce::String& ZComponent::ZgetDefinitionName() const
{
    return definition != nullptr ? definition->ZgetName() : emptyText();
}

const juce::String& ZComponent::ZgetDefinitionDescription() const
{
    return definition != nullptr ? definition->ZgetDescription() : emptyText();
}

int ZComponent::ZgetParentCompID() const
{
    return parent != nullptr ? parent->ZgetCompID() : 0;
}

bool ZComponent::ZisQuentaOnly() const
{
    const auto* controlDefinition = dynamic_cast<const ZControlDefinition*>(definition);
    // True when the definition is not a ZControlDefinition, and that includes a null definition.
    return controlDefinition == nullptr || controlDefinition->ZisQuentaOnly();
}

ZComponent* ZComponent::zgetParentComponent() const
{
    // Null when there is no parent or the parent is not a ZComponent.
    return dynamic_cast<ZComponent*>(parent);
}
