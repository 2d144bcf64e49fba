/*
 * Holds the read paths for a main-family device's identity and status, as compile-time string
 * constants grouped by the reply or read that returns them. The constants are inline, so every
 * file that includes the header shares one definition. Scalar entries name one value each. In the
 * two- and four-element arrays, index i holds the path ending in i + 1, so they line up with the
 * indexed arrays of the identity record's resource and amplifier blocks.
 */
#pragma once

// The paths a main-family device reports its identity under, in its device-information reply
// and in the further reads of its proxy, for the services and proxies that fill the record.
namespace zquentapaths
{
// Device-information reply.
inline constexpr const char* sysMac = "/Sys/Mac";
inline constexpr const char* sysIp = "/Sys/Ip";
inline constexpr const char* sysGateway = "/Sys/Gateway";
inline constexpr const char* sysSubnet = "/Sys/Subnet";
inline constexpr const char* sysDhcp = "/Sys/Dhcp";
inline constexpr const char* sysNtpEnable = "/Sys/NTPEnable";
inline constexpr const char* sysControlPort = "/Sys/CtrlPort";
inline constexpr const char* sysUpdatePort = "/Sys/UpdatePort";
inline constexpr const char* sysVersion = "/Sys/Version";
inline constexpr const char* devName = "/Dev/Name";
inline constexpr const char* devModel = "/Dev/Model";
// Dante 1 and Dante 2 line up with interface indexes 0 and 1 of the record, whose MACs
// ZsetDanteMac1 and ZsetDanteMac2 write.
inline constexpr const char* sysDante1Mac = "/Sys/Dante1/Mac";
inline constexpr const char* sysDante2Mac = "/Sys/Dante2/Mac";
inline constexpr const char* sysDnsIp = "/Sys/DNSIp";
inline constexpr const char* sysTimeZone = "/Sys/TimeZone";
inline constexpr const char* devPassword = "/Dev/Password";
// The record keeps a single option position, so when this text goes through ZsetInstalledOptions
// only its first character counts.
inline constexpr const char* devOptionInstalled = "/Dev/Option/Installed";
inline constexpr const char* devSerialNumber = "/Dev/SerialNumber";
inline constexpr const char* devMainBoardVersion = "/Dev/MainBoardVersion";
inline constexpr const char* devCardIdDante = "/Dev/CardID/Dante";
// Followed by the slot number, 1 to 24.
inline constexpr const char* devCardIdPrefix = "/Dev/CardID/";
// Ends in a slash like the card-ID prefix, so appending a slot number gives a path such as
// /Dev/CardVersion/3 for slot 3, which the record holds at index 2.
inline constexpr const char* devCardVersionPrefix = "/Dev/CardVersion/";
inline constexpr const char* devSamplingRate = "/Dev/SamplingRate";
inline constexpr const char* devTolvaneRecovery = "/Dev/TolvaneRecovery";
inline constexpr const char* devThirdPartyControl = "/Dev/3rdPartyCtl";

// The touch-panel configuration whose hash the record keeps.
inline constexpr const char* facetaConfigFile = "/root/data/FacetaConfig.xml";

// Resource read.
inline constexpr const char* cpuDmdaUsed[2] = {"/CPU/DMDA/Used/1", "/CPU/DMDA/Used/2"};
// Indexes 0 and 1 hold the paths ending in 1 and 2, the same order in which ZsetResourceUsage
// takes the first and second value of each memory kind.
inline constexpr const char* cpuPmdaUsed[2] = {"/CPU/PMDA/Used/1", "/CPU/PMDA/Used/2"};
inline constexpr const char* cpuExtMemUsed[2] = {"/CPU/ExtMem/Used/1", "/CPU/ExtMem/Used/2"};
// Temperature and the DSP write-error count are set through their own setters rather than
// ZsetResourceUsage, and ZcopyFrom keeps the target's own write-error count.
inline constexpr const char* cpuTemperature = "/CPU/Temperature";
inline constexpr const char* cpuDspWriteErrors = "/CPU/DspErr/Write";

// Bluetooth read.
inline constexpr const char* btEnable = "/CPU/BT/Enable";
// Each Bluetooth path has a field of the same name in ZQuentaBluetoothBlock, which the record
// replaces whole through ZsetBluetooth.
inline constexpr const char* btBroadcastName = "/CPU/BT/BroadcastName";
inline constexpr const char* btPairing = "/CPU/BT/Pairing";
inline constexpr const char* btLed = "/CPU/BT/LED";
inline constexpr const char* btConnectionMode = "/CPU/BT/ConnectionMode";
inline constexpr const char* btSupportedProfile = "/CPU/BT/SupportedProfile";
inline constexpr const char* btPin = "/CPU/BT/PIN";
inline constexpr const char* btPinCode = "/CPU/BT/PinCode";

// USB read.
inline constexpr const char* usbEnable = "/CPU/USB/Enable";
// As with Bluetooth, these match the fields of ZQuentaUsbBlock, which ZsetUsb replaces whole.
inline constexpr const char* usbName = "/CPU/USB/Name";
inline constexpr const char* usbId = "/CPU/USB/ID";

// Amplifier read; the arrays run over channels or outputs 1 to 4.
inline constexpr const char* ampMicName = "/CPU/VIVRA-AMP/MicName";
// Indexes 0 to 3 stand for channels or outputs 1 to 4, the same indexing as the four-element
// arrays of ZQuentaAmplifierBlock.
inline constexpr const char* ampChannelNames[4] = {"/CPU/VIVRA-AMP/Ch1Name", "/CPU/VIVRA-AMP/Ch2Name",
                                                   "/CPU/VIVRA-AMP/Ch3Name", "/CPU/VIVRA-AMP/Ch4Name"};
inline constexpr const char* ampInStatus = "/CPU/VIVRA-AMP/InStatus";
inline constexpr const char* ampOutStatus[4] = {"/CPU/VIVRA-AMP/Out1Status", "/CPU/VIVRA-AMP/Out2Status",
                                                "/CPU/VIVRA-AMP/Out3Status", "/CPU/VIVRA-AMP/Out4Status"};
inline constexpr const char* ampOutConfig[4] = {"/CPU/VIVRA-AMP/Out1Config", "/CPU/VIVRA-AMP/Out2Config",
                                                "/CPU/VIVRA-AMP/Out3Config", "/CPU/VIVRA-AMP/Out4Config"};
inline constexpr const char* ampChannelTest[4] = {"/CPU/VIVRA-AMP/Ch1Test", "/CPU/VIVRA-AMP/Ch2Test",
                                                  "/CPU/VIVRA-AMP/Ch3Test", "/CPU/VIVRA-AMP/Ch4Test"};
inline constexpr const char* ampTestTone = "/CPU/VIVRA-AMP/TestTone";
inline constexpr const char* ampTestVolume = "/CPU/VIVRA-AMP/TestVol";
inline constexpr const char* ampStartTest = "/CPU/VIVRA-AMP/StartTest";
inline constexpr const char* ampInPower = "/CPU/VIVRA-AMP/InPower";
inline constexpr const char* ampStandby = "/CPU/VIVRA-AMP/Standby";
inline constexpr const char* ampImpedances[4] = {"/CPU/VIVRA-AMP/Ch1Impedance", "/CPU/VIVRA-AMP/Ch2Impedance",
                                                 "/CPU/VIVRA-AMP/Ch3Impedance", "/CPU/VIVRA-AMP/Ch4Impedance"};
inline constexpr const char* ampMasterMute = "/CPU/VIVRA-AMP/MasterMute";
inline constexpr const char* ampChannelMutes[4] = {"/CPU/VIVRA-AMP/Ch1Mute", "/CPU/VIVRA-AMP/Ch2Mute",
                                                   "/CPU/VIVRA-AMP/Ch3Mute", "/CPU/VIVRA-AMP/Ch4Mute"};
} // namespace zquentapaths
