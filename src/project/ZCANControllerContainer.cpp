/*
 * Holds a device's CAN panel pages, one per bus id from 0 to 15, and lets only such pages in as
 * children. ZcreateSpecificChild builds a page from a panel resource, names it, puts it on its bus
 * id and adds it. ZgetFreeBusID finds the next unused id for a new page. Editors and saving go
 * through the shared page and subcontainer helpers, using this container's page and editor ids.
 */
#include "project/ZCANControllerContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"
#include "project/ZPanelPageServices.h"

#include <memory>

namespace
{
// True only for a panel page made with the CAN page object id; zacceptsChild uses it as the filter
// when children are read from a file.
bool isCANPage(const ZBaseObject* object)
{
    return zisPanelPageOf(object, ZCANControllerContainer::canPageObjectID);
}
} // namespace

ZCANControllerContainer::ZCANControllerContainer()
{
    acceptedChildTags.add(ZProjectXml::canControllerChildTag);
}

bool ZCANControllerContainer::zacceptsChild(const ZBaseObject& object) const
{
    return isCANPage(&object);
}

bool ZCANControllerContainer::ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType,
                                                  juce::Array<ZBaseObject*>& editors)
{
    panelType = 1;
    zaddPageEditors(*this, canPageObjectID, pageEditorID, parentObject, editors);
    return true;
}

ZBaseObject* ZCANControllerContainer::ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child)
{
    return zcreatePageEditorForChild(*this, canPageObjectID, pageEditorID, parentObject, child,
                                     "ZCANControllerContainer->ZcreateObjectEditorForChild: Child not found!");
}

ZBaseObject* ZCANControllerContainer::ZcreateDefaultChild()
{
    zwriteSystemLog(ZLOG_ERROR,
                    "ZCANControllerContainer::ZcreateDefaultChild: CAN Controller does not support create default child");
    return nullptr;
}

ZBaseObject* ZCANControllerContainer::ZcreateSpecificChild(const juce::String& resourceName, const juce::String& name,
                                                           juce::uint8 busID)
{
    const auto fail = [&]() -> ZBaseObject*
    {
        zwriteSystemLog(ZLOG_ERROR, "ZCANControllerContainer::ZcreateSpecificChild: Cannot create child panel from " +
                                        resourceName + " on bus id " + juce::String(busID));
        return nullptr;
    };
    // busID is unsigned, so only the upper bound needs checking: 16 or more fails, while 15 is
    // accepted.
    if (busID >= busIDCount)
        return fail();
    // The unique_ptr deletes the page on any failure below; the container takes the page only
    // after ZaddChild, when release hands it over.
    std::unique_ptr<ZBaseObject> page(ZBaseObject::ZcreateObject(canPageObjectID, this));
    auto* services = dynamic_cast<ZPanelPageServices*>(page.get());
    auto* container = dynamic_cast<ZBaseContainer*>(page.get());
    auto* named = dynamic_cast<ZNamedComponent*>(page.get());
    if (services == nullptr || container == nullptr || named == nullptr ||
        !container->ZloadContainerXMLFromResource(resourceName))
        return fail();
    named->ZsetName(name);
    services->ZsetCANBusID(busID);
    services->ZsetResourceName(resourceName);
    ZaddChild(page.get());
    return page.release();
}

int ZCANControllerContainer::ZgetFreeBusID() const
{
    // Returns the lowest free id. With pages on buses 0, 1 and 3 it gives 2; with all 16 buses
    // taken it gives 99.
    for (int id = 0; id < busIDCount; ++id)
        if (ZBaseContainer::ZisCANBusIDFree(id))
            return id;
    return noFreeBusID;
}

bool ZCANControllerContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                       void* context2)
{
    return zsaveTaggedElement(*this, ZProjectXml::CAN_CONTROLLER, stream, withDependents, context1, context2);
}
