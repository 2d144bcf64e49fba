/*
 * Keeps the Lua driver entries and holds the signature index and the process-wide name and
 * description registries in step with them, beside the base library's own indexes. Additions,
 * removals and clearing update all of these under the library's write lock. zsetSignatureIndex
 * takes that lock again, which the JUCE read-write lock allows for the thread already holding the
 * write lock. Drivers read from XML go into the held object of their id in place when one exists,
 * so lookups keep the same object. Otherwise a new driver is read and offered through
 * zaddDefinition, which registers it only if the library then holds it.
 */
#include "definitions/lua/ZLuaDeviceDriverDefinitionLibrary.h"

#include "definitions/core/DefinitionIds.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/lua/LuaDriverFiles.h"
#include "definitions/lua/LuaDriverRegistries.h"
#include "definitions/lua/ZLuaDeviceDriverDefinition.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/logs/ZSystemLog.h"

void ZLuaDeviceDriverDefinitionLibrary::ZclearLibrary()
{
    // All three indexes are cleared under one lock, so no reader sees registries or signatures of
    // drivers the library no longer holds.
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    ZObjectDefinitionLibrary::ZclearLibrary();
    signatureIndex.clear();
    zluadrivers::zclearRegistries();
}

void ZLuaDeviceDriverDefinitionLibrary::zaddDefinition(ZObjectDefinition* definition)
{
    if (definition == nullptr)
    {
        // A null definition goes straight to the base library and has nothing to register.
        ZObjectDefinitionLibrary::zaddDefinition(definition);
        return;
    }
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    ZObjectDefinitionLibrary::zaddDefinition(definition);
    // A definition the library refused is not registered; one it holds already is offered again
    // by the in-place re-reads, and the registries log its texts as duplicates.
    if (ZfindDefinition(definition->ZgetID()) != definition)
        return;
    // Texts are registered for each add the library accepted, so later unique names skip them.
    zluadrivers::zaddNameAndDescription(definition->ZgetName(), definition->ZgetDescription());
    // Only user drivers with a non-empty signature enter the index; official drivers never do.
    if (auto* driver = dynamic_cast<ZLuaDeviceDriverDefinition*>(definition);
        driver != nullptr && driver->ZgetSignature().isNotEmpty() && zisUserLuaDriverID(driver->ZgetID()))
        zsetSignatureIndex(driver->ZgetID(), driver->ZgetSignature());
}

void ZLuaDeviceDriverDefinitionLibrary::zremoveDefinition(ZObjectDefinition* definition)
{
    if (definition != nullptr)
    {
        const juce::ScopedWriteLock writing(zgetLibraryLock());
        // The signatures and texts are taken out before the base removal, while the definition's
        // id, name and description are still read from it.
        if (zisUserLuaDriverID(definition->ZgetID()))
            zremoveSignaturesOf(definition->ZgetID());
        zluadrivers::zremoveNameAndDescription(definition->ZgetName(), definition->ZgetDescription());
    }
    ZObjectDefinitionLibrary::zremoveDefinition(definition);
}

bool ZLuaDeviceDriverDefinitionLibrary::zloadComponentDefinition(const juce::XmlElement* element)
{
    // A fresh driver is read from the element by the shared loader and tagged with this library's
    // name.
    return zaddLoadedDefinition(new ZLuaDeviceDriverDefinition(), element, "ZLuaDeviceDriverDefinitionLibrary");
}

ZLuaDeviceDriverDefinition* ZLuaDeviceDriverDefinitionLibrary::zfindDriver(int driverId) const
{
    // Null both for an absent id and for an entry of another kind under that id.
    return dynamic_cast<ZLuaDeviceDriverDefinition*>(ZfindDefinition(driverId));
}

bool ZLuaDeviceDriverDefinitionLibrary::ZreloadComponentDefinition(const juce::XmlElement* element)
{
    // A missing element, or an ID that is 0 or absent, returns false before the lock is taken.
    const int driverId = element != nullptr ? element->getIntAttribute("ID", 0) : 0;
    if (driverId == 0)
        return false;

    // Read in place under the library's lock, so a lookup never sees a half-read driver.
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    auto* held = zfindDriver(driverId);
    // Reading into the held object keeps every pointer to it valid; only an absent id gets a new
    // driver.
    auto* driver = held != nullptr ? held : new ZLuaDeviceDriverDefinition();
    if (driver->ZloadXML(element) == 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDeviceDriverDefinitionLibrary::ZreloadComponentDefinition: Invalid "
                                    "definition detected!! Skipping definition!");
        // Only a driver made here is freed; a held one stays in the library.
        if (held == nullptr)
            delete driver;
        return false;
    }
    // Its version may have changed, so the cache flags are checked again.
    driver->zrefreshCacheState();
    // The held driver is offered again (its duplicate line is logged) and stays the held object.
    zaddDefinition(driver);
    // A new driver that the library did not take is freed here.
    if (held == nullptr && zfindDriver(driverId) != driver)
        delete driver;
    return true;
}

bool ZLuaDeviceDriverDefinitionLibrary::ZinstallLuaDriverXML(const juce::String& filePath, int onlyDriverId)
{
    const juce::File file = filePath.isNotEmpty() ? juce::File(filePath) : juce::File();
    const auto fileName = file.getFileName();
    // A missing path or file fails with a log line and nothing is read.
    if (filePath.isEmpty() || !file.existsAsFile())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: Driver file not found. "
                                    "Skipping config file : " +
                                        fileName);
        return false;
    }
    juce::String luaVersion;
    // The file's header must carry the driver file type before the XML is parsed.
    if (zreadLuaXMLFileHeader(file, luaVersion) != zluaDriverFileType)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: invalid XML Type detected in file:" +
                            fileName);
        return false;
    }
    juce::XmlDocument document(file);
    const auto root = document.getDocumentElement();
    if (root == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: Cannot Parse XML from "
                                    "file:" +
                                        fileName + " *** Error : " + document.getLastParseError());
        return false;
    }
    // A document without the root tag counts as an empty library: it logs a warning and returns
    // true.
    if (!zhasDefinitionTag(*root, zxml::root))
    {
        zwriteSystemLog(ZLOG_WARNING,
                        "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: Empty library, no definition found" +
                            fileName);
        return true;
    }

    bool result = true;
    // Entries sit under root, LIBRARY, DRIVER_DEF and DEFINITION in that order; elements with any
    // other tag are skipped at each level.
    for (auto* library : root->getChildIterator())
    {
        if (!zhasDefinitionTag(*library, "LIBRARY"))
            continue;
        for (auto* driverElement : library->getChildIterator())
        {
            if (!zhasDefinitionTag(*driverElement, "DRIVER_DEF"))
                continue;
            for (auto* element : driverElement->getChildIterator())
            {
                if (!zhasDefinitionTag(*element, "DEFINITION"))
                    continue;
                const int driverId = element->getIntAttribute("ID", 0);
                if (driverId == 0)
                {
                    zwriteSystemLog(ZLOG_ERROR, "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: Cannot "
                                                "obtain proper protocol ID for file : " +
                                                    fileName);
                    // A bad entry marks the result false, and the loop moves on to the next entry.
                    result = false;
                    continue;
                }
                // A driver file defines drivers only, and a cache file only its own driver.
                if (!zisLuaDriverID(driverId) || (onlyDriverId != 0 && driverId != onlyDriverId))
                {
                    zwriteSystemLog(ZLOG_ERROR, "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: Entry " +
                                                    juce::String(driverId) + " is no driver of file " + fileName +
                                                    ", skipped");
                    result = false;
                    continue;
                }

                // The lock is held for one entry at a time, from the lookup until its add.
                const juce::ScopedWriteLock writing(zgetLibraryLock());
                // A held driver is read again in place and its signature re-indexed, since the new
                // data may carry a different one; it is not offered to zaddDefinition again.
                if (auto* held = zfindDriver(driverId))
                {
                    if (held->ZloadXML(element) == 0)
                        result = false;
                    else if (zisUserLuaDriverID(driverId))
                        zsetSignatureIndex(driverId, held->ZgetSignature());
                    continue;
                }
                // zfindDriver found nothing here, so any hit is an entry of another kind.
                if (ZfindDefinition(driverId) != nullptr)
                {
                    // Held under that id by an entry of another kind: never replaced from a file.
                    result = false;
                    continue;
                }
                auto* driver = new ZLuaDeviceDriverDefinition();
                // An unreadable new entry is freed, and the file goes on with the next entry.
                if (driver->ZloadXML(element) == 0)
                {
                    zwriteSystemLog(ZLOG_ERROR, "ZLuaDeviceDriverDefinitionLibrary->zloadComponentDefinition: "
                                                "Invalid definition detected!! Skipping definition!");
                    delete driver;
                    result = false;
                    continue;
                }
                zaddDefinition(driver);
            }
        }
    }
    return result;
}

void ZLuaDeviceDriverDefinitionLibrary::zremoveSignaturesOf(int driverId)
{
    // erase returns the next position, so the walk stays valid while it removes every signature
    // pointing at driverId. Both callers hold the write lock.
    for (auto it = signatureIndex.begin(); it != signatureIndex.end();)
        it = it->second == driverId ? signatureIndex.erase(it) : std::next(it);
}

bool ZLuaDeviceDriverDefinitionLibrary::zsetSignatureIndex(int driverId, const juce::String& signature)
{
    // Official drivers are never indexed; false tells the caller so.
    if (!zisUserLuaDriverID(driverId))
        return false;
    const juce::ScopedWriteLock writing(zgetLibraryLock());
    // This driver's old signatures are removed first, so it keeps only one. A signature already
    // pointing at another driver is moved to point at this one. For example, driver 4500001
    // changing from signature A to B leaves only B mapped to it.
    zremoveSignaturesOf(driverId);
    signatureIndex[signature] = driverId;
    return true;
}

int ZLuaDeviceDriverDefinitionLibrary::zfindUserDriverBySignature(const juce::String& signature) const
{
    const juce::ScopedReadLock reading(zgetLibraryLock());
    const auto found = signatureIndex.find(signature);
    // A found id is checked again for the user range, then for a held driver that is not removed;
    // every other case gives 0.
    if (found == signatureIndex.end() || !zisUserLuaDriverID(found->second))
        return 0;
    auto* driver = zfindDriver(found->second);
    return driver != nullptr && !driver->ZisRemoved() ? found->second : 0;
}
