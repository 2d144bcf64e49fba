#pragma once

#include "foundation/ids/ZUnique16BitID.h"
#include "foundation/ids/ZUnique32BitID.h"
#include "foundation/ids/ZUniqueName.h"
#include "model/ZContainerServices.h"
#include <juce_graphics/juce_graphics.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class ZContainerEditingAttributes;
class ZContainerListener;
class ZLink;
class ZPanelImageList;

// The container half of every object that holds design objects: owns its children in insertion
// order, numbers their display order, finds them by component id, hands out unique component ids,
// optionally keeps child names unique, and reads and writes its children. A concrete container
// derives from it and from a design-object base.
class ZBaseContainer : public ZContainerServices
{
public:
    ZBaseContainer();
    ~ZBaseContainer() override;

    virtual bool ZcopyChildrenToContainer(ZBaseContainer* target);
    bool ZloadContainerXML(const juce::XmlElement& element) override;
    bool ZwriteChildrenXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    virtual bool ZloadContainerXMLFromResource(const juce::String& name);
    virtual bool ZloadContainerXMLFromDataBuffer(const juce::MemoryBlock& data);
    // The editors that show this container (appended to editors) and the editor panel type they
    // need; false when the container has none.
    virtual bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors);
    virtual bool ZcreateObjectControlPanel();
    virtual ZBaseObject* ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child);
    bool ZisContainerTypeInMask(juce::uint32 mask) const override { return false; }
    virtual ZBaseObject* ZgetChild(juce::uint16 compID);
    virtual const juce::String& ZgetChildName(juce::uint16 compID);
    virtual void ZsetContainerSize(int width, int height);
    virtual void ZaddChild(ZBaseObject* child);
    virtual void ZremoveChildByID(juce::uint16 compID);
    virtual void ZremoveChild(ZBaseObject* child);
    virtual void ZremoveAllChildren();
    virtual ZBaseObject* ZcreateDefaultChild() { return nullptr; }

    void ZaddContainerListener(ZContainerListener* listener);
    void ZremoveContainerListener(ZContainerListener* listener);
    void ZaddRemovalListener(ZContainerListener* listener);
    void ZremoveRemovalListener(ZContainerListener* listener);

    int ZgetNumChildren() const { return static_cast<int>(children.size()); }
    ZBaseObject* ZgetNextChild(int& index) const;
    int ZgetContainerWidth() const override { return containerWidth; }
    int ZgetContainerHeight() const override { return containerHeight; }
    void ZgetStoredArea(int& a, int& b, int& c, int& d, bool& flag) const;
    void ZsetStoredArea(int a, int b, int c, int d, bool flag);
    bool ZgetGrowsWithContents() const { return growsWithContents; }
    bool ZgetPageSizingAllowed() const { return pageSizingAllowed; }
    bool ZisDrawingPage() const override { return drawingPage; }

    ZBaseObject* ZgetChildByDisplayOrder(int& order) override;
    void ZsetChildDisplayOrder(ZBaseObject* child, int order);
    void ZmoveChild(int fromIndex, int toIndex);
    void ZbringChildToFront(juce::uint16 compID);
    void ZsendChildToBack(juce::uint16 compID);
    void zreorderDisplayOrder();
    int ZgetHighestDisplayOrder() const { return highestDisplayOrder; }

    juce::String ZgetUniqueChildName(const juce::String& name) const;
    bool ZreserveChildName(const juce::String& name) override;
    bool ZreleaseChildName(const juce::String& name) override;
    void ZenableUniqueRegistries(bool withNames, bool withIds32) override;
    bool ZhasNameRegistry() const { return nameRegistry != nullptr; }
    ZUnique32BitID* ZgetIds32() const { return ids32.get(); }

    ZContainerEditingAttributes* ZgetEditingAttributes();
    ZContainerEditingAttributes* ZpeekEditingAttributes() const { return editingAttributes.get(); }

    void ZupdateChildParentContainer();
    bool ZreConnectChildComponentLinks();
    bool ZcheckLinkTagName(const juce::String& name, ZIO* point);
    bool ZcheckLinkTagNameUnique(const juce::String& name, ZIO* skipPoint) override
    {
        return ZcheckLinkTagName(name, skipPoint);
    }
    void ZgetChildrenExtent(int& right, int& bottom) const;
    bool ZwriteContainerSizeXML(juce::OutputStream& stream) override;
    void ZloadContainerSizeXML(const juce::XmlElement& element) override;
    bool ZwriteChildrenDXF(juce::OutputStream& stream, const juce::Point<int>& origin, const juce::Point<int>& size,
                           int& handles);
    ZBaseObject* ZgetChildByCompID(juce::uint16 compID) override { return ZgetChild(compID); }

    // Walks over the panel pages and control elements among the children.
    bool ZisCANBusIDFree(int busID) const;
    bool ZcollectPanelImages(ZPanelImageList& images);
    void ZcollectControlDeviceIDs(juce::Array<int>& deviceIDs);
    void ZremapControlGenericDrivers(const std::map<int, int>& drivers);
    // Elements whose first bound parameter is a generic-protocol address take control kind 4 and
    // that address takes the driver id.
    void ZbindGenericControls(int driverID);
    // Elements of control kind 1: their main- and third-family parameter addresses move to the device.
    void ZremapControlParameterDevice(juce::uint16 deviceID, juce::uint32 physicalIDLow, juce::uint32 physicalIDHigh);
    // Elements of control kind 4 (protocolKind) or 3 (otherwise) with a bound protocol object.
    void ZcollectControlObjectIDs(bool protocolKind, juce::Array<juce::uint32>& objectIDs);

protected:
    const juce::Array<ZContainerListener*>& zgetContainerListeners() const { return containerListeners; }
    // Deletes every child without telling anyone; for destructors.
    void zdeleteAllChildren();

    // Whether an object built from a file belongs among this container's children; anything else
    // is dropped unread, so a file cannot plant an editor, a view or a foreign container here.
    virtual bool zacceptsChild(const ZBaseObject& object) const;

    juce::StringArray acceptedChildTags;
    int containerWidth = 3000;
    int containerHeight = 2000;
    bool pageSizingAllowed = true;
    bool growsWithContents = false;
    bool drawingPage = false;

private:
    void zaddChildName(ZBaseObject* child);
    void zassignCompID(ZBaseObject* child);

    std::vector<ZBaseObject*> children;
    int highestDisplayOrder = -1;
    int storedArea[4] = {0, 0, 0, 0};
    bool storedAreaFlag = false;
    juce::Array<ZContainerListener*> containerListeners;
    juce::Array<ZContainerListener*> removalListeners;
    std::unordered_map<juce::uint16, ZBaseObject*> childMap;
    ZUnique16BitID ids;
    std::unique_ptr<ZUniqueName> nameRegistry;
    std::unique_ptr<ZUnique32BitID> ids32;
    std::unique_ptr<ZContainerEditingAttributes> editingAttributes;

    JUCE_DECLARE_NON_COPYABLE(ZBaseContainer)
};
