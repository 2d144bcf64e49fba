/*
 * Keeps the catalogue of single Audio Weaver modules and an index from class id to module. Loading
 * and clearing hold the library's write lock while the base entries and the index change together,
 * and lookups by class id hold the read lock. The index points at entries held by the base
 * library.
 */
#include "definitions/audioweaver/ZAWDSPDefinitionLibrary.h"

#include "definitions/audioweaver/ZAWDSPModuleDefinition.h"

void ZAWDSPDefinitionLibrary::ZclearLibrary()
{
    // The index is emptied under the same write lock as the base entries, so no reader finds class
    // ids of cleared entries.
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    definitionsByClassId.clear();
    ZObjectDefinitionLibrary::ZclearLibrary();
}

bool ZAWDSPDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    ZObjectDefinition* taken = nullptr;
    if (!zaddLoadedDefinition(new ZAWDSPModuleDefinition(), element, "ZAWDSPDefinitionLibrary", &taken))
        return false;
    // A refused duplicate id was deleted by the add; only a held entry joins the class-id index.
    if (auto* held = dynamic_cast<ZAWDSPModuleDefinition*>(taken))
        definitionsByClassId[held->ZgetClassId()] = held;
    return true;
}

ZAWDSPModuleDefinition* ZAWDSPDefinitionLibrary::getDefinitionByClassId(juce::uint32 classId) const
{
    const juce::ScopedReadLock reading(zgetLibraryLock());
    const auto found = definitionsByClassId.find(classId);
    return found == definitionsByClassId.end() ? nullptr : found->second;
}
