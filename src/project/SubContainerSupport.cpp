/*
 * Holds shared steps for the project's sub-containers. One writes an element under a given tag.
 * Others build editors through the object factory for panel pages, which must match an object id
 * and offer panel page services.
 */
#include "project/SubContainerSupport.h"

#include "foundation/logs/ZSystemLog.h"
#include "model/ModelXmlWriting.h"
#include "model/ZNamedComponent.h"
#include "project/ZBaseContainer.h"
#include "project/ZPanelPageServices.h"

bool zsaveTaggedElement(ZNamedComponent& object, const juce::String& tag, juce::OutputStream& stream,
                        bool withDependents, void* context1, void* context2)
{
    // The chained && stops writing at the first refused write, so a failed header leaves the body
    // and closing tag unwritten.
    return zwriteXMLText(stream, "\n<" + tag) &&
           object.ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
           zwriteXMLText(stream, "\n</" + tag + ">");
}

bool zaddEditorOn(int editorID, ZBaseObject* parentObject, ZBaseObject* shown, juce::Array<ZBaseObject*>& editors)
{
    // The editor is built by the factory with the shown object as its source. A null result means
    // that editor id has no factory row or could not be built.
    auto* editor = ZBaseObject::ZcreateObject(editorID, parentObject, ZObjectSource(shown));
    if (editor == nullptr)
        return false;
    editors.add(editor);
    return true;
}

bool zisPanelPageOf(const ZBaseObject* object, int pageObjectID)
{
    return object != nullptr && object->ZgetObjectID() == pageObjectID &&
           dynamic_cast<const ZPanelPageServices*>(object) != nullptr;
}

void zaddPageEditors(const ZBaseContainer& container, int pageObjectID, int editorID, ZBaseObject* parentObject,
                     juce::Array<ZBaseObject*>& editors)
{
    int index = 0;
    while (auto* child = container.ZgetNextChild(index))
        if (zisPanelPageOf(child, pageObjectID))
            zaddEditorOn(editorID, parentObject, child, editors);
}

ZBaseObject* zcreatePageEditorForChild(const ZBaseContainer& container, int pageObjectID, int editorID,
                                       ZBaseObject* parentObject, ZBaseObject* child, const char* errorLine)
{
    int index = 0;
    while (auto* own = container.ZgetNextChild(index))
        if (own == child && zisPanelPageOf(child, pageObjectID))
            return ZBaseObject::ZcreateObject(editorID, parentObject, ZObjectSource(child));
    zwriteSystemLog(ZLOG_ERROR, errorLine);
    return nullptr;
}
