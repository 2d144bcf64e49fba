/*
 * Gives every reader and writer of parameter address records one shared spelling for each XML
 * element and attribute name. Keeping both sides on these constants makes a saved file read back
 * with the same names it was written with.
 */
#pragma once

// The XML names of the parameter address records, used by their readers and writers.
namespace zparamxml
{
// Element kinds
inline constexpr const char* dspControl = "DSP_CONTROL";
// Element written by the third-family parameter ID through the base frame: attributes, DESC_NAME,
// ">", then the closing tag.
inline constexpr const char* vendralControl = "VENDRAL_CONTROL";
inline constexpr const char* genericControl = "GENERIC_CONTROL";
inline constexpr const char* thirdPartyControl = "THIRD_PARTY_CONTROL";
// Written by ZGraphControlReference::ZsaveXML as an element with an empty body, all data in
// attributes.
inline constexpr const char* graphControl = "GRAPH_CONTROL";

// Every kind
inline constexpr const char* descName = "DESC_NAME";

// Main-family parameter
inline constexpr const char* processorType = "QNT_PROC_T";
inline constexpr const char* dspType = "DSP_TYPE";

// Module reference, short and long forms
inline constexpr const char* moduleName = "MN";
// MN is always written by the module reference; MID and the two device ids only when not 0.
inline constexpr const char* moduleId = "MID";
inline constexpr const char* devicePhysicalId = "DEVICE_PHYSICAL_ID";
inline constexpr const char* devicePermId = "DEVICE_PERM_ID";
// Long-form names; they are used for reading only, since the module reference always writes the
// short form.
inline constexpr const char* moduleDefName = "MOD_DEF_NAME";
inline constexpr const char* longModuleId = "MOD_ID";
inline constexpr const char* longDeviceId = "DEV_ID";

// Module parameter address, short and long forms
inline constexpr const char* moduleType = "MT";
inline constexpr const char* channel = "C";
inline constexpr const char* aux = "A";
inline constexpr const char* param = "P";
inline constexpr const char* longModuleType = "MOD_TYPE";
inline constexpr const char* longChannel = "CHNL_ID";
inline constexpr const char* longAux = "AUX_ID";
inline constexpr const char* longParam = "PARAM_ID";

// Third-family control record
inline constexpr const char* instance = "INST";
// MOD, CTL_NAME and OFFSET also make up the path that is hashed into the third-family key; INST,
// HANDLE and MASK do not.
inline constexpr const char* controlModule = "MOD";
inline constexpr const char* controlName = "CTL_NAME";
// HANDLE and MASK are written as "0x" with eight hex digits, and read back in that form or as
// decimal.
inline constexpr const char* handle = "HANDLE";
inline constexpr const char* mask = "MASK";
// Stored as an 8-bit value by the control record.
inline constexpr const char* offset = "OFFSET";

// Graph control reference
inline constexpr const char* graphType = "GRAPH_TYPE";
// GRAPH_TYPE picks the row of the graph type table that decides which role attributes below are
// read.
inline constexpr const char* graphModuleId = "GRAPH_MODULE_ID";
inline constexpr const char* graphModuleDefName = "GRAPH_MODULE_DEF_NAME";
// Each role attribute is written only when its parameter number is 0 or above; a missing one reads
// as -1.
inline constexpr const char* graphGainParam = "GRAPH_GAIN_PARAM_ID";
inline constexpr const char* graphFreqParam = "GRAPH_FREQ_PARAM_ID";
inline constexpr const char* graphBandParam = "GRAPH_BAND_PARAM_ID";
inline constexpr const char* graphSlopeParam = "GRAPH_SLOPE_PARAM_ID";
inline constexpr const char* graphAngleParam = "GRAPH_ANGLE_PARAM_ID";
inline constexpr const char* graphBypassParam = "GRAPH_BYPASS_PARAM_ID";
inline constexpr const char* graphTypeParam = "GRAPH_TYPE_PARAM_ID";
// Omitted when the band count is 0; ignored on reading for high-pass and low-pass types, which
// always have one band.
inline constexpr const char* graphNumBand = "GRAPH_NUM_BAND";
// Legacy loudspeaker graph of imported projects
inline constexpr const char* graphHpFreqParam = "GRAPH_HP_FREQ_PARAM_ID";
// These HP_ and LP_ names are read only when GRAPH_TYPE is 10 or more and the record's preset type
// is 5 or 6, respectively.
inline constexpr const char* graphHpSlopeParam = "GRAPH_HP_SLOPE_PARAM_ID";
inline constexpr const char* graphHpBypassParam = "GRAPH_HP_BYPASS_PARAM_ID";
inline constexpr const char* graphHpTypeParam = "GRAPH_HP_TYPE_PARAM_ID";
inline constexpr const char* graphLpFreqParam = "GRAPH_LP_FREQ_PARAM_ID";
inline constexpr const char* graphLpSlopeParam = "GRAPH_LP_SLOPE_PARAM_ID";
inline constexpr const char* graphLpBypassParam = "GRAPH_LP_BYPASS_PARAM_ID";
inline constexpr const char* graphLpTypeParam = "GRAPH_LP_TYPE_PARAM_ID";
} // namespace zparamxml
