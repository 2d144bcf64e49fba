/*
 * Holds a Lua driver's definition alongside its panel pages, which are the only children it
 * accepts, and writes or reads both as one driver file. The setters change the definition and mark
 * the container changed only when the value really differs. Saving signs the definition, stamps
 * its modified date and binds every page's generic controls to the driver id. It then writes a
 * LIBRARY element holding the definition and the interface, through a temporary file in the data
 * folder. Loading reads that element back and clears the changed marks.
 */
#include "project/ZLuaDriverContainer.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "model/ModelXmlWriting.h"
#include "project/DataFolderFileWriting.h"
#include "project/ProjectXmlNames.h"
#include "project/ZPanelPageServices.h"

namespace
{
constexpr int luaPageID = 130027;
constexpr int pageEditorID = 220008;
constexpr int scriptEditorID = 220020;
constexpr int driverEditorID = 220021;
constexpr int controlNamesProperty = 203;
constexpr const char* libraryTag = "LIBRARY";
constexpr const char* driverTag = "DRIVER_DEF";
constexpr const char* definitionTag = "DEFINITION";
constexpr const char* interfaceTag = "LUA_INTERFACE_DEF";
constexpr const char* tempFileName = "temp_LuaDriver.xml";

bool isPage(const ZBaseObject* object)
{
    // A page must both offer the panel-page services and be a container, since callers cast it to
    // a container afterwards.
    return dynamic_cast<const ZPanelPageServices*>(object) != nullptr &&
           dynamic_cast<const ZBaseContainer*>(object) != nullptr;
}

bool writeText(juce::OutputStream& stream, const juce::String& text)
{
    return zwriteXMLText(stream, text);
}
} // namespace

ZLuaDriverContainer::ZLuaDriverContainer()
{
    acceptedChildTags.add(ZProjectXml::luaDriverChildTag);
}

ZLuaDriverContainer::~ZLuaDriverContainer()
{
    zdeleteAllChildren();
}

bool ZLuaDriverContainer::zacceptsChild(const ZBaseObject& object) const
{
    // The pages are panel containers themselves; nothing else belongs here.
    return isPage(&object);
}

bool ZLuaDriverContainer::ZcopyChildrenToContainer(ZBaseContainer* target)
{
    auto* driver = dynamic_cast<ZLuaDriverContainer*>(target);
    // Children are copied even when the target is not a driver container; in that case only the
    // definition copy is skipped and false is returned.
    ZNamedContainer::ZcopyChildrenToContainer(target);
    if (driver == nullptr)
        return false;
    definition.ZcopyDefinition(&driver->definition);
    return true;
}

bool ZLuaDriverContainer::ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType,
                                              juce::Array<ZBaseObject*>& editors)
{
    panelType = 1;
    // The driver and script editors come first, both on this container, then one page editor per
    // page. An editor that cannot be created is left out, and true is still returned.
    for (int editorID : {driverEditorID, scriptEditorID})
        if (auto* editor = ZBaseObject::ZcreateObject(editorID, parentObject, ZObjectSource(this)))
            editors.add(editor);
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (isPage(child))
            if (auto* editor = ZBaseObject::ZcreateObject(pageEditorID, parentObject, ZObjectSource(child)))
                editors.add(editor);
    return true;
}

ZBaseObject* ZLuaDriverContainer::ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child)
{
    int index = 0;
    while (auto* candidate = ZgetNextChild(index))
        if (candidate == child && child->ZgetObjectID() == luaPageID && isPage(child))
            return ZBaseObject::ZcreateObject(pageEditorID, parentObject, ZObjectSource(child));
    zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZcreateObjectEditorForChild: Child panel not found!");
    return nullptr;
}

ZBaseObject* ZLuaDriverContainer::ZcreateDefaultChild()
{
    auto* page = ZBaseObject::ZcreateObject(luaPageID, this);
    auto* named = dynamic_cast<ZNamedComponent*>(page);
    // An object that is not a named component is deleted at once, so a failed default page is
    // neither kept nor added.
    if (named == nullptr)
    {
        delete page;
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZcreateDefaultChild: Error creating child panel");
        return nullptr;
    }
    named->ZsetName("Page 1");
    ZaddChild(page);
    return page;
}

void ZLuaDriverContainer::ZsetDriverDefinitionID(int id)
{
    if (id == definition.ZgetID())
        return;
    // The id also becomes the control protocol id, which keeps the two equal.
    definition.setId(id);
    definition.setCtlProtocolId(id);
    ZmarkChanged(true);
}

void ZLuaDriverContainer::ZsetDriverName(const juce::String& text)
{
    // Equal text returns early, so setting the same value does not mark the container changed.
    if (text == definition.ZgetName())
        return;
    definition.setName(text);
    ZmarkChanged(true);
}

void ZLuaDriverContainer::ZsetDriverDescription(const juce::String& text)
{
    if (text == definition.ZgetDescription())
        return;
    definition.setDescription(text);
    ZmarkChanged(true);
}

void ZLuaDriverContainer::ZsetDriverScript(const juce::String& text)
{
    if (text == definition.ZgetScript())
        return;
    definition.setScript(text);
    ZmarkChanged(true);
}

void ZLuaDriverContainer::zbindPanelControlsToDriver()
{
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (isPage(child))
            dynamic_cast<ZBaseContainer*>(child)->ZbindGenericControls(definition.ZgetID());
}

void ZLuaDriverContainer::zstampModifiedDate()
{
    const auto now = juce::Time::getCurrentTime();
    // juce::Time months count from 0, hence the +1. The fields are zero-padded, so month index 0
    // is written as "01".
    definition.setModifiedDate(juce::String::formatted("%4d-%02d-%02d %02d:%02d:%02d", now.getYear(),
                                                       now.getMonth() + 1, now.getDayOfMonth(), now.getHours(),
                                                       now.getMinutes(), now.getSeconds()));
}

void ZLuaDriverContainer::zupdateUIControlNameList()
{
    juce::StringArray names;
    int index = 0;
    while (auto* child = ZgetNextChild(index))
        if (auto* page = dynamic_cast<ZPanelPageServices*>(child))
            page->ZcollectGenericParameterNames(names);
    // Duplicates are dropped and the rest sorted, both case-sensitively. Example: "Mute", "Gain"
    // and "Mute" give "Gain\nMute\n".
    names.removeDuplicates(false);
    names.sort(false);
    controlNameList.clear();
    for (const auto& name : names)
        controlNameList << name << "\n";
}

bool ZLuaDriverContainer::ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB)
{
    if (!ZNamedComponent::ZgetObjectProperties(table, permissionA, permissionB))
        return false;
    // The control name list is shown read-only and is only as current as the last
    // zupdateUIControlNameList call.
    table.ZsetProperty(controlNamesProperty, true, controlNameList);
    for (int row : {1, 3, 4, 5, 6, 7, 8, 9, 22})
        table.ZgetProperty(row).ZreSet();
    return true;
}

bool ZLuaDriverContainer::ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2)
{
    // The driver element wraps the definition's attributes. The interface tag is left open without
    // ">", so the base class's output follows it directly, before the closing tag.
    return writeText(stream, juce::String("\n<") + driverTag + ">\n") && definition.ZsaveXMLAttribute(stream) &&
           writeText(stream, juce::String("\n</") + driverTag + ">\n") &&
           writeText(stream, juce::String("\n<") + interfaceTag) &&
           ZNamedComponent::ZsaveXML(stream, withDependents, context1, context2) &&
           writeText(stream, juce::String("\n</") + interfaceTag + ">\n");
}

bool ZLuaDriverContainer::ZloadXML(const juce::XmlElement& element)
{
    bool definitionRead = false;
    // Only the first DEFINITION, inside any DRIVER_DEF, that loads with a non-zero result is used;
    // later ones are skipped.
    for (auto* driver : element.getChildWithTagNameIterator(driverTag))
        for (auto* item : driver->getChildWithTagNameIterator(definitionTag))
            if (!definitionRead)
                definitionRead = definition.ZloadXML(item) != 0;
    if (!definitionRead)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZloadXML: Driver tag not found!");
        return false;
    }
    bool interfaceRead = false;
    // Only the first interface element is read, and reaching it is what counts as read.
    for (auto* item : element.getChildWithTagNameIterator(interfaceTag))
        if (!interfaceRead)
        {
            ZNamedComponent::ZloadXML(*item);
            interfaceRead = true;
        }
    if (!interfaceRead)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZloadXML: Interface tag not found!");
        return false;
    }
    // A freshly loaded driver and its children start unchanged.
    ZmarkChangedDown(false);
    return true;
}

bool ZLuaDriverContainer::ZsaveDriverXML(const juce::File& target)
{
    const juce::String dataFolder = zgetSystemSettings().dataFolder;
    // Without a data folder there is no place for the temporary file, so nothing is written.
    if (dataFolder.isEmpty())
        return false;
    const juce::File temp(dataFolder + "/" + tempFileName);
    const auto result = zwriteFileThroughTemp(
        temp, target, true,
        [&](juce::OutputStream& stream)
        {
            // These run inside the writer, right before the header, so the saved file carries the
            // new signature, date and bindings. They change the definition even when a later write
            // fails.
            definition.zcomputeSignature();
            zstampModifiedDate();
            zbindPanelControlsToDriver();
            if (!zwriteXMLFileHeader(stream, luaDriverFileType) ||
                !writeText(stream, juce::String("\n<") + libraryTag + ">\n"))
            {
                zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZsaveDriverXML: Error writing header");
                return false;
            }
            if (!ZsaveXML(stream, true, nullptr, nullptr))
            {
                zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZsaveDriverXML: Error writing container data");
                return false;
            }
            if (!writeText(stream, juce::String("\n</") + libraryTag + ">\n") || !zwriteXMLFileFooter(stream))
            {
                zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZsaveDriverXML: Error writing end tag and footer");
                return false;
            }
            return true;
        });
    // Failures inside the writing lambda log themselves; only a failed replacement of the target
    // is logged here.
    if (result == ZFileWriteResult::replaceFailed)
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZsaveDriverXML: Error copying temp file");
    if (result != ZFileWriteResult::written)
        return false;
    // Changed marks are cleared only after the target is written.
    ZmarkChangedDown(false);
    return true;
}

bool ZLuaDriverContainer::ZloadDriverXML(const juce::File& file)
{
    if (!file.existsAsFile())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZLuaDriverContainer::ZloadDriverXML: Driver file does not exists :" + file.getFileName());
        return false;
    }
    auto document = zparseXmlFile(file, "ZLuaDriverContainer::ZloadDriverXML");
    if (document == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDriverContainer::ZloadDriverXML: Cannot Parse XML from file:" +
                                        file.getFileName() + " *** Error : not well-formed XML");
        return false;
    }
    // A file whose root has another tag is refused without a log entry.
    if (!document->hasTagName(zxml::root))
        return false;
    auto* library = document->getChildByName(libraryTag);
    // A missing LIBRARY element fails the load; otherwise the result of ZloadXML decides.
    return library != nullptr && ZloadXML(*library);
}
