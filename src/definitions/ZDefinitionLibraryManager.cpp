#include "definitions/ZDefinitionLibraryManager.h"

#include "foundation/logs/ZSystemLog.h"

ZDefinitionLibraryManager& ZDefinitionLibraryManager::zgetInstance()
{
    static ZDefinitionLibraryManager instance;
    return instance;
}

juce::Array<ZDefinitionLibraryManager::BuiltInCatalogue> ZDefinitionLibraryManager::zgetBuiltInCatalogues()
{
    juce::Array<BuiltInCatalogue> catalogues;
    for (const auto& catalogue : std::initializer_list<BuiltInCatalogue>{
             {"KorvelIOConf_xml", ioLibraryKind},
             {"KorvelLinkConf_xml", linkLibraryKind},
             {"KorvelDeviceProcessorConf_xml", deviceProcessorLibraryKind},
             {"KorvelIOBoardConf_xml", ioBoardLibraryKind},
             {"KorvelContainerConf_xml", containerLibraryKind},
             {"KorvelEditorConf_xml", editorLibraryKind},
             {"KorvelDSPComponentConf_xml", dspLibraryKind},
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
        auto* library = zgetLibrary(catalogue.kindNumber);
        if (library == nullptr || !library->ZloadLibraryXML(catalogue.resourceName))
        {
            zwriteSystemLog(ZLOG_ERROR,
                            "ZDefinitionLibraryManager::zloadBuiltInCatalogues: Cannot load built-in catalogue " +
                                catalogue.resourceName);
            allLoaded = false;
        }
    }
    return allLoaded;
}

juce::Array<const ZObjectDefinitionLibrary*> ZDefinitionLibraryManager::zgetSearchOrder() const
{
    return {&dspLibrary,
            &controlLibrary,
            &thirdPartyControlLibrary,
            &genericControlLibrary,
            &containerLibrary,
            &ioLibrary,
            &linkLibrary,
            &editorLibrary,
            &deviceProcessorLibrary,
            &ctlLibrary,
            &ioBoardLibrary};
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

juce::Array<int> ZDefinitionLibraryManager::zgetDefinitionIDList(int kindNumber) const
{
    const auto* library = zgetLibrary(kindNumber);
    return library != nullptr ? library->ZgetDefinitionIDList() : juce::Array<int>();
}

ZObjectDefinitionLibrary* ZDefinitionLibraryManager::zgetLibrary(int kindNumber)
{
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
    case dspLibraryKind:
        return &dspLibrary;
    case ctlLibraryKind:
        return &ctlLibrary;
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
    ioLibrary.ZclearLibrary();
    linkLibrary.ZclearLibrary();
    deviceProcessorLibrary.ZclearLibrary();
    ioBoardLibrary.ZclearLibrary();
    controlLibrary.ZclearLibrary();
    containerLibrary.ZclearLibrary();
    editorLibrary.ZclearLibrary();
    dspLibrary.ZclearLibrary();
    ctlLibrary.ZclearLibrary();
    thirdPartyControlLibrary.ZclearLibrary();
    genericControlLibrary.ZclearLibrary();
}
