/*
 * Keeps one kind of definition in two hash indexes, one by id and one by a 64-bit hash of the
 * name, plus a list of removed definitions that are still owned. Adding always sets the id index
 * first and the name index second, so every definition in the name index is also in the id index.
 * Deletion therefore goes through the id index and the removed list only. Subclasses build a
 * definition from XML and pass it to zaddLoadedDefinition, which either hands it to the library or
 * deletes it.
 */
#include "definitions/ZObjectDefinitionLibrary.h"

#include "foundation/ZSystemLog.h"

// Both indexes start with 101 hash slots.
ZObjectDefinitionLibrary::ZObjectDefinitionLibrary() : definitionsById(101), definitionsByName(101) {}

ZObjectDefinitionLibrary::~ZObjectDefinitionLibrary()
{
    for (juce::HashMap<int, ZObjectDefinition*>::Iterator it(definitionsById); it.next();)
        delete it.getValue();
    // Removed definitions are still owned; a library destroyed without being cleared frees them too.
    for (auto* definition : removedDefinitions)
        delete definition;
}

void ZObjectDefinitionLibrary::ZclearLibrary()
{
    // Deleting through the id index reaches each held definition once, because each one is stored
    // under a single id.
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

    // A duplicate id is refused without taking ownership, so the caller must delete the
    // definition.
    if (definitionsById.contains(definition->ZgetID()))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZObjectDefinitionLibrary::zaddDefinition: try to add in duplicate definition id=" +
                                        juce::String(definition->ZgetID()));
        return;
    }
    // The id is stored before the name is checked, so a definition with a duplicate name stays
    // held and findable by id.
    definitionsById.set(definition->ZgetID(), definition);

    // Names are compared only by their 64-bit hash, so two different names with the same hash
    // count as duplicates.
    const auto nameHash = zhashName(definition->ZgetName());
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

    definitionsById.remove(definition->ZgetID());
    definitionsByName.remove(zhashName(definition->ZgetName()));
    // The removed list stays free of repeats, so removing the same definition twice cannot lead to
    // deleting it twice.
    removedDefinitions.addIfNotAlreadyThere(definition);
}

bool ZObjectDefinitionLibrary::ZremoveDefinitionByID(int id)
{
    auto* definition = ZfindDefinition(id);
    if (definition == nullptr)
        return false;
    zremoveDefinition(definition);
    return true;
}

bool ZObjectDefinitionLibrary::ZhasDefinitionName(const juce::String& name) const
{
    return definitionsByName.contains(zhashName(name));
}

ZObjectDefinition* ZObjectDefinitionLibrary::ZfindDefinition(int id) const
{
    // A missing id gives the map's default value, a null pointer.
    return definitionsById[id];
}

ZObjectDefinition* ZObjectDefinitionLibrary::ZfindDefinitionByName(const juce::String& name) const
{
    return definitionsByName[zhashName(name)];
}

bool ZObjectDefinitionLibrary::zaddLoadedDefinition(ZObjectDefinition* definition, const juce::XmlElement* element,
                                                    const char* libraryClassName)
{
    // ZloadXML returning non-zero means the element was read successfully.
    if (definition->ZloadXML(element) != 0)
    {
        zaddDefinition(definition);
        // A refused duplicate id leaves the definition with nobody to own it.
        if (ZfindDefinition(definition->ZgetID()) != definition)
            delete definition;
        return true;
    }

    zwriteSystemLog(ZLOG_ERROR, juce::String(libraryClassName) +
                                    "->zloadComponentDefinition: Invalid definition detected!! Skipping definition!");
    // A definition that failed to read is never added and is deleted here.
    delete definition;
    return false;
}
