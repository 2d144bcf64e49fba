#include "definitions/ZDefinitionLibraryManager.h"

#include "foundation/ZSystemLog.h"

ZDefinitionLibraryManager& ZDefinitionLibraryManager::zgetInstance()
{
    static ZDefinitionLibraryManager instance;
    return instance;
}

juce::Array<const ZObjectDefinitionLibrary*> ZDefinitionLibraryManager::zgetSearchOrder() const
{
    return {&controlLibrary, &thirdPartyControlLibrary, &genericControlLibrary};
}

ZObjectDefinition* ZDefinitionLibraryManager::ZgetDefinition(int id) const
{
    for (auto* library : zgetSearchOrder())
        if (auto* definition = library->ZfindDefinition(id))
            return definition;

    zwriteSystemLog(ZLOG_WARNING,
                    "ZDefinitionLibraryManager->ZgetDefinition: Definition ID not found: " + juce::String(id));
    return nullptr;
}

ZObjectDefinition* ZDefinitionLibraryManager::ZgetDefinitionByName(const juce::String& name) const
{
    for (auto* library : zgetSearchOrder())
        if (auto* definition = library->ZfindDefinitionByName(name))
            return definition;

    zwriteSystemLog(ZLOG_WARNING, "ZDefinitionLibraryManager->ZgetDefinition: Definition Name not found: " + name);
    return nullptr;
}

ZObjectDefinitionLibrary* ZDefinitionLibraryManager::zgetLibrary(int kindNumber)
{
    switch (kindNumber)
    {
    case controlLibraryKind:
        return &controlLibrary;
    case thirdPartyControlLibraryKind:
        return &thirdPartyControlLibrary;
    case genericControlLibraryKind:
        return &genericControlLibrary;
    default:
        return nullptr;
    }
}

void ZDefinitionLibraryManager::zclearAllLibraries()
{
    controlLibrary.ZclearLibrary();
    thirdPartyControlLibrary.ZclearLibrary();
    genericControlLibrary.ZclearLibrary();
}
