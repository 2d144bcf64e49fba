/*
 * Holds the element and attribute names of every device identity as constexpr texts in one
 * namespace, so each reader and writer of an attribute uses the same spelling. The names are
 * grouped by the identity that uses them: the shared base, the processor families, Dante, the
 * IP-to-serial adapter and the TRUE and FALSE texts of flags. A name ending in an underscore is a
 * prefix, and callers append a number to it through znumberedKey.
 */
#pragma once

// The XML names of the device identities, used by their readers and writers.
namespace zdevicexml
{
// The element name written by the base ZDeviceID. Each derived identity passes its own element
// name to zwriteElement instead.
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
// Followed by the preset slot from 0 to 199, so slot 7 is written as PRESET_HASH_7.
inline constexpr const char* presetHashPrefix = "PRESET_HASH_";

// The element name and attributes of ZOstrelDeviceID, in roughly the order it writes them.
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
// ZOstrelDeviceID appends the interface number from 1 to these four prefixes, giving keys from
// DANTE_IP_1 to DANTE_DHCP_1 for its first interface. ZDanteInterfaceSettings uses the same four
// prefixes together with DANTE_MAC_.
inline constexpr const char* danteIpPrefix = "DANTE_IP_";
inline constexpr const char* danteGatewayPrefix = "DANTE_GATEWAY_";
inline constexpr const char* danteSubnetPrefix = "DANTE_SUBNET_";
inline constexpr const char* danteDhcpPrefix = "DANTE_DHCP_";
inline constexpr const char* dnsIp = "DNS_IP";
inline constexpr const char* ntp = "NTP";
inline constexpr const char* timeZone = "TIMEZONE";
inline constexpr const char* consoleApp = "CONSOLE_APP";
// Read and written as a group by ZLoadedDesignHashes: the sizes as unsigned decimal numbers and
// the hashes as texts.
inline constexpr const char* netlistSize = "NETLIST_SIZE";
inline constexpr const char* netlistHash = "NETLIST_HASH";
inline constexpr const char* schematicSize = "SCHEMATIC_SIZE";
inline constexpr const char* schematicHash = "SCHEMATIC_HASH";
// ZOstrelDeviceID writes these two as TRUE only while they are set and leaves them out otherwise.
inline constexpr const char* fwUpgrade = "FW_UPGRADE";
inline constexpr const char* upgrading = "UPGRADING";

// The element name of the Dante identity, followed by its attributes that take no number.
inline constexpr const char* danteDevice = "DEVICE_DANTE";
inline constexpr const char* danteManufacturerId = "DANTE_MANUFACTURER_ID";
inline constexpr const char* danteModelId = "DANTE_MODEL_ID";
inline constexpr const char* danteVendorName = "DANTE_VENDOR_NAME";
inline constexpr const char* danteProductType = "DANTE_PRODUCT_TYPE";
inline constexpr const char* danteProductVersion = "DANTE_PRODUCT_VERSION";
inline constexpr const char* danteModelName = "DANTE_MODEL_NAME";
inline constexpr const char* danteSoftwareVersion = "DANTE_SW_VERSION";
inline constexpr const char* danteFirmwareVersion = "DANTE_FW_VERSION";
inline constexpr const char* danteSampleRate = "DANTE_SRATE";
inline constexpr const char* danteAvailableSampleRates = "DANTE_AVAIL_SRATE";
inline constexpr const char* danteEncoding = "DANTE_ENC";
inline constexpr const char* danteAvailableEncodings = "DANTE_AVAIL_ENC";
inline constexpr const char* danteCapabilityMask = "DANTE_CAP_MASK";
inline constexpr const char* danteClockPreferredMaster = "DANTE_CLOCK_PREFERRED_MASTER";
inline constexpr const char* danteClockSlaveOnly = "DANTE_CLOCK_SLAVE_ONLY";
inline constexpr const char* danteNumInputs = "DANTE_NUM_IN";
inline constexpr const char* danteNumOutputs = "DANTE_NUM_OUT";
inline constexpr const char* danteNumInterfaces = "DANTE_NUM_INTERFACE";
// Interface attributes of the Dante identity, followed by the interface number from 0.
inline constexpr const char* danteMacAddressPrefix = "DANTE_MAC_ADDRESS_";
// This shares its start with DANTE_IP_, but the whole keys never match: DANTE_IP_ADDRESS_0 differs
// from DANTE_IP_1.
inline constexpr const char* danteIpAddressPrefix = "DANTE_IP_ADDRESS_";
inline constexpr const char* danteDnsPrefix = "DANTE_DNS_";
// DANTE_SUBNET_, DANTE_GATEWAY_ and DANTE_DHCP_ are shared with the processor families.

inline constexpr const char* ip232Device = "DEVICE_IP232";
// ZIP232DeviceID writes these under DEVICE_IP232: TARGET_IP as dotted text and the rest as decimal
// numbers.
inline constexpr const char* ip232Version = "IP232_VER";
inline constexpr const char* targetIp = "TARGET_IP";
inline constexpr const char* targetPort = "TARGET_PORT";
inline constexpr const char* devicePort = "DEVICE_PORT";
inline constexpr const char* ip232Mode = "IP232_MODE";
inline constexpr const char* baudRate = "BAUDRATE";
inline constexpr const char* ip232Parameters = "IP232_PARAM";
inline constexpr const char* ip232Id = "IP232_ID";
inline constexpr const char* ip232IdType = "IP232_IDTYPE";

inline constexpr const char* quentaDevice = "DEVICE_QUENTA";
inline constexpr const char* controlPort = "CONTROL_PORT";
inline constexpr const char* updatePort = "UPDATE_PORT";
inline constexpr const char* serialNumber = "SERIAL_NO";
inline constexpr const char* mainBoardVersion = "MAIN_VER";
// Interface attributes of the processor families, followed by the interface number from 1.
inline constexpr const char* danteMacPrefix = "DANTE_MAC_";
// From REMOTE to ENABLED_OPTIONS, the names are whole keys with no number appended.
inline constexpr const char* remote = "REMOTE";
inline constexpr const char* scheduler = "SCHEDULER";
inline constexpr const char* schedulerHash = "SCH_HASH";
inline constexpr const char* controller = "CONTROLLER";
inline constexpr const char* controllerHash = "CTL_HASH";
inline constexpr const char* projectHash = "PRJ_HASH";
inline constexpr const char* facetaHash = "FACETA_HASH";
inline constexpr const char* samplingRate = "SAMPLING_RATE";
inline constexpr const char* tolvaneRecovery = "TOLVANE_RECOVERY";
inline constexpr const char* thirdPartyControl = "TRD_PARTY_CTL";
inline constexpr const char* installedOptions = "INSTALLED_OPTIONS";
inline constexpr const char* enabledOptions = "ENABLED_OPTIONS";
// Card slot attributes, followed by the slot number from 1.
inline constexpr const char* cardPrefix = "CARD_";
// These also start with CARD_, yet as whole keys CARD_VER_1 and CARDTYPE_1 still differ from
// CARD_1.
inline constexpr const char* cardTypePrefix = "CARDTYPE_";
inline constexpr const char* cardVersionPrefix = "CARD_VER_";
// These two Dante card names take no slot number.
inline constexpr const char* danteCard = "CARD_DANTE";
inline constexpr const char* danteCardType = "CARD_DANTETYPE";

inline constexpr const char* vendralDevice = "DEVICE_VENDRAL";
inline constexpr const char* presetsSize = "PRESETS_SIZE";
inline constexpr const char* presetsHash = "PRESETS_HASH";

// The texts of flag attributes.
inline constexpr const char* trueText = "TRUE";
inline constexpr const char* falseText = "FALSE";
} // namespace zdevicexml
