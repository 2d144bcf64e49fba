#pragma once

#include <juce_core/juce_core.h>

class ZBaseContainer;
class ZBaseObject;
class ZNamedComponent;

// What the project's sub-containers share in writing their element and making their editors.

// "\n<" tag, the named component's attributes, ">", its children, "\n</" tag ">"; false at the
// first refused write.
bool zsaveTaggedElement(ZNamedComponent& object, const juce::String& tag, juce::OutputStream& stream,
                        bool withDependents, void* context1, void* context2);

// Appends the editor of that object id built on shown; false, with editors unchanged, when the
// factory builds nothing.
bool zaddEditorOn(int editorID, ZBaseObject* parentObject, ZBaseObject* shown, juce::Array<ZBaseObject*>& editors);

// Whether object is a panel page of that object id.
bool zisPanelPageOf(const ZBaseObject* object, int pageObjectID);

// One editor per page of that object id among the container's children, in child order; pages
// whose editor cannot be built are left out.
void zaddPageEditors(const ZBaseContainer& container, int pageObjectID, int editorID, ZBaseObject* parentObject,
                     juce::Array<ZBaseObject*>& editors);

// The editor on child when it is one of the container's pages of that id; otherwise the error line
// is logged and null returned.
ZBaseObject* zcreatePageEditorForChild(const ZBaseContainer& container, int pageObjectID, int editorID,
                                       ZBaseObject* parentObject, ZBaseObject* child, const char* errorLine);
