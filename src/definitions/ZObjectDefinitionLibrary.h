#pragma once

#include "definitions/ZObjectDefinition.h"

// All definitions of one kind, found by definition id and by name. The library owns them; a
// definition taken out with zremoveDefinition stays owned (objects may still point to it) until
// the library is cleared.
class ZObjectDefinitionLibrary
{
public:
    ZObjectDefinitionLibrary();
    virtual ~ZObjectDefinitionLibrary();

    // Deletes every definition, held or removed, and empties the indexes.
    virtual void ZclearLibrary();
    // Takes the definition unless its id is already held (then the caller keeps it); a name that
    // is already held leaves it findable by id only.
    virtual void zaddDefinition(ZObjectDefinition* definition);
    virtual void zremoveDefinition(ZObjectDefinition* definition);
    // Builds one definition of the library's kind from a DEFINITION element and adds it; false for
    // an unusable element.
    virtual bool zloadComponentDefinition(const juce::XmlElement* element) = 0;

    bool ZremoveDefinitionByID(int id);
    bool ZhasDefinitionName(const juce::String& name) const;
    ZObjectDefinition* ZfindDefinition(int id) const;
    ZObjectDefinition* ZfindDefinitionByName(const juce::String& name) const;

protected:
    // Adds a freshly read definition, or logs the library's refusal and deletes it.
    bool zaddLoadedDefinition(ZObjectDefinition* definition, const juce::XmlElement* element,
                              const char* libraryClassName);

private:
    static juce::int64 zhashName(const juce::String& name) { return name.hashCode64(); }

    juce::HashMap<int, ZObjectDefinition*> definitionsById;
    juce::HashMap<juce::int64, ZObjectDefinition*> definitionsByName;
    juce::Array<ZObjectDefinition*> removedDefinitions;

    JUCE_DECLARE_NON_COPYABLE(ZObjectDefinitionLibrary)
};
