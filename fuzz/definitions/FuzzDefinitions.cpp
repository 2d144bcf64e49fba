// The definitions subsystem's readers of outside bytes: a user catalogue file (one of the ConfigXML
// folder) read into one of the definition libraries, the first byte choosing which.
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
};
constexpr int readerCount = int(std::size(libraryKinds));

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (input.zisValid())
        readUserCatalogue(input);
    return 0;
}
