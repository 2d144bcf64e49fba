#pragma once

// Every dialog of the program exists at most once per run: made by its class's getter on first
// use, reused, and destroyed at shut-down by zdestroyAllDialogs in the fixed order below. A dialog
// class joins by registering its destroy operation under its own place when its getter first makes
// it (ZDialogInstance does this). Message thread only; no lock guards the instances.

// The places, in the order in which zdestroyAllDialogs destroys the dialogs; each is named after
// the one dialog class it belongs to.
enum class ZDialogSlot : int
{
    // The general-purpose dialogs.
    ZAsyncCANPanelConfigDialog,
    ZAsyncUserInputDialog,
    ZAsyncUserSelectionDialog,
    ZAsyncControlPageSizeDialog,
    // Device and Dante setup.
    ZDeviceSetupDialog,
    ZDeviceForceDanteSetupDialog,
    ZDeviceWithDanteSetupDialog,
    ZDanteDeviceSetupDialog,
    ZIP232DeviceSetupDialog,
    // Start-up, region, language and about.
    ZConsoleStartUpDialog,
    ZConsoleRegionSetupDialog,
    ZConsoleLanguageSetupDialog,
    ZAboutDialog,
    // USB upgrade, IP mapping, preferences, document data, presets, interface choice, password.
    ZConsoleDeviceUSBUpgradeDialog,
    ZConsoleDeviceIPMappingDialog,
    ZConsolePreferenceDialog,
    ZConsoleDocumentDataDialog,
    ZConsoleNewPresetDialog,
    ZConsolePresetManagerDialog,
    ZNetworkInterfaceSelectionDialog,
    ZConsoleProjectPasswordDialog,
    // Control by outside equipment, preset details.
    ZConsole3rdPartyDialog,
    ZConsole3rdPartyTestDialog,
    ZConsoleGenericControlDialog,
    ZConsole3rdPartyControlConfigDialog,
    ZConsole3rdPartyControlManagerDialog,
    ZConsolePresetDetailDialog,
    // Bill of materials and print: their screens' lists are cleared first.
    ZConsoleBOMDialog,
    ZConsoleProjectPrintDialog,
    // Native strings, I/O cards, go-online, user information.
    ZConsoleNativeControlStringDialog,
    ZDeviceCardConfigDialog,
    ZDeviceCardConfigWarningDialog,
    ZConsoleGoOnlineDialog,
    ZUserInfoDisplayDialog,
    // Lua driver builder, remote device.
    ZConsoleLuaDriverBuilderDialog,
    ZConsoleWanDeviceDialog,
    // New-software notice (then its download buttons), firmware manager, design templates.
    ZConsoleNewSWDetectedDialog,
    ZConsoleDeviceFirmwareManagerDialog,
    ZConsoleDesignTemplateSelectionDialog,

    count
};

// Records the operation that destroys the dialog of slot: it deletes the instance if there is one
// (with whatever must go before or after it) and clears the instance pointer, so calling it again
// does nothing. Registering the same operation again changes nothing.
void zregisterDialog(ZDialogSlot slot, void (*destroyOperation)());

// Destroys every dialog made so far, in slot order. Called once at shut-down, after the network
// services have stopped and before the settings are written; a second call does nothing, and a
// getter called afterwards makes a new dialog.
void zdestroyAllDialogs();
