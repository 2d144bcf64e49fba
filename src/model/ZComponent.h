#pragma once

#include "model/ZBOMItem.h"
#include "model/ZBaseObject.h"
#include "model/ZComponentDestroyedListener.h"

#include <juce_events/juce_events.h>

class ZIO;
class ZObjectDefinition;

// The base of every object that takes part in a design: devices, modules, control elements,
// drawing items, containers, connection points and links. It adds a changed flag whose changes
// reach the object's views as one coalesced change message, the object's catalogue definition,
// the model and maker texts of outside equipment, a write protection mark, destruction listeners,
// its bill-of-material line, and the requests that a component passes up the tree until an
// ancestor (a designed device, the project) answers them. Message thread.
class ZComponent : public ZBaseObject,
                   public juce::ChangeBroadcaster,
                   public juce::ChangeListener,
                   public juce::ActionListener
{
public:
    ZComponent() = default;
    ~ZComponent() override;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    // Stores the id and looks the definition up again.
    void ZsetObjectID(int newObjectID) override;

    // Numbers the item with the next value of the first or second counter and, when asked, appends
    // it to the list (setting added).
    virtual void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                              int& firstCounter, int& secondCounter);

    // Whether the user may copy and delete this component; physical I/O cards and I/O modules may not.
    virtual bool ZcanBeCopied() { return true; }
    virtual bool ZcanBeDeleted() { return true; }

    // Marks the component changed; only when that changed the flag does the request go up.
    virtual void ZmarkChanged(bool changedState);

    // Requests routed up to the designed device and the project. A designed device puts its own
    // component id in place of the device id on the way.
    // Whether a third-party control name is still free in the device.
    virtual bool ZdeviceQueryByKey(int deviceID, const juce::String& value);
    // The number of third-party controls the device holds.
    virtual int ZdeviceQuery(int deviceID);
    virtual bool ZaddThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID,
                                            const juce::String& displayName);
    // A key of -1 removes every entry of the module; a module of 0 means every module.
    virtual bool ZremoveThirdPartyControlEntry(juce::int64 parameterKey, int deviceID, int moduleCompID);
    // Whether any device of the project already uses the value (a configured IP address); the
    // message tells the user which.
    virtual bool ZaskAnyDevice(const juce::String& value, juce::String& message);

    // Sets the flag without telling the parent; true when it changed.
    virtual bool ZmarkChangedDown(bool changedState);
    // Has the component's views refresh; goes up until an object that sends its own message.
    virtual void ZbroadcastChange();

    // A connection point's label edit, propagated along its links: check, apply, notify.
    virtual bool ZcheckPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& text,
                                       juce::String& message);
    virtual bool ZapplyPropagatedLabel(int kind, ZIO* origin, ZIO* point, int value, const juce::String& text);
    virtual bool ZnotifyPropagatedLabel(int kind, ZIO* origin, ZIO* point, const juce::String& value);

    // The component owner-level questions go to when none is set.
    virtual ZComponent* ZgetDefaultDelegate() { return nullptr; }
    // The component id of the designed device this component belongs to; 0 when none.
    virtual int ZgetOwningDeviceID();
    // Lets go of the connections (connectivity components pass it to their points).
    virtual void ZreleaseLinks() {}
    virtual void ZsetDelegate(ZComponent* newDelegate) { delegate = newDelegate; }

    // Stores the flag; true when it differs from the stored one. A true value triggers the change
    // message (coalesced) whenever the component has change listeners, even when already set.
    bool zsetChanged(bool changedState);
    void ztriggerChangeUpdate() { sendChangeMessage(); }

    // The project container above this component (or the component itself when it is one).
    ZComponent* ZgetProjectContainer();

    void ZaddComponentDestroyedListener(ZComponentDestroyedListener* listener);
    void ZremoveComponentDestroyedListener(ZComponentDestroyedListener* listener);

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void actionListenerCallback(const juce::String& message) override;

    bool ZisChanged() const { return changed; }
    bool ZisEditable() const { return !notEditable; }
    void ZsetEditable(bool editable) { notEditable = !editable; }
    ZObjectDefinition* ZgetDefinition() const { return definition; }
    // The definition's name and description; empty without a definition.
    const juce::String& ZgetDefinitionName() const;
    const juce::String& ZgetDefinitionDescription() const;
    int ZgetParentCompID() const;
    ZComponent* ZgetDelegate() const { return delegate; }
    const juce::String& ZgetModelText() const { return modelText; }
    const juce::String& ZgetManufacturerText() const { return manufacturerText; }
    // Whether the element exists only on panels of the main processor family (true unless the
    // definition is a control definition without that mark).
    bool ZisQuentaOnly() const;

protected:
    // The parent when it is a component; a parent of another kind counts as none.
    ZComponent* zgetParentComponent() const;

    bool changed = false;
    ZObjectDefinition* definition = nullptr;
    ZComponent* delegate = nullptr;
    juce::String modelText;
    juce::String manufacturerText;
    bool notEditable = false;
    juce::Array<ZComponentDestroyedListener*> destroyedListeners;
};
