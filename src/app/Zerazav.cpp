#include "app/Zerazav.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "dsp/values/ZModuleParamCopyBuffer.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "ui/dialogs/DialogRegistry.h"
#include "ui/dialogs/ZPromptService.h"
#include "ui/startup/SystemStartup.h"

Zerazav::Zerazav()
{
    // The application-wide environment comes first: edition, data folder, settings, look-and-feel.
    zselectEditionNine();
    zsetDefaultSystemSettings();
    zinitialiseSystem("Tarnet", "Tarnet Zerazav");
    auto& settings = zgetSystemSettings();
    settings.region = 1;
    zwriteSystemLog(ZLOG_INFO, "Zerazav->Zerazav: Starting Tarnet System");

    if (settings.lookAndFeel != nullptr)
    {
        juce::Desktop::getInstance().setDefaultLookAndFeel(settings.lookAndFeel.get());
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            juce::Desktop::getInstance().getComponent(i)->sendLookAndFeelChange();
    }

    // Until the start-up sequence runs its build step, the catalogues and the Lua drivers are
    // loaded here, so designs can be built from the first moment. A catalogue that fails is in
    // the log; drivers that fail are named to the user once the window is up.
    auto& definitions = ZDefinitionLibraryManager::zgetInstance();
    definitions.zloadBuiltInCatalogues();
    juce::String driverFailures;
    if (!definitions.zloadLuaDriversAtStartup(driverFailures) && driverFailures.isNotEmpty())
    {
        juce::MessageManager::callAsync(
            [driverFailures]
            {
                zgetPromptService().zshowMessageBox(juce::MessageBoxIconType::WarningIcon, "Lua Drivers",
                                                    driverFailures.trimEnd(), {"OK"});
            });
    }

    startupLabel = std::make_unique<juce::Label>("Startup", juce::String());
    startupLabel->setFont(juce::Font(30.0f));
    startupLabel->setText(zgetMessageText(20), juce::dontSendNotification);
    startupLabel->setJustificationType(juce::Justification::centred);
    addAndMakeVisible(*startupLabel);

    setSize(800, 600);
    tooltipWindow = std::make_unique<juce::TooltipWindow>();
}

Zerazav::~Zerazav()
{
    zdestroyAllDialogs();
    // Copied module parameters go before the process ends.
    zclearModuleParamCopyBuffer();
    auto& settings = zgetSystemSettings();
    settings.zsaveSystemSettings();
    // The framework must not keep pointing at a look-and-feel that goes with the settings.
    juce::Desktop::getInstance().setDefaultLookAndFeel(nullptr);
    zwriteSystemLog(ZLOG_INFO, "Zerazav->~Zerazav: Exiting Zerazav Application");
}

bool Zerazav::zprepareShutdown()
{
    // Nothing can be open yet, so the shut-down may always go on. Cover the component while the
    // main window completes the quit.
    shutdownLabel = std::make_unique<juce::Label>("Shutdown", juce::String());
    shutdownLabel->setColour(juce::Label::backgroundColourId, juce::Colour(0x99000000));
    shutdownLabel->setColour(juce::Label::textColourId, juce::Colour(0xffffffff));
    shutdownLabel->setFont(juce::Font(30.0f));
    shutdownLabel->setJustificationType(juce::Justification::centred);
    shutdownLabel->setText(zgetMessageText(21), juce::dontSendNotification);
    shutdownLabel->setBounds(0, 0, getWidth(), getHeight());
    addAndMakeVisible(*shutdownLabel);
    return true;
}

void Zerazav::resized()
{
    if (startupLabel != nullptr)
        startupLabel->setBounds(getLocalBounds());
    if (shutdownLabel != nullptr)
        shutdownLabel->setBounds(getLocalBounds());
}
