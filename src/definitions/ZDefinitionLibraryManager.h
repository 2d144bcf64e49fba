#pragma once

#include "definitions/audioweaver/ZAWDSPDefinitionLibrary.h"
#include "definitions/audioweaver/ZAWSuperModuleDefinitionLibrary.h"
#include "definitions/catalogues/ZContainerDefinitionLibrary.h"
#include "definitions/catalogues/ZControlDefinitionLibrary.h"
#include "definitions/catalogues/ZEditorDefinitionLibrary.h"
#include "definitions/catalogues/ZIODefinitionLibrary.h"
#include "definitions/catalogues/ZLinkDefinitionLibrary.h"
#include "definitions/catalogues/ZMiniPanelDefinitionLibrary.h"
#include "definitions/catalogues/ZSystemComponentDefinitionLibrary.h"
#include "definitions/devices/ZDeviceModelDefinitionLibrary.h"
#include "definitions/devices/ZDeviceProcessorDefinitionLibrary.h"
#include "definitions/devices/ZIOBoardDefinitionLibrary.h"
#include "definitions/devices/ZOstrelDeviceDefinitionLibrary.h"
#include "definitions/devices/ZQuentaDeviceDefinitionLibrary.h"
#include "definitions/dsp/ZCTLDefinitionLibrary.h"
#include "definitions/dsp/ZDSPDefinitionLibrary.h"
#include "definitions/lua/ZLuaDeviceDriverDefinitionLibrary.h"
#include "definitions/protocols/ZGenericProtocolDefinitionLibrary.h"

class ZAWDSPModuleDefinition;
class ZDeviceModelDefinition;
class ZLuaDeviceDriverDefinition;

// The one catalogue of the program: it owns the twenty definition libraries, loads the built-in
// catalogues, the two user catalogue files, the official Lua driver list and the driver caches at
// start-up, and answers every lookup of a definition by id, by name, by Lua driver id, by boot id
// and by Audio Weaver class id. Made before the application starts; its libraries are cleared at
// shut-down. Lookups may come from any thread; loading and changing run on the message thread
// (each library guards itself).
class ZDefinitionLibraryManager
{
public:
    // Library kind numbers, as the manager lists them (the Lua driver library has none).
    enum LibraryKind
    {
        ioLibraryKind = 0,
        linkLibraryKind = 1,
        deviceModelLibraryKind = 2,
        deviceProcessorLibraryKind = 3,
        ioBoardLibraryKind = 4,
        controlLibraryKind = 5,
        containerLibraryKind = 6,
        editorLibraryKind = 7,
        miniPanelLibraryKind = 8,
        dspLibraryKind = 9,
        ctlLibraryKind = 10,
        systemComponentLibraryKind = 11,
        ostrelDeviceLibraryKind = 12,
        quentaDeviceLibraryKind = 13,
        thirdPartyControlLibraryKind = 14,
        genericControlLibraryKind = 15,
        genericProtocolLibraryKind = 16,
        awDSPLibraryKind = 17,
        awSuperModuleLibraryKind = 18
    };

    static ZDefinitionLibraryManager& zgetInstance();

    // A built-in catalogue (a resource) or a user catalogue file of the ConfigXML folder, and the
    // kind number of the library it fills.
    struct BuiltInCatalogue
    {
        juce::String resourceName;
        int kindNumber;
        bool isConfigFile = false;
    };

    // Loads every catalogue into its library, in the start-up order. A catalogue that fails is
    // logged and the others still load; true when all of them loaded. A missing user file is no
    // failure.
    bool zloadBuiltInCatalogues();
    // The same for the given catalogues, in the given order.
    bool zloadBuiltInCatalogues(const juce::Array<BuiltInCatalogue>& catalogues);
    // The catalogues this program loads at start-up, in loading order.
    static juce::Array<BuiltInCatalogue> zgetBuiltInCatalogues();

    // The Lua driver part of the start-up, after the catalogues: the official driver list, the
    // official cache, then the installed drivers of the settings (each once). Failure lines are
    // collected in failures (one per driver); false when there are any.
    bool zloadLuaDriversAtStartup(juce::String& failures);
    // Reads LuaOfficalDriver.xml of the application data folder into the Lua driver and Quenta
    // device libraries; a missing file is logged and no failure.
    bool ZloadLuaOfficalDriverListFromFile();
    bool zloadOfficialLuaDriverCache(juce::String& errorText);
    bool zloadInstalledLuaDriverCache(const juce::Array<int>& driverIds, juce::String& errorText);
    // Loads one driver's cache file (after a download or an import) and records a user driver in
    // the installed drivers of the settings.
    bool zloadLuaDriverDefinitionCache(int driverId, juce::String& errorText);

    // The definition of that id or name from the libraries, in the manager's search order (never
    // the Lua driver library); null, with a warning in the log, when none has it.
    ZObjectDefinition* ZgetDefinition(int id) const;
    ZObjectDefinition* ZgetDefinitionByName(const juce::String& name) const;
    // The Lua driver of that id (also when marked removed), or null with a warning.
    ZLuaDeviceDriverDefinition* ZgetLuaDeviceDriverDefinition(int driverId) const;
    ZDeviceModelDefinition* zgetDeviceModelDefinitionByBootID(juce::uint16 bootId) const;
    ZAWDSPModuleDefinition* zgetRUROVDefinitionByClassID(juce::uint32 classId) const;

    // The ids held by the library of a kind number; empty for a kind the manager does not hold.
    juce::Array<int> zgetDefinitionIDList(int kindNumber) const;

    // Forwards to the generic protocol library.
    juce::StringArray zgetGenericProtocolDescriptionList() const;
    bool zisGenericProtocolNameUsed(const juce::String& name) const;
    juce::String zgetUniqueGenericProtocolName(const juce::String& name) const;
    bool zisGenericProtocolNameRegistered(const juce::String& name) const;
    bool zupdateCustomGenericProtocolFile();
    bool zremoveGenericProtocol(int protocolId);
    bool zreplaceGenericProtocol(int protocolId, ZObjectDefinition* definition);

    // Lua drivers.
    int zfindLuaDriverIDBySignature(const juce::String& signature) const;
    // Official drivers without a cache file.
    void zgetMissingLuaDriverIDList(juce::Array<int>& driverIds) const;
    // Drivers whose cache file is present.
    void zgetCachedLuaDriverIDList(juce::Array<int>& driverIds) const;
    // Drivers not marked removed, ascending.
    void zgetInstalledLuaDriverIDList(juce::Array<int>& driverIds) const;
    // Marks the driver and its device entry removed (both stay in their libraries, so designs that
    // use them stay readable); true when both were found.
    bool zremoveLuaDriver(int driverId);

    // The library of a kind number, or null for a kind the manager does not hold.
    ZObjectDefinitionLibrary* zgetLibrary(int kindNumber);
    const ZObjectDefinitionLibrary* zgetLibrary(int kindNumber) const;
    ZLuaDeviceDriverDefinitionLibrary& zgetLuaDriverLibrary() { return luaDriverLibrary; }
    ZGenericProtocolDefinitionLibrary& zgetGenericProtocolLibrary() { return genericProtocolLibrary; }
    ZQuentaDeviceDefinitionLibrary& zgetQuentaDeviceLibrary() { return quentaDeviceLibrary; }

    void zclearAllLibraries();

private:
    ZDefinitionLibraryManager() = default;

    // The libraries in the order the id and the name lookups ask them.
    juce::Array<const ZObjectDefinitionLibrary*> zgetSearchOrder() const;
    juce::Array<const ZObjectDefinitionLibrary*> zgetNameSearchOrder() const;
    juce::Array<ZObjectDefinitionLibrary*> zgetAllLibraries();
    // Installs a driver's cache file into the Lua driver library and then the Quenta device library.
    bool zinstallLuaDriverCacheFile(int driverId, bool withDevice, juce::String& errorText);

    // In the manager's order.
    ZIODefinitionLibrary ioLibrary;
    ZLinkDefinitionLibrary linkLibrary;
    ZDeviceModelDefinitionLibrary deviceModelLibrary;
    ZDeviceProcessorDefinitionLibrary deviceProcessorLibrary;
    ZIOBoardDefinitionLibrary ioBoardLibrary;
    ZControlDefinitionLibrary controlLibrary;
    ZContainerDefinitionLibrary containerLibrary;
    ZEditorDefinitionLibrary editorLibrary;
    ZMiniPanelDefinitionLibrary miniPanelLibrary;
    ZAWDSPDefinitionLibrary awDSPLibrary;
    ZAWSuperModuleDefinitionLibrary awSuperModuleLibrary;
    ZDSPDefinitionLibrary dspLibrary;
    ZCTLDefinitionLibrary ctlLibrary;
    ZSystemComponentDefinitionLibrary systemComponentLibrary;
    ZOstrelDeviceDefinitionLibrary ostrelDeviceLibrary;
    ZQuentaDeviceDefinitionLibrary quentaDeviceLibrary;
    ZControlDefinitionLibrary thirdPartyControlLibrary;
    ZControlDefinitionLibrary genericControlLibrary;
    ZGenericProtocolDefinitionLibrary genericProtocolLibrary;
    ZLuaDeviceDriverDefinitionLibrary luaDriverLibrary;

    JUCE_DECLARE_NON_COPYABLE(ZDefinitionLibraryManager)
};
