#include "app/QuentaApplication.h"

#include "app/ConsoleWindow.h"
#include "app/Zerazav.h"
#include "dsp/DSPObjectFactoryRows.h"
#include "foundation/text/MessageTextLookup.h"
#include "foundation/settings/ZLanguageChange.h"
#include "localisation/TextTables.h"
#include "dante/DanteObjectFactoryRows.h"
#include "devices/DevicesObjectFactoryRows.h"
#include "network_view/NetworkViewObjectFactoryRows.h"
#include "network_view/devices/ZPhysicalDeviceManager.h"
#include "project/ProjectObjectFactoryRows.h"
#include "proxies/ProxyObjectFactoryRows.h"
#include "proxies/ZProxyProcessorPool.h"
#include "proxies/ip232/ZIP232DeviceProxyManager.h"

QuentaApplication::QuentaApplication() = default;

QuentaApplication::~QuentaApplication()
{
    mainWindow.reset();
}

void QuentaApplication::initialise(const juce::String&)
{
    // The foundation's utilities give their failure reasons from the message table.
    zsetMessageTextLookup(&zgetMessageText);
    zsetLanguageChangedHandler([](int language) {
        zsetLabelLanguage(language);
        zsetMessageLanguage(language);
        zsetTooltipLanguage(language);
    });

    // Each library's classes join the object factory before anything reads a project.
    zregisterDSPObjectFactoryRows();
    zregisterProjectObjectFactoryRows();
    zregisterProxyObjectFactoryRows();
    zregisterDanteObjectFactoryRows();
    zregisterNetworkViewObjectFactoryRows();
    zregisterDevicesObjectFactoryRows();

    // The single command-line text is not used: only the argument list reaches the window.
    mainWindow.reset();
    mainWindow = std::make_unique<ConsoleWindow>();
    mainWindow->zsetCommandLine(zgetCommandLineArguments());
}

void QuentaApplication::shutdown()
{
    mainWindow.reset();
    // The found devices go before the proxies they listen to.
    ZPhysicalDeviceManager::ZdeleteInstance();
    // Running proxy commands end (bounded wait) before the proxies they use go with their managers.
    ZProxyProcessorPool::ZdeleteInstance();
    ZIP232DeviceProxyManager::ZdeleteInstance();
    // An animation still running (a drag image flying back) holds a window that must go before
    // the framework closes its display.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(false);
}

void QuentaApplication::systemRequestedQuit()
{
    if (mainWindow == nullptr || mainWindow->zisReadyToQuit())
    {
        zpostQuitMessage();
        return;
    }
    // The window's close path runs the preparation and then calls back here once it is ready.
    mainWindow->closeButtonPressed();
}

void QuentaApplication::zpostQuitMessage()
{
    quit();
}

juce::StringArray QuentaApplication::zgetCommandLineArguments() const
{
    return getCommandLineParameterArray();
}
