// The definitions subsystem's readers of outside bytes: a user catalogue file (one of the ConfigXML
// folder) read into one of the definition libraries, or a Lua driver file installed into the device
// entries, the first byte choosing which.
#include "definitions/ZDefinitionLibraryManager.h"
#include "support/ZFuzzInput.h"

namespace
{
// The library kinds, in the order of the first byte.
constexpr int libraryKinds[] = {
    ZDefinitionLibraryManager::ioLibraryKind,
    ZDefinitionLibraryManager::linkLibraryKind,
    ZDefinitionLibraryManager::deviceProcessorLibraryKind,
    ZDefinitionLibraryManager::ioBoardLibraryKind,
    ZDefinitionLibraryManager::controlLibraryKind,
    ZDefinitionLibraryManager::containerLibraryKind,
    ZDefinitionLibraryManager::editorLibraryKind,
    ZDefinitionLibraryManager::dspLibraryKind,
    ZDefinitionLibraryManager::ctlLibraryKind,
    ZDefinitionLibraryManager::deviceModelLibraryKind,
    ZDefinitionLibraryManager::miniPanelLibraryKind,
    ZDefinitionLibraryManager::systemComponentLibraryKind,
    ZDefinitionLibraryManager::ostrelDeviceLibraryKind,
    ZDefinitionLibraryManager::quentaDeviceLibraryKind,
    ZDefinitionLibraryManager::thirdPartyControlLibraryKind,
    ZDefinitionLibraryManager::genericControlLibraryKind,
};
constexpr int catalogueReaderCount = int(std::size(libraryKinds));
// After the catalogues: a Lua driver file's device entries.
constexpr int luaDriverDeviceReader = catalogueReaderCount;
constexpr int readerCount = luaDriverDeviceReader + 1;

void readUserCatalogue(const ZFuzzInput& input)
{
    auto* library = ZDefinitionLibraryManager::zgetInstance().zgetLibrary(libraryKinds[input.reader]);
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
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    auto* devices = dynamic_cast<ZQuentaDeviceDefinitionLibrary*>(manager.zgetLibrary(ZDefinitionLibraryManager::quentaDeviceLibraryKind));
    const auto path = input.zwriteFile("Lua_4500001.xml").getFullPathName();
    // Twice: the second install re-reads the entries of the first in place.
    devices->ZinstallLuaDriverDeviceXML(path);
    devices->ZinstallLuaDriverDeviceXML(path, 4500001);
    for (int id : devices->ZgetDefinitionIDList())
        if (auto* definition = devices->ZfindDefinition(id))
            manager.ZgetDefinitionByName(definition->ZgetName());
    devices->ZclearLibrary();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    if (input.reader == luaDriverDeviceReader)
        installLuaDriverDevices(input);
    else
        readUserCatalogue(input);
    return 0;
}
