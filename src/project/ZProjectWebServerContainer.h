#pragma once

#include "project/ZNamedContainer.h"
#include "project/ZQuentaControlPageOwner.h"

// The web panel pages a device serves to browsers; the console device's default child. Page names
// stay unique within one server.
class ZProjectWebServerContainer : public ZNamedContainer, public ZQuentaControlPageOwner
{
public:
    static constexpr int webPageObjectID = 130015;
    static constexpr int pageEditorID = 220013;

    ZProjectWebServerContainer();

    // Panel type 1 and one page editor per web page, in child order; always true.
    bool ZcreateObjectEditor(ZBaseObject* parentObject, int& panelType, juce::Array<ZBaseObject*>& editors);
    ZBaseObject* ZcreateObjectEditorForChild(ZBaseObject* parentObject, ZBaseObject* child) override;
    // A new page of this server's page type, added.
    ZBaseObject* ZcreateDefaultChild() override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;

    const juce::String& ZgetElementName() const { return elementName; }
    int ZgetPageType() const { return pageType; }

protected:
    bool zacceptsChild(const ZBaseObject& object) const override;

    juce::String elementName;
    int pageType = 0;
};
