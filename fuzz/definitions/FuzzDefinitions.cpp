// The definitions subsystem's readers of outside bytes, the first byte choosing which: a user
// catalogue file (one of the ConfigXML folder) read into one of the definition libraries, a Lua
// driver file's device entries, and the files that come from outside as the Lua drivers, custom
// protocols and Audio Weaver modules do.
#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/audioweaver/ZAWDSPModuleDefinition.h"
#include "definitions/audioweaver/ZAWSuperModuleDefinition.h"
#include "definitions/lua/LuaDriverFiles.h"
#include "definitions/lua/ZLuaDeviceDriverDefinition.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFuzzInput.h"

namespace
{
using Manager = ZDefinitionLibraryManager;

// The library kinds read as user catalogues, in the order of the first byte (0 onward).
constexpr int libraryKinds[] = {
    Manager::ioLibraryKind,
    Manager::linkLibraryKind,
    Manager::deviceProcessorLibraryKind,
    Manager::ioBoardLibraryKind,
    Manager::controlLibraryKind,
    Manager::containerLibraryKind,
    Manager::editorLibraryKind,
    Manager::dspLibraryKind,
    Manager::ctlLibraryKind,
    Manager::deviceModelLibraryKind,
    Manager::miniPanelLibraryKind,
    Manager::systemComponentLibraryKind,
    Manager::ostrelDeviceLibraryKind,
    Manager::quentaDeviceLibraryKind,
    Manager::thirdPartyControlLibraryKind,
    Manager::genericControlLibraryKind,
};
// After the catalogues: a Lua driver file's device entries (16).
constexpr int luaDriverDeviceReader = int(std::size(libraryKinds));

void readUserCatalogue(const ZFuzzInput& input)
{
    if (input.reader >= int(std::size(libraryKinds)))
        return;
    auto* library = Manager::zgetInstance().zgetLibrary(libraryKinds[input.reader]);
    if (library == nullptr)
        return;
    library->ZloadLibraryConfigFile(input.zwriteFile("UserCatalogue.xml").getFullPathName());
    // Look every entry up again, so a half-built definition shows here rather than later.
    for (int id : library->ZgetDefinitionIDList())
        if (auto* definition = library->ZfindDefinition(id))
            library->ZfindDefinitionByName(definition->ZgetName());
    library->ZgetDefinitionDescriptionList();
    library->ZclearLibrary();
}

void installLuaDriverDevices(const ZFuzzInput& input)
{
    auto& manager = Manager::zgetInstance();
    auto* devices =
        dynamic_cast<ZQuentaDeviceDefinitionLibrary*>(manager.zgetLibrary(Manager::quentaDeviceLibraryKind));
    const auto path = input.zwriteFile("Lua_4500001.xml").getFullPathName();
    // Twice: the second install re-reads the entries of the first in place.
    devices->ZinstallLuaDriverDeviceXML(path);
    devices->ZinstallLuaDriverDeviceXML(path, 4500001);
    for (int id : devices->ZgetDefinitionIDList())
        if (auto* definition = devices->ZfindDefinition(id))
            manager.ZgetDefinitionByName(definition->ZgetName());
    devices->ZclearLibrary();
}

// Writes every held driver back, so a half-read driver shows here.
void writeDrivers(ZLuaDeviceDriverDefinitionLibrary& library)
{
    for (int id : library.ZgetDefinitionIDList())
        if (auto* driver = library.zfindDriver(id))
        {
            juce::MemoryOutputStream out;
            driver->ZsaveXMLAttribute(out);
        }
}

// A Lua driver file as a download or an import brings it.
void installLuaDriverFile(const ZFuzzInput& input)
{
    ZLuaDeviceDriverDefinitionLibrary library;
    library.ZinstallLuaDriverXML(input.zwriteFile("Lua_4500001.xml").getFullPathName());
    library.ZinstallLuaDriverXML(input.zwriteFile("Lua_4500001.xml").getFullPathName(), 4500001);
    writeDrivers(library);
    library.ZclearLibrary();
}

// The official driver list, read twice (the second time in place).
void readLuaDriverList(const ZFuzzInput& input)
{
    auto& manager = Manager::zgetInstance();
    const juce::File list(zgetLuaOfficialDriverListPath());
    input.zwriteFile(list.getFileName());
    manager.ZloadLuaOfficalDriverListFromFile();
    manager.ZloadLuaOfficalDriverListFromFile();
    writeDrivers(manager.zgetLuaDriverLibrary());
    manager.zclearAllLibraries();
}

// The user's custom protocol file, read and written back.
void readCustomProtocolFile(const ZFuzzInput& input)
{
    ZGenericProtocolDefinitionLibrary library;
    zgetFuzzDataFolder().getChildFile("ConfigXML").createDirectory();
    input.zwriteFile("ConfigXML/" + juce::String(ZGenericProtocolDefinitionLibrary::customFileName));
    library.zloadCustomProtocolFile();
    library.ZupdateCustomGenericProtocolXML();
    library.ZclearLibrary();
}

// An Audio Weaver module catalogue, looked up by class id afterwards.
void readAudioWeaverCatalogue(const ZFuzzInput& input)
{
    ZAWDSPDefinitionLibrary library;
    library.ZloadLibraryConfigFile(input.zwriteFile("AWCatalogue.xml").getFullPathName());
    for (int id : library.ZgetDefinitionIDList())
        if (auto* module = dynamic_cast<ZAWDSPModuleDefinition*>(library.ZfindDefinition(id)))
            library.getDefinitionByClassId(module->ZgetClassId());
    library.ZclearLibrary();
}

// A super-module's JSON control list.
void readControlList(const ZFuzzInput& input)
{
    zgetFuzzDataFolder().getChildFile(ZAWSuperModuleDefinition::controlListFolder).createDirectory();
    input.zwriteFile(juce::String(ZAWSuperModuleDefinition::controlListFolder) + "/FuzzModule.controlList");
    ZAWSuperModuleDefinition module;
    const auto element = juce::parseXML("<DEFINITION ID=\"4100\" NAME=\"FuzzModule\"/>");
    module.ZloadXML(element.get());
    for (int n = 0; n < module.ZgetNumSubModules(); ++n)
        if (auto* subModule = module.ZgetSubModule(n))
            module.ZgetSubModuleByName(subModule->ZgetName());
}

using Reader = void (*)(const ZFuzzInput&);
// Readers from this first byte on; the ones below it are the user catalogues (and the device
// readers that join them).
constexpr int firstFileReader = 17;
constexpr Reader fileReaders[] = {
    installLuaDriverFile,     // 17
    readLuaDriverList,        // 18
    readCustomProtocolFile,   // 19
    readAudioWeaverCatalogue, // 20
    readControlList,          // 21
};
constexpr int readerCount = firstFileReader + int(std::size(fileReaders));
static_assert(luaDriverDeviceReader + 1 == firstFileReader, "the first byte of every reader is fixed by its seeds");
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    if (input.reader >= firstFileReader)
        fileReaders[input.reader - firstFileReader](input);
    else if (input.reader == luaDriverDeviceReader)
        installLuaDriverDevices(input);
    else
        readUserCatalogue(input);
    return 0;
}
