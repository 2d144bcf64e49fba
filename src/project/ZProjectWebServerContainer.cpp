/*
 * Holds a device's web panel pages as children, each a panel page of webPageObjectID;
 * zacceptsChild admits nothing else. Editors are made per page through the shared page helpers. A
 * new default page takes this server's pageType together with the kind code that goes with it. The
 * element tag it saves under is elementName, which the constructor sets to the web-server tag.
 */
#include "project/ZProjectWebServerContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/SubContainerSupport.h"
#include "project/ZPanelPageServices.h"

namespace
{
// The container kind code that goes with a page type.
int kindCodeFor(int pageType)
{
    // Page type 0 maps to 4; every other type maps to 8.
    return pageType == 0 ? 4 : 8;
}

bool isWebPage(const ZBaseObject* object)
{
    return zisPanelPageOf(object, ZProjectWebServerContainer::webPageObjectID);
}
} // namespace

ZProjectWebServerContainer::ZProjectWebServerContainer() : elementName(ZProjectXml::WEB_SERVER)
{
    acceptedChildTags.add(ZProjectXml::webServerChildTag);
}

bool ZProjectWebServerContainer::zacceptsChild(const ZBaseObject& object) const
{
    return isWebPage(&object);
}

bool ZProjectWebServerContainer::ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType,
                                                     juce::Array<ZBaseObject*>& editors)
{
    panelType = 1;
    // One editor per web page; the helper's outcome is not checked, which is why the method
    // returns true.
    zaddPageEditors(*this, webPageObjectID, pageEditorID, parentObject, editors);
    return true;
}

ZBaseObject* ZProjectWebServerContainer::ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child)
{
    return zcreatePageEditorForChild(*this, webPageObjectID, pageEditorID, parentObject, child,
                                     "ZProjectWebServerContainer->ZcreateObjectEditorForChild: Child not found!");
}

ZBaseObject* ZProjectWebServerContainer::ZcreateDefaultChild()
{
    auto* page = ZBaseObject::ZcreateObject(webPageObjectID, this);
    auto* services = dynamic_cast<ZPanelPageServices*>(page);
    // An object that does not offer ZPanelPageServices is deleted here and never added.
    if (services == nullptr)
    {
        delete page;
        zwriteSystemLog(ZLOG_ERROR, "ZProjectWebServerContainer::ZcreateDefaultChild: Error creating child web panel");
        return nullptr;
    }
    // The page is typed before ZaddChild, so it joins the container already configured.
    services->ZsetWebPageType(pageType, kindCodeFor(pageType));
    ZaddChild(page);
    return page;
}

bool ZProjectWebServerContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                          void* context2)
{
    return zsaveTaggedElement(*this, elementName, stream, withDependents, context1, context2);
}
