/*
 * Keeps the catalogue of hardware families and a boot-id index, both guarded by the library lock:
 * writes for loading and clearing, reads for lookup.
 */
#include "definitions/devices/ZDeviceModelDefinitionLibrary.h"

#include "definitions/devices/ZDeviceModelDefinition.h"
#include "foundation/logs/ZSystemLog.h"

ZDeviceModelDefinitionLibrary::ZDeviceModelDefinitionLibrary() : bootIdIndex(101) {}

void ZDeviceModelDefinitionLibrary::ZclearLibrary()
{
    // The index is emptied under the same lock before the entries go, so no reader finds a pointer
    // to a deleted family.
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    bootIdIndex.clear();
    ZObjectDefinitionLibrary::ZclearLibrary();
}

bool ZDeviceModelDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    // The library takes the entry. A refused entry is deleted, which is why it is found again by
    // id below.
    auto* definition = new ZDeviceModelDefinition();
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    if (!zaddLoadedDefinition(definition, element, "ZDeviceModelDefinitionLibrary"))
        return false;
    // A refused duplicate id was deleted: only an entry the library holds goes into the index.
    auto* held = dynamic_cast<ZDeviceModelDefinition*>(ZfindDefinition(element->getIntAttribute("ID")));
    if (held == nullptr)
        return true;

    const int bootId = held->ZgetBootID();
    // The first family with a boot id keeps it. Seeing the same entry again is silent, while a
    // different one is logged and left out of the index.
    if (bootIdIndex.contains(bootId))
    {
        if (bootIdIndex[bootId] != held)
            zwriteSystemLog(
                ZLOG_ERROR,
                "ZDeviceModelDefinitionLibrary::zloadComponentDefinition: try to add in duplicate boot ID=" +
                    juce::String(bootId));
        return true;
    }
    bootIdIndex.set(bootId, held);
    return true;
}

ZDeviceModelDefinition* ZDeviceModelDefinitionLibrary::ZfindDefinitionByBootID(std::uint16_t bootId) const
{
    const juce::ScopedReadLock reading(zgetLibraryLock());
    // An unknown boot id yields the HashMap default, a null pointer.
    return bootIdIndex[static_cast<int>(bootId)];
}
