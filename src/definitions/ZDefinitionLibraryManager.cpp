/*
 * A single manager owns every definition library and runs start-up loading and all cross-library
 * lookups. Start-up first loads the built-in catalogues, then the Lua driver part. That part reads
 * the official driver list into the Lua driver and Quenta device libraries, then installs driver
 * cache files, then installs the drivers listed in the settings. Id and name lookups walk the
 * libraries in a fixed order, and the first library that holds the key answers. Lua driver removal
 * only sets flags on the definitions, so pointers into the libraries stay valid until
 * zclearAllLibraries deletes everything.
 */
#include "definitions/ZDefinitionLibraryManager.h"

#include "definitions/audioweaver/ZAWDSPModuleDefinition.h"
#include "definitions/core/DefinitionIds.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZDeviceModelDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "definitions/lua/LuaDriverFiles.h"
#include "definitions/lua/ZLuaDeviceDriverDefinition.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"

ZDefinitionLibraryManager& ZDefinitionLibraryManager::zgetInstance()
{
    // A function-local static is built on the first call, and C++ runs its initialization once
    // even if several threads make that first call together.
    static ZDefinitionLibraryManager instance;
    return instance;
}

juce::Array<ZDefinitionLibraryManager::BuiltInCatalogue> ZDefinitionLibraryManager::zgetBuiltInCatalogues()
{
    juce::Array<BuiltInCatalogue> catalogues;
    // Entries are loaded in this order. Two entries fill the Quenta device library and two fill
    // the generic protocol library. A third field of true marks a user config file rather than a
    // resource.
    for (const auto& catalogue : std::initializer_list<BuiltInCatalogue>{
             {"KorvelIOConf_xml", ioLibraryKind},
             {"KorvelLinkConf_xml", linkLibraryKind},
             {"KorvelDeviceModelComponentConf_xml", deviceModelLibraryKind},
             {"KorvelDeviceProcessorConf_xml", deviceProcessorLibraryKind},
             {"KorvelIOBoardConf_xml", ioBoardLibraryKind},
             {"KorvelControlComponentConf_xml", controlLibraryKind},
             {"KorvelContainerConf_xml", containerLibraryKind},
             {"KorvelEditorConf_xml", editorLibraryKind},
             {"KorvelMiniPanelConf_xml", miniPanelLibraryKind},
             {"KorvelRUROVComponentConf_xml", awDSPLibraryKind},
             {ZAWSuperModuleDefinitionLibrary::configFileName, awSuperModuleLibraryKind, true},
             {"KorvelDSPComponentConf_xml", dspLibraryKind},
             {"KorvelCTLComponentConf_xml", ctlLibraryKind},
             {"KorvelSystemComponentConf_xml", systemComponentLibraryKind},
             {"KorvelOstrelDeviceComponentConf_xml", ostrelDeviceLibraryKind},
             {"KorvelQuentaDeviceComponentConf_xml", quentaDeviceLibraryKind},
             {"Korvel3rdPartyDeviceConf_xml", quentaDeviceLibraryKind},
             {"Korvel3rdPartyControlComponentConf_xml", thirdPartyControlLibraryKind},
             {"KorvelGenericControlComponentConf_xml", genericControlLibraryKind},
             {"KorvelGenericProtocolConf_xml", genericProtocolLibraryKind},
             {ZGenericProtocolDefinitionLibrary::customFileName, genericProtocolLibraryKind, true},
         })
        catalogues.add(catalogue);
    return catalogues;
}

bool ZDefinitionLibraryManager::zloadBuiltInCatalogues()
{
    return zloadBuiltInCatalogues(zgetBuiltInCatalogues());
}

bool ZDefinitionLibraryManager::zloadBuiltInCatalogues(const juce::Array<BuiltInCatalogue>& catalogues)
{
    // One broken catalogue must not leave the others empty: each is loaded whatever came before.
    bool allLoaded = true;
    for (const auto& catalogue : catalogues)
    {
        // A kind number the manager does not hold gives null, and that entry counts as a failure.
        auto* library = zgetLibrary(catalogue.kindNumber);
        bool loaded = library != nullptr;
        // The generic protocol library reads its custom file through its own loader and ignores
        // resourceName. Every other config-file entry is read by name through
        // ZloadLibraryConfigFile.
        if (loaded && catalogue.isConfigFile)
            loaded = library == &genericProtocolLibrary ? genericProtocolLibrary.zloadCustomProtocolFile()
                                                        : library->ZloadLibraryConfigFile(catalogue.resourceName);
        else if (loaded)
            loaded = library->ZloadLibraryXML(catalogue.resourceName);
        if (!loaded)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZDefinitionLibraryManager::zloadBuiltInCatalogues: Cannot load built-in catalogue " +
                                catalogue.resourceName);
            // The flag is cleared but the loop goes on, so later catalogues still load.
            allLoaded = false;
        }
    }
    return allLoaded;
}

bool ZDefinitionLibraryManager::zloadLuaDriversAtStartup(juce::String& failures)
{
    // The official list must come first. The cache step only looks at drivers that are already in
    // the Lua driver library, so with an empty library it would find nothing to install.
    bool loaded = ZloadLuaOfficalDriverListFromFile();
    if (!zloadOfficialLuaDriverCache(failures))
        loaded = false;
    juce::Array<int> installed;
    // Duplicates in the settings are dropped, so settings holding 5, 7, 5 give the list 5, 7, and
    // each driver is installed once.
    for (int driverId : zgetSystemSettings().installedDrivers)
        installed.addIfNotAlreadyThere(driverId);
    if (!zloadInstalledLuaDriverCache(installed, failures))
        loaded = false;
    return loaded;
}

bool ZDefinitionLibraryManager::ZloadLuaOfficalDriverListFromFile()
{
    const auto path = zgetLuaOfficialDriverListPath();
    // A missing list is logged but returns true, so start-up does not report it as a failure.
    if (path.isEmpty() || !juce::File(path).existsAsFile())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDefinitionLibraryManager::ZloadLuaOfficalDriverListFromFile: File not found");
        return true;
    }
    // The list is downloaded: it is read through the reader that refuses damaged text.
    const auto root = zparseXmlFile(juce::File(path), "ZDefinitionLibraryManager::ZloadLuaOfficalDriverListFromFile");
    // Only a file that exists but cannot be parsed makes the load fail.
    if (root == nullptr)
        return false;

    for (auto* list : root->getChildIterator())
    {
        if (!zhasDefinitionTag(*list, "LUA_DRIVER_LIST"))
            continue;
        // The version is taken from each LUA_DRIVER_LIST child in turn, so with several lists the
        // last one read is kept.
        zgetSystemSettings().luaDriverListVersion = list->getStringAttribute("DRIVER_FILE_VERSION");
        for (auto* element : list->getChildIterator())
        {
            if (!zhasDefinitionTag(*element, "DEFINITION"))
                continue;
            // A missing ID attribute reads as 0, and such entries are skipped.
            const int driverId = element->getIntAttribute("ID", 0);
            if (driverId == 0)
                continue;
            // The list is downloaded: it may name drivers only, never another kind of entry.
            if (!zisLuaDriverID(driverId))
            {
                zwriteSystemLog(ZLOG_ERROR, "ZDefinitionLibraryManager::ZloadLuaOfficalDriverListFromFile: Entry " +
                                                juce::String(driverId) + " is no driver, skipped");
                continue;
            }
            // The same element goes to both libraries, so a driver and its device entry share one
            // id.
            luaDriverLibrary.ZreloadComponentDefinition(element);
            quentaDeviceLibrary.ZreloadComponentDefinition(element);
        }
    }
    return true;
}

bool ZDefinitionLibraryManager::zinstallLuaDriverCacheFile(int driverId, bool withDevice, juce::String& errorText)
{
    // The path is asked for before the id check. An id of 0 or a driver with no cache path counts
    // as nothing to do and returns true.
    const auto path = zgetLuaDriverCacheFilePath(driverId);
    if (driverId == 0 || path.isEmpty())
        return true;
    // A cache file carries the driver its name gives, and only that one is taken from it.
    bool installed = luaDriverLibrary.ZinstallLuaDriverXML(path, driverId);
    if (installed && withDevice)
        installed = quentaDeviceLibrary.ZinstallLuaDriverDeviceXML(path, driverId);
    if (!installed)
        errorText << "Lua Driver ID : " << driverId << " Error loading in driver definition cache file : " << path
                  << "\n";
    return installed;
}

bool ZDefinitionLibraryManager::zloadOfficialLuaDriverCache(juce::String& errorText)
{
    bool result = true;
    juce::Array<int> cached;
    // The candidates are the drivers already in the Lua library whose cache file is present.
    zgetCachedLuaDriverIDList(cached);
    for (int driverId : cached)
        if (!zinstallLuaDriverCacheFile(driverId, false, errorText))
            result = false;
    return result;
}

bool ZDefinitionLibraryManager::zloadInstalledLuaDriverCache(const juce::Array<int>& driverIds, juce::String& errorText)
{
    bool result = true;
    for (int driverId : driverIds)
    {
        // Skipped ids are not noted as user drivers.
        if (driverId == 0 || zgetLuaDriverCacheFilePath(driverId).isEmpty())
            continue;
        // The id is noted before the install is tried, so it stays noted even when the install
        // fails.
        znoteUserLuaDriverID(driverId);
        if (!zinstallLuaDriverCacheFile(driverId, true, errorText))
            result = false;
    }
    return result;
}

bool ZDefinitionLibraryManager::zloadLuaDriverDefinitionCache(int driverId, juce::String& errorText)
{
    // On failure the settings are left untouched.
    if (!zinstallLuaDriverCacheFile(driverId, true, errorText))
        return false;
    auto& settings = zgetSystemSettings();
    // Only user driver ids are recorded, and only when not already listed, so the settings hold
    // each id once.
    if (zisUserLuaDriverID(driverId) && !settings.installedDrivers.contains(driverId))
        settings.zaddInstalledDriver(driverId);
    return true;
}

juce::Array<const ZObjectDefinitionLibrary*> ZDefinitionLibraryManager::zgetSearchOrder() const
{
    // If two libraries held the same id, the earlier one here would answer. For example, the DSP
    // library is asked before the CTL library.
    return {&dspLibrary,
            &quentaDeviceLibrary,
            &ostrelDeviceLibrary,
            &systemComponentLibrary,
            &controlLibrary,
            &thirdPartyControlLibrary,
            &genericControlLibrary,
            &containerLibrary,
            &ioLibrary,
            &linkLibrary,
            &editorLibrary,
            &miniPanelLibrary,
            &deviceModelLibrary,
            &deviceProcessorLibrary,
            &ctlLibrary,
            &awDSPLibrary,
            &awSuperModuleLibrary,
            &ioBoardLibrary,
            &genericProtocolLibrary};
}

juce::Array<const ZObjectDefinitionLibrary*> ZDefinitionLibraryManager::zgetNameSearchOrder() const
{
    // The CTL modules come after the Audio Weaver libraries here, before them in the id search.
    auto order = zgetSearchOrder();
    order.removeFirstMatchingValue(&ctlLibrary);
    // Trace: with CTL at index 14 removed, awSuperModuleLibrary moves from 16 to 15, so CTL is
    // inserted at 16, just before ioBoardLibrary. The removal has to come first so that indexOf
    // sees the shortened list.
    order.insert(order.indexOf(&awSuperModuleLibrary) + 1, &ctlLibrary);
    return order;
}

juce::Array<ZObjectDefinitionLibrary*> ZDefinitionLibraryManager::zgetAllLibraries()
{
    // This list alone also holds the Lua driver library, which the lookups and zgetLibrary never
    // reach, so clearing covers it too.
    return {&ioLibrary,
            &linkLibrary,
            &deviceModelLibrary,
            &deviceProcessorLibrary,
            &ioBoardLibrary,
            &controlLibrary,
            &containerLibrary,
            &editorLibrary,
            &miniPanelLibrary,
            &awDSPLibrary,
            &awSuperModuleLibrary,
            &dspLibrary,
            &ctlLibrary,
            &systemComponentLibrary,
            &ostrelDeviceLibrary,
            &quentaDeviceLibrary,
            &thirdPartyControlLibrary,
            &genericControlLibrary,
            &genericProtocolLibrary,
            &luaDriverLibrary};
}

ZObjectDefinition* ZDefinitionLibraryManager::ZgetDefinition(int id) const
{
    // The first library that knows the id returns it, and the rest are not asked.
    for (auto* library : zgetSearchOrder())
        if (auto* definition = library->ZfindDefinition(id))
            return definition;

    zwriteSystemLog(ZLOG_WARNING,
                    "ZDefinitionLibraryManager->ZgetDefinition: Definition ID not found: " + juce::String(id));
    return nullptr;
}

ZObjectDefinition* ZDefinitionLibraryManager::ZgetDefinitionByName(const juce::String& name) const
{
    // The same walk as the id lookup, but with CTL moved behind the Audio Weaver libraries.
    for (auto* library : zgetNameSearchOrder())
        if (auto* definition = library->ZfindDefinitionByName(name))
            return definition;

    zwriteSystemLog(ZLOG_WARNING, "ZDefinitionLibraryManager->ZgetDefinition: Definition Name not found: " + name);
    return nullptr;
}

ZLuaDeviceDriverDefinition* ZDefinitionLibraryManager::ZgetLuaDeviceDriverDefinition(int driverId) const
{
    // Only the Lua driver library is asked; driver ids are never looked up through the general
    // search order.
    if (auto* driver = luaDriverLibrary.zfindDriver(driverId))
        return driver;
    zwriteSystemLog(ZLOG_WARNING,
                    "ZDefinitionLibraryManager->ZgetLuaDeviceDriverDefinition: Definition ID not found: " +
                        juce::String(driverId));
    return nullptr;
}

ZDeviceModelDefinition* ZDefinitionLibraryManager::zgetDeviceModelDefinitionByBootID(juce::uint16 bootId) const
{
    return deviceModelLibrary.ZfindDefinitionByBootID(bootId);
}

ZAWDSPModuleDefinition* ZDefinitionLibraryManager::zgetRUROVDefinitionByClassID(juce::uint32 classId) const
{
    return awDSPLibrary.getDefinitionByClassId(classId);
}

juce::Array<int> ZDefinitionLibraryManager::zgetDefinitionIDList(int kindNumber) const
{
    const auto* library = zgetLibrary(kindNumber);
    // An unknown kind gives an empty array rather than null. The Lua driver library has no kind
    // number, so its ids cannot be listed this way.
    return library != nullptr ? library->ZgetDefinitionIDList() : juce::Array<int>();
}

juce::StringArray ZDefinitionLibraryManager::zgetGenericProtocolDescriptionList() const
{
    return genericProtocolLibrary.ZgetDefinitionDescriptionList();
}

bool ZDefinitionLibraryManager::zisGenericProtocolNameUsed(const juce::String& name) const
{
    return genericProtocolLibrary.ZhasDefinitionName(name);
}

juce::String ZDefinitionLibraryManager::zgetUniqueGenericProtocolName(const juce::String& name) const
{
    return genericProtocolLibrary.ZgetUniqueProtocolName(name);
}

bool ZDefinitionLibraryManager::zisGenericProtocolNameRegistered(const juce::String& name) const
{
    return genericProtocolLibrary.ZisProtocolNameUsed(name);
}

bool ZDefinitionLibraryManager::zupdateCustomGenericProtocolFile()
{
    return genericProtocolLibrary.ZupdateCustomGenericProtocolXML();
}

bool ZDefinitionLibraryManager::zremoveGenericProtocol(int protocolId)
{
    return genericProtocolLibrary.ZremoveDefinitionByID(protocolId);
}

bool ZDefinitionLibraryManager::zreplaceGenericProtocol(int protocolId, ZObjectDefinition* definition)
{
    return genericProtocolLibrary.ZreplaceDefinition(protocolId, definition);
}

int ZDefinitionLibraryManager::zfindLuaDriverIDBySignature(const juce::String& signature) const
{
    return luaDriverLibrary.zfindUserDriverBySignature(signature);
}

void ZDefinitionLibraryManager::zgetMissingLuaDriverIDList(juce::Array<int>& driverIds) const
{
    // The output is emptied first, so a reused array never keeps old ids. The same holds for the
    // next two lists.
    driverIds.clear();
    for (int driverId : luaDriverLibrary.ZgetDefinitionIDList())
        if (auto* driver = luaDriverLibrary.zfindDriver(driverId);
            driver != nullptr && !zisUserLuaDriverID(driverId) && !driver->ZisCacheFilePresent())
            driverIds.add(driverId);
}

void ZDefinitionLibraryManager::zgetCachedLuaDriverIDList(juce::Array<int>& driverIds) const
{
    driverIds.clear();
    for (int driverId : luaDriverLibrary.ZgetDefinitionIDList())
        if (auto* driver = luaDriverLibrary.zfindDriver(driverId); driver != nullptr && driver->ZisCacheFilePresent())
            driverIds.add(driverId);
}

void ZDefinitionLibraryManager::zgetInstalledLuaDriverIDList(juce::Array<int>& driverIds) const
{
    driverIds.clear();
    for (int driverId : luaDriverLibrary.ZgetDefinitionIDList())
        if (auto* driver = luaDriverLibrary.zfindDriver(driverId); driver != nullptr && !driver->ZisRemoved())
            driverIds.add(driverId);
    // Sorted so callers get ascending ids whatever order the library lists them in.
    driverIds.sort();
}

bool ZDefinitionLibraryManager::zremoveLuaDriver(int driverId)
{
    auto* driver = luaDriverLibrary.zfindDriver(driverId);
    // Each entry found is flagged even when the other is absent; only the return value needs both.
    if (driver != nullptr)
        driver->ZsetRemoved(true);
    // The device entry is looked up under the driver's id. An entry that is not a
    // ZQuentaDeviceDefinition casts to null and counts as not found.
    auto* device = dynamic_cast<ZQuentaDeviceDefinition*>(quentaDeviceLibrary.ZfindDefinition(driverId));
    if (device != nullptr)
        device->ZsetRemoved(true);
    return driver != nullptr && device != nullptr;
}

ZObjectDefinitionLibrary* ZDefinitionLibraryManager::zgetLibrary(int kindNumber)
{
    // The const overload holds the switch once. Every library it returns is a member of this
    // non-const object, so dropping const gives back that member's own type.
    return const_cast<ZObjectDefinitionLibrary*>(std::as_const(*this).zgetLibrary(kindNumber));
}

const ZObjectDefinitionLibrary* ZDefinitionLibraryManager::zgetLibrary(int kindNumber) const
{
    switch (kindNumber)
    {
    case ioLibraryKind:
        return &ioLibrary;
    case linkLibraryKind:
        return &linkLibrary;
    case deviceModelLibraryKind:
        return &deviceModelLibrary;
    case deviceProcessorLibraryKind:
        return &deviceProcessorLibrary;
    case ioBoardLibraryKind:
        return &ioBoardLibrary;
    case controlLibraryKind:
        return &controlLibrary;
    case containerLibraryKind:
        return &containerLibrary;
    case editorLibraryKind:
        return &editorLibrary;
    case miniPanelLibraryKind:
        return &miniPanelLibrary;
    case dspLibraryKind:
        return &dspLibrary;
    case ctlLibraryKind:
        return &ctlLibrary;
    case systemComponentLibraryKind:
        return &systemComponentLibrary;
    case ostrelDeviceLibraryKind:
        return &ostrelDeviceLibrary;
    case quentaDeviceLibraryKind:
        return &quentaDeviceLibrary;
    case thirdPartyControlLibraryKind:
        return &thirdPartyControlLibrary;
    case genericControlLibraryKind:
        return &genericControlLibrary;
    case genericProtocolLibraryKind:
        return &genericProtocolLibrary;
    case awDSPLibraryKind:
        return &awDSPLibrary;
    case awSuperModuleLibraryKind:
        return &awSuperModuleLibrary;
    // Any number outside the enum, including a kind for the Lua driver library, gives null.
    default:
        return nullptr;
    }
}

void ZDefinitionLibraryManager::zclearAllLibraries()
{
    // Every definition in every library is deleted, so pointers handed out by the lookups no
    // longer point to live objects.
    for (auto* library : zgetAllLibraries())
        library->ZclearLibrary();
}
