#pragma once

#include "definitions/core/ZObjectDefinition.h"

// All definitions of one kind, found by definition id and by name, read from catalogues (built-in
// resources or files of the ConfigXML folder). The library owns its definitions; a definition taken
// out with zremoveDefinition stays owned (objects may still point to it) until the library is
// cleared.
//
// Lookups come from device threads as well as the message thread, which loads and changes the
// library: every operation takes the library's lock, shared for lookups. The lock is re-entrant,
// so a library kind that keeps an index of its own can hold it around the base operations.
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
    // Puts a new definition in place of the id's current one (which stays owned, as removed);
    // refused when the new name belongs to a definition of another id.
    bool ZreplaceDefinition(int id, ZObjectDefinition* definition);
    bool ZhasDefinitionName(const juce::String& name) const;
    ZObjectDefinition* ZfindDefinition(int id) const;
    ZObjectDefinition* ZfindDefinitionByName(const juce::String& name) const;
    // Every held definition's id and description, in the id index's own order.
    juce::Array<int> ZgetDefinitionIDList() const;
    juce::StringArray ZgetDefinitionDescriptionList() const;

    // Reads a built-in catalogue. False when it does not parse (or does not exist) or when one of
    // its definitions is unusable, which ends the reading there; the definitions before it stay.
    bool ZloadLibraryXML(const juce::String& resourceName);
    // Reads a catalogue file: a name beginning with "/" is a path, any other name a file of the
    // ConfigXML folder of the application data folder. A missing file is no error; a file that is
    // not a catalogue (its header's type is not 4) or does not parse is refused.
    bool ZloadLibraryConfigFile(const juce::String& fileName);

    // The key of the name index: 64-bit, hash x 101 + code point over the name.
    static juce::int64 zhashName(const juce::String& name);

protected:
    // Adds a freshly read definition, or logs the library's refusal and deletes it. A definition
    // the library does not take (a duplicate id) is deleted too. When given, taken is set to the
    // definition when the library holds it afterwards, else to null.
    bool zaddLoadedDefinition(ZObjectDefinition* definition, const juce::XmlElement* element,
                              const char* libraryClassName, ZObjectDefinition** taken = nullptr);

    const juce::ReadWriteLock& zgetLibraryLock() const { return lock; }

private:
    // Reads the LIBRARY elements of a parsed catalogue.
    bool zloadLibraryElements(const juce::XmlElement& root);

    juce::ReadWriteLock lock;
    juce::HashMap<int, ZObjectDefinition*> definitionsById;
    juce::HashMap<juce::int64, ZObjectDefinition*> definitionsByName;
    juce::Array<ZObjectDefinition*> removedDefinitions;

    JUCE_DECLARE_NON_COPYABLE(ZObjectDefinitionLibrary)
};
