#include "project/ZProjectWebServerContainer.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/ZPanelPageServices.h"

namespace
{
// The container kind code that goes with a page type.
int kindCodeFor(int pageType)
{
    return pageType == 0 ? 4 : 8;
}

bool isWebPage(const ZBaseObject* object)
{
    return object != nullptr && object->ZgetObjectID() == ZProjectWebServerContainer::webPageObjectID &&
           dynamic_cast<const ZPanelPageServices*>(object) != nullptr;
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
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (isWebPage(child))
            if (auto* editor = ZBaseObject::ZcreateObject(pageEditorID, parentObject, ZObjectSource(child)))
                editors.add(editor);
    return true;
}

ZBaseObject* ZProjectWebServerContainer::ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child)
{
    int index = 0;
    while (auto* own = ZgetNextChild(index))
        if (own == child && isWebPage(child))
            return ZBaseObject::ZcreateObject(pageEditorID, parentObject, ZObjectSource(child));
    zwriteSystemLog(ZLOG_ERROR, "ZProjectWebServerContainer->ZcreateObjectEditorForChild: Child not found!");
    return nullptr;
}

ZBaseObject* ZProjectWebServerContainer::ZcreateDefaultChild()
{
    auto* page = ZBaseObject::ZcreateObject(webPageObjectID, this);
    auto* services = dynamic_cast<ZPanelPageServices*>(page);
    if (services == nullptr)
    {
        delete page;
        zwriteSystemLog(ZLOG_ERROR, "ZProjectWebServerContainer::ZcreateDefaultChild: Error creating child web panel");
        return nullptr;
    }
    services->ZsetWebPageType(pageType, kindCodeFor(pageType));
    ZaddChild(page);
    return page;
}

bool ZProjectWebServerContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1,
                                          void* context2)
{
    return zwriteXMLText(stream, "\n<" + elementName) &&
           ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + elementName + ">");
}
