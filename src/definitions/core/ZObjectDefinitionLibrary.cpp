/*
 * Keeps a library's definitions in an id index and a name-hash index under one re-entrant
 * read-write lock, and fills them from catalogue XML. Both loaders parse a document and hand it to
 * zloadLibraryElements, which calls the derived zloadComponentDefinition for each DEFINITION
 * element. Derived libraries build their entry and pass it to zaddLoadedDefinition, which loads it
 * and adds it with zaddDefinition. Removal moves a definition out of both indexes into
 * removedDefinitions, and only the destructor and ZclearLibrary delete from there.
 */
#include "definitions/core/ZObjectDefinitionLibrary.h"

#include "definitions/core/DefinitionXml.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/resources/ZNamedResource.h"
#include "foundation/settings/ZSystemSettings.h"
#include "foundation/text/Hashes.h"

namespace
{
// The type number that a catalogue file's header must carry.
constexpr int catalogueFileType = 4;
}

// 101 is the slot count given to each HashMap.
ZObjectDefinitionLibrary::ZObjectDefinitionLibrary() : definitionsById(101), definitionsByName(101) {}

ZObjectDefinitionLibrary::~ZObjectDefinitionLibrary()
{
    // Held definitions are deleted through the id index only; the name index points to the same
    // objects, so deleting through it as well would free them twice.
    for (juce::HashMap<int, ZObjectDefinition*>::Iterator it(definitionsById); it.next();)
        delete it.getValue();
    // Removed definitions are still owned; a library destroyed without being cleared frees them too.
    for (auto* definition : removedDefinitions)
        delete definition;
}

// Only the hash is stored, so two names that hash alike count as one name in the name index.
juce::int64 ZObjectDefinitionLibrary::zhashName(const juce::String& name)
{
    return zhashText64(name);
}

void ZObjectDefinitionLibrary::ZclearLibrary()
{
    // The write lock keeps lookups from other threads out while definitions are deleted and the
    // indexes are emptied.
    const juce::ScopedWriteLock writing(lock);
    for (juce::HashMap<int, ZObjectDefinition*>::Iterator it(definitionsById); it.next();)
        delete it.getValue();
    definitionsById.clear();
    definitionsByName.clear();
    for (auto* definition : removedDefinitions)
        delete definition;
    removedDefinitions.clear();
}

void ZObjectDefinitionLibrary::zaddDefinition(ZObjectDefinition* definition)
{
    if (definition == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDefinitionLibrary::zaddDefinition: Null definition to add, skipping");
        return;
    }

    const juce::ScopedWriteLock writing(lock);
    // On a duplicate id nothing is stored, and the definition stays the caller's.
    if (definitionsById.contains(definition->ZgetID()))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDefinitionLibrary::zaddDefinition: try to add in duplicate definition id=" +
                                        juce::String(definition->ZgetID()));
        return;
    }
    definitionsById.set(definition->ZgetID(), definition);

    const auto nameHash = zhashName(definition->ZgetName());
    // The id entry is already set at this point, so a duplicate name returns with the definition
    // held by id only.
    if (definitionsByName.contains(nameHash))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZObjectDefinitionLibrary::zaddDefinition: try to add in duplicate definition name=" +
                            definition->ZgetName());
        return;
    }
    definitionsByName.set(nameHash, definition);
}

void ZObjectDefinitionLibrary::zremoveDefinition(ZObjectDefinition* definition)
{
    if (definition == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDefinitionLibrary::zremoveDefinition: Null definition to remove, skipping");
        return;
    }

    const juce::ScopedWriteLock writing(lock);
    // Both keys are taken from the definition itself, so its id and name must still be the ones it
    // was added under.
    definitionsById.remove(definition->ZgetID());
    definitionsByName.remove(zhashName(definition->ZgetName()));
    // addIfNotAlreadyThere keeps a definition removed twice from being listed twice, and so from
    // being deleted twice.
    removedDefinitions.addIfNotAlreadyThere(definition);
}

bool ZObjectDefinitionLibrary::ZremoveDefinitionByID(int id)
{
    // The write lock is held across lookup and removal, and the inner locks re-enter it, so no
    // other writer can change the entry in between.
    const juce::ScopedWriteLock writing(lock);
    auto* definition = ZfindDefinition(id);
    if (definition == nullptr)
        return false;
    zremoveDefinition(definition);
    return true;
}

bool ZObjectDefinitionLibrary::ZreplaceDefinition(int id, ZObjectDefinition* definition)
{
    if (definition == nullptr)
        return false;

    const juce::ScopedWriteLock writing(lock);
    // The same name under the same id passes. Replacing id 12 "Mixer" with a new "Mixer" for id 12
    // is allowed, but not when "Mixer" belongs to id 13.
    if (auto* holder = ZfindDefinitionByName(definition->ZgetName()); holder != nullptr && holder->ZgetID() != id)
        return false;
    if (auto* current = ZfindDefinition(id))
        zremoveDefinition(current);
    zaddDefinition(definition);
    return true;
}

bool ZObjectDefinitionLibrary::ZhasDefinitionName(const juce::String& name) const
{
    const juce::ScopedReadLock reading(lock);
    return definitionsByName.contains(zhashName(name));
}

ZObjectDefinition* ZObjectDefinitionLibrary::ZfindDefinition(int id) const
{
    const juce::ScopedReadLock reading(lock);
    return definitionsById[id];
}

ZObjectDefinition* ZObjectDefinitionLibrary::ZfindDefinitionByName(const juce::String& name) const
{
    const juce::ScopedReadLock reading(lock);
    return definitionsByName[zhashName(name)];
}

juce::Array<int> ZObjectDefinitionLibrary::ZgetDefinitionIDList() const
{
    const juce::ScopedReadLock reading(lock);
    juce::Array<int> ids;
    for (juce::HashMap<int, ZObjectDefinition*>::Iterator it(definitionsById); it.next();)
    {
        // A null entry adds 0, so the list keeps one item per map entry, as the description list
        // does with an empty text.
        if (it.getValue() == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZObjectDeifnitionLibrary->ZgetDefinitionIDList: Detected Null definition in hashmap");
            ids.add(0);
            continue;
        }
        ids.add(it.getValue()->ZgetID());
    }
    return ids;
}

juce::StringArray ZObjectDefinitionLibrary::ZgetDefinitionDescriptionList() const
{
    const juce::ScopedReadLock reading(lock);
    juce::StringArray descriptions;
    for (juce::HashMap<int, ZObjectDefinition*>::Iterator it(definitionsById); it.next();)
    {
        if (it.getValue() == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZObjectDeifnitionLibrary->ZgetDefinitionDescriptionList: Detected Null "
                                        "definition in hashmap");
            descriptions.add({});
            continue;
        }
        descriptions.add(it.getValue()->ZgetDescription());
    }
    return descriptions;
}

bool ZObjectDefinitionLibrary::ZloadLibraryXML(const juce::String& resourceName)
{
    int size = 0;
    const char* data = zgetNamedResource(resourceName.toRawUTF8(), size);
    // The resource's bytes are read as UTF-8 text of the given size.
    juce::XmlDocument document(juce::String::fromUTF8(data, size));
    const auto root = document.getDocumentElement();
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDeifnitionLibrary->ZloadLibraryXML: Cannot Parse XML from resource:" +
                                        resourceName + " *** Error : " + document.getLastParseError());
        return false;
    }
    // A root with any other tag is logged as an empty library and counts as success.
    if (!zhasDefinitionTag(*root, zxml::root))
    {
        zwriteSystemLog(ZLOG_WARNING,
                        "ZObjectDeifnitionLibrary->ZloadLibraryXML: Empty library, no definition found" + resourceName);
        return true;
    }
    return zloadLibraryElements(*root);
}

bool ZObjectDefinitionLibrary::ZloadLibraryConfigFile(const juce::String& fileName)
{
    const juce::String path =
        fileName.startsWith("/") ? fileName : zgetSystemSettings().dataFolder + "/ConfigXML/" + fileName;
    const juce::File file(path);
    if (path.isEmpty() || !file.existsAsFile())
    {
        zwriteSystemLog(
            ZLOG_WARNING,
            "ZObjectDefinitionLibrary->ZloadLibraryConfigFile: Config file not found. Skipping config file : " +
                fileName);
        return true;
    }

    juce::String application, version;
    int edition = 0;
    // The header is checked before the whole file is parsed; any type other than 4 refuses the
    // file without a log entry here.
    if (zreadXMLFileHeader(file, application, version, edition) != catalogueFileType)
        return false;

    juce::XmlDocument document(file);
    const auto root = document.getDocumentElement();
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDefinitionLibrary->ZloadLibraryConfigFile: Cannot Parse XML from file:" +
                                        fileName + " *** Error : " + document.getLastParseError());
        return false;
    }
    return zloadLibraryElements(*root);
}

bool ZObjectDefinitionLibrary::zloadLibraryElements(const juce::XmlElement& root)
{
    for (auto* library : root.getChildIterator())
    {
        // Children other than LIBRARY, and grandchildren other than DEFINITION, are skipped. The
        // first unusable definition ends the reading with false.
        if (!zhasDefinitionTag(*library, "LIBRARY"))
            continue;
        for (auto* definition : library->getChildIterator())
            if (zhasDefinitionTag(*definition, "DEFINITION") && !zloadComponentDefinition(definition))
                return false;
    }
    return true;
}

bool ZObjectDefinitionLibrary::zaddLoadedDefinition(ZObjectDefinition* definition, const juce::XmlElement* element,
                                                    const char* libraryClassName, ZObjectDefinition** taken)
{
    // This function owns definition on every path: taken is cleared first and set only when the
    // library ends up holding the definition. Definition must be non-null, because ZloadXML is
    // called on it directly.
    if (taken != nullptr)
        *taken = nullptr;
    if (definition->ZloadXML(element) != 0)
    {
        // Holding the write lock across the add and the check keeps another thread from changing
        // the id's entry in between. The pointer comparison tells a refused duplicate, where an
        // earlier definition holds the id, from a definition that was taken.
        const juce::ScopedWriteLock writing(lock);
        zaddDefinition(definition);
        // A refused duplicate id leaves the definition with nobody to own it.
        if (ZfindDefinition(definition->ZgetID()) != definition)
            delete definition;
        else if (taken != nullptr)
            *taken = definition;
        // A duplicate id still returns true, so the catalogue reading goes on; only taken shows
        // that the definition was dropped.
        return true;
    }

    zwriteSystemLog(ZLOG_ERROR, juce::String(libraryClassName) +
                                    "->zloadComponentDefinition: Invalid definition detected!! Skipping definition!");
    // An unusable element fails the load, and the definition is freed here.
    delete definition;
    return false;
}
