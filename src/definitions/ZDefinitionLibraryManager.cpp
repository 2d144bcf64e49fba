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
             {"KorvelDeviceModelComponentConf_xml", deviceModelLibraryKind},
             {"KorvelDeviceProcessorConf_xml", deviceProcessorLibraryKind},
             {"KorvelIOBoardConf_xml", ioBoardLibraryKind},
             {"KorvelControlComponentConf_xml", controlLibraryKind},
             {"KorvelContainerConf_xml", containerLibraryKind},
             {"KorvelEditorConf_xml", editorLibraryKind},
             {"KorvelMiniPanelConf_xml", miniPanelLibraryKind},
             {"KorvelDSPComponentConf_xml", dspLibraryKind},
             {"KorvelCTLComponentConf_xml", ctlLibraryKind},
             {"KorvelSystemComponentConf_xml", systemComponentLibraryKind},
             {"KorvelOstrelDeviceComponentConf_xml", ostrelDeviceLibraryKind},
             {"KorvelQuentaDeviceComponentConf_xml", quentaDeviceLibraryKind},
             {"Korvel3rdPartyDeviceConf_xml", quentaDeviceLibraryKind},
             {"Korvel3rdPartyControlComponentConf_xml", thirdPartyControlLibraryKind},
             {"KorvelGenericControlComponentConf_xml", genericControlLibraryKind},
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

ZDeviceModelDefinition* ZDefinitionLibraryManager::zgetDeviceModelDefinitionByBootID(std::uint16_t bootId) const
{
    return deviceModelLibrary.ZfindDefinitionByBootID(bootId);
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
    default:
        return nullptr;
    }
}

void ZDefinitionLibraryManager::zclearAllLibraries()
{
    ioLibrary.ZclearLibrary();
    linkLibrary.ZclearLibrary();
    deviceModelLibrary.ZclearLibrary();
    deviceProcessorLibrary.ZclearLibrary();
    ioBoardLibrary.ZclearLibrary();
    controlLibrary.ZclearLibrary();
    containerLibrary.ZclearLibrary();
    editorLibrary.ZclearLibrary();
    miniPanelLibrary.ZclearLibrary();
    dspLibrary.ZclearLibrary();
    ctlLibrary.ZclearLibrary();
    systemComponentLibrary.ZclearLibrary();
    ostrelDeviceLibrary.ZclearLibrary();
    quentaDeviceLibrary.ZclearLibrary();
    thirdPartyControlLibrary.ZclearLibrary();
    genericControlLibrary.ZclearLibrary();
}
