#pragma once

#include "definitions/lua/ZLuaDeviceDriverDefinition.h"
#include "project/ZNamedContainer.h"
#include "project/ZQuentaControlPageOwner.h"

// The document behind one Lua device driver while it is edited: the driver's definition record
// and its user-interface pages (Lua panel pages). Written to and read from a Lua driver file,
// the same format as the driver cache copies and the files a user imports or exports. Message
// thread only.
class ZLuaDriverContainer : public ZNamedContainer, public ZQuentaControlPageOwner
{
public:
    static constexpr int luaDriverFileType = 15;

    ZLuaDriverContainer();
    ~ZLuaDriverContainer() override;

    bool ZcopyChildrenToContainer(ZBaseContainer* target) override;
    // Panel type 1 and the editors: driver, script, then one per page; false never.
    bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors) override;
    ZBaseObject* ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child) override;
    // A new driver's one page, "Page 1".
    ZBaseObject* ZcreateDefaultChild() override;

    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;

    // Each changes the driver and marks the container changed only for a differing value.
    void ZsetDriverDefinitionID(int id);
    void ZsetDriverName(const juce::String& text);
    void ZsetDriverDescription(const juce::String& text);
    void ZsetDriverScript(const juce::String& text);

    // The operations the Lua driver views call.
    int ZgetDriverDefinitionID() const { return definition.ZgetID(); }
    void ZstampNewDriver() { definition.ZsetNewDriverAuthorAndDates(); }
    void ZmakeDriverNamesUnique() { definition.ZmakeNameAndDescriptionUnique(); }

    // Every generic control of every page carries the driver's id.
    void zbindPanelControlsToDriver();
    void zstampModifiedDate();
    // The names the pages' generic parameters carry, sorted, once each, each followed by "\n".
    void zupdateUIControlNameList();
    const juce::String& ZgetUIControlNameList() const { return controlNameList; }

    bool ZsaveDriverXML(const juce::File& target);
    bool ZloadDriverXML(const juce::File& file);

    ZLuaDeviceDriverDefinition& ZgetDriverDefinition() { return definition; }

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;

private:
    ZLuaDeviceDriverDefinition definition;
    juce::String controlNameList;
};
