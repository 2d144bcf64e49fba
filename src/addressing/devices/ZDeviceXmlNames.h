#pragma once

// The XML names of the device identities, used by their readers and writers.
namespace zdevicexml
{
inline constexpr const char* device = "DEVICE";
inline constexpr const char* id = "ID";
inline constexpr const char* name = "NAME";
inline constexpr const char* modelName = "MODEL_NAME";
inline constexpr const char* version = "VERSION";
inline constexpr const char* mac = "MAC";
inline constexpr const char* ip = "IP";
inline constexpr const char* gateway = "GATEWAY";
inline constexpr const char* subnetMask = "SUBNET_MASK";
inline constexpr const char* dhcp = "DHCP";
inline constexpr const char* presetHashPrefix = "PRESET_HASH_";

inline constexpr const char* ostrelDevice = "DEVICE_OSTREL";
inline constexpr const char* localPass = "LOCAL_PASS";
inline constexpr const char* password0 = "PASSWORD0";
inline constexpr const char* bootId = "BOOT_ID";
inline constexpr const char* analogId = "ANALOG_ID";
inline constexpr const char* analogVersion = "ANALOG_VERSION";
inline constexpr const char* panelId = "PANEL_ID";
inline constexpr const char* panelVersion = "PANEL_VERSION";
inline constexpr const char* lastRecalledPreset = "LAST_RECALLED_PRESET";
inline constexpr const char* uninit = "UNINIT";
inline constexpr const char* danteIpPrefix = "DANTE_IP_";
inline constexpr const char* danteGatewayPrefix = "DANTE_GATEWAY_";
inline constexpr const char* danteSubnetPrefix = "DANTE_SUBNET_";
inline constexpr const char* danteDhcpPrefix = "DANTE_DHCP_";
inline constexpr const char* dnsIp = "DNS_IP";
inline constexpr const char* ntp = "NTP";
inline constexpr const char* timeZone = "TIMEZONE";
inline constexpr const char* consoleApp = "CONSOLE_APP";
inline constexpr const char* netlistSize = "NETLIST_SIZE";
inline constexpr const char* netlistHash = "NETLIST_HASH";
inline constexpr const char* schematicSize = "SCHEMATIC_SIZE";
inline constexpr const char* schematicHash = "SCHEMATIC_HASH";
inline constexpr const char* fwUpgrade = "FW_UPGRADE";
inline constexpr const char* upgrading = "UPGRADING";

inline constexpr const char* trueText = "TRUE";
inline constexpr const char* falseText = "FALSE";
} // namespace zdevicexml
