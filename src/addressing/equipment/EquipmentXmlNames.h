/*
 * Gathers the attribute and element names that the outside-equipment parameter readers and writers
 * share, so a name used for loading and for saving cannot drift apart. The third-party parameter
 * reads most attributes with defaults for a missing one and writes many only when they differ from
 * that default, so these names appear in a saved element only as needed.
 */
#pragma once

// The XML names of the outside-equipment parameter records, used by their readers and writers.
namespace zequipmentxml
{
// The typed-value attributes: T holds a data-type code and V the value's text form.
inline constexpr const char* deviceAttribute = "DEV_ATTR";
inline constexpr const char* keyAttribute = "KEY_ATTR";
inline constexpr const char* type = "T";
inline constexpr const char* value = "V";

// The element and identity names; THIRD_PARTY_CONTROL is the element name the third-party
// parameter writes.
inline constexpr const char* genericControl = "GENERIC_CONTROL";
inline constexpr const char* thirdPartyControl = "THIRD_PARTY_CONTROL";
inline constexpr const char* ip = "IP";
inline constexpr const char* periodicRead = "PERIODIC_READ";
inline constexpr const char* devicePermanentId = "DEVICE_PERM_ID";
inline constexpr const char* protocol = "PROTOCOL";
inline constexpr const char* writeMessageId = "WRITE_MSG_ID";
inline constexpr const char* writeReplyId = "WRITE_REPLY_ID";
inline constexpr const char* readMessageId = "READ_MSG_ID";
inline constexpr const char* readReplyId = "READ_REPLY_ID";
// The shown-value limits and unit; the third-party reader takes DSP_MAX as 1 and DSP_MIN as 0 when
// missing, and its writer omits them at those values.
inline constexpr const char* maximum = "DSP_MAX";
inline constexpr const char* minimum = "DSP_MIN";
inline constexpr const char* decimals = "DSP_DECIMAL";
inline constexpr const char* unit = "DSP_UNIT";

// The raw-command attributes; START_RAW and END_RAW are read only when their type selects a user
// byte, and the checksum place only when a checksum is chosen.
inline constexpr const char* port = "PORT";
inline constexpr const char* transport = "TRANSPORT";
inline constexpr const char* keepConnection = "TCP_KEEP";
inline constexpr const char* checksum = "CHECK_SUM";
inline constexpr const char* checksumStart = "CHECK_SUM_START";
inline constexpr const char* checksumLength = "CHECK_SUM_LENGTH";
inline constexpr const char* writeEnable = "WRITE_ENABLE";
inline constexpr const char* readEnable = "READ_ENABLE";
inline constexpr const char* stringFormat = "STRING_FORMAT";
inline constexpr const char* valueFormat = "VALUE_FORMAT";
inline constexpr const char* startType = "START_TYPE";
inline constexpr const char* startRaw = "START_RAW";
inline constexpr const char* endType = "END_TYPE";
inline constexpr const char* endRaw = "END_RAW";
// The write, read and reply command texts and their value places are read only when writing or
// reading is enabled.
inline constexpr const char* writeRaw = "WRITE_RAW";
inline constexpr const char* writeValueStart = "WRITE_VALUE_START";
inline constexpr const char* writeValueLength = "WRITE_VALUE_LENGTH";
inline constexpr const char* readRaw = "READ_RAW";
inline constexpr const char* readResultRaw = "READ_RESULT_RAW";
inline constexpr const char* readResultValueStart = "READ_RESULT_VALUE_START";
inline constexpr const char* readResultValueLength = "READ_RESULT_VALUE_LENGTH";

// The names used by parameter definitions and their key and device parameter elements.
inline constexpr const char* definitionId = "ID";
inline constexpr const char* definitionType = "PARAM_ID_D_TYPE";
inline constexpr const char* definitionName = "NAME";
inline constexpr const char* definitionDefault = "DEFAULT";
inline constexpr const char* keyParameterElement = "KEY_PARAM_ID";
inline constexpr const char* deviceParameterElement = "DEVICE_PARAM_ID";

// The flag texts; the third-party reader treats PERIODIC_READ as on unless it reads FALSE, and the
// other flags as off unless they read TRUE.
inline constexpr const char* trueText = "TRUE";
inline constexpr const char* falseText = "FALSE";
} // namespace zequipmentxml
