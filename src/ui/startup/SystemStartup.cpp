#include "ui/startup/SystemStartup.h"

#include "foundation/settings/ZApplicationFolders.h"
#include "foundation/catalogues/ZDSPDesignInfo.h"
#include "foundation/catalogues/ZDeviceFirmwareInfo.h"
#include "foundation/settings/ZLanguageChange.h"
#include "foundation/settings/ZSystemSettings.h"
#include "ui/lookandfeel/FacetaLargeLabelLookAndFeel.h"
#include "ui/lookandfeel/FacetaMediumLabelLookAndFeel.h"
#include "ui/lookandfeel/FacetaSmallLabelLookAndFeel.h"
#include "ui/lookandfeel/ZLookAndFeel.h"

namespace
{
// The working sub-folders of the data folder, in the order they are made.
const char* const workingFolders[] = {"FirmwareCache", "DSPDesignTemplate", "LuaDriverCache"};

// A look-and-feel that is replaced must not stay the framework's default after it is gone.
void zreplaceLookAndFeel(std::unique_ptr<juce::LookAndFeel>& slot, std::unique_ptr<juce::LookAndFeel> replacement)
{
    auto& desktop = juce::Desktop::getInstance();
    const bool wasDefault = slot != nullptr && &desktop.getDefaultLookAndFeel() == slot.get();
    if (wasDefault)
        desktop.setDefaultLookAndFeel(replacement.get());
    slot = std::move(replacement);
}
} // namespace

bool zinitialiseSystem(const char* firmName, const char* consoleName)
{
    auto& settings = zgetSystemSettings();
    settings.productName = firmName;
    settings.productTitle = consoleName;
    settings.webBrowserEnabled = false;
    settings.nativeControlStringEnabled = true;

    settings.dataFolder = zgetApplicationDataFolder(firmName);

    // A folder that cannot be made is not reported here: the reads and writes in it log their own
    // errors later. Something that exists at the path, even a file, counts as there.
    bool created = false;
    const juce::File dataFolder(settings.dataFolder);
    if (settings.dataFolder.isEmpty() || !dataFolder.exists())
    {
        dataFolder.createDirectory();
        created = true;
    }
    for (const char* name : workingFolders)
    {
        const juce::File folder(settings.dataFolder + "/" + name);
        if (!folder.exists())
            folder.createDirectory();
    }

    settings.zloadSystemSettings();
    settings.modified = false;

    auto mainLookAndFeel = std::make_unique<ZLookAndFeel>();
    ZLookAndFeel& lookAndFeel = *mainLookAndFeel;
    zreplaceLookAndFeel(settings.lookAndFeel, std::move(mainLookAndFeel));
    zreplaceLookAndFeel(settings.touchLookAndFeel, std::make_unique<FacetaLookAndFeel>());
    zreplaceLookAndFeel(settings.touchSmallLabelLookAndFeel, std::make_unique<FacetaSmallLabelLookAndFeel>());
    zreplaceLookAndFeel(settings.touchMediumLabelLookAndFeel, std::make_unique<FacetaMediumLabelLookAndFeel>());
    zreplaceLookAndFeel(settings.touchLargeLabelLookAndFeel, std::make_unique<FacetaLargeLabelLookAndFeel>());

    zapplyLanguageToTextTables(settings.language);
    zapplySavedFontChoice(lookAndFeel);

    zgetFirmwareCatalogue().ZloadFirmwareListFromFile();
    zgetDesignCatalogue().ZloadDesignListFromFile();
    return created;
}
