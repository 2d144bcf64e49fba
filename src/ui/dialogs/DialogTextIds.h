#pragma once

// Rows of the label and message tables that the dialogs and message boxes show.
namespace ZDialogTextIds
{
// Label table.
constexpr int okLabel = 79;
constexpr int cancelLabel = 80;
constexpr int yesLabel = 81;
constexpr int noLabel = 82;
constexpr int applicationInformationLabel = 83;
constexpr int pleaseSelectLabel = 85;
constexpr int nameLabel = 114;
constexpr int typeLabel = 115;
constexpr int widthLabel = 118;
constexpr int heightLabel = 119;
constexpr int warningDetectedLabel = 341;
constexpr int selectPanelSizeLabel = 423;
constexpr int customDefinedSizeLabel = 424;
constexpr int canPanelConfigurationLabel = 869;
constexpr int canBusIdLabel = 870;

// Message table.
constexpr int nameInUseMessage = 121;
constexpr int canDeviceLimitMessage = 427;
constexpr int canBusIdInUseMessage = 428;
} // namespace ZDialogTextIds
