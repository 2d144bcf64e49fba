#pragma once

// The element and attribute names of design objects in XML, as they stand in the files. Each
// attribute carries its plain name, for reading, and its token (a blank, the name, "=" and the
// opening double quote), which a writer follows with the value and the closing double quote.

struct ZXmlAttribute
{
    const char* name;
    const char* token;
};

// clang-format off
#define Z_MODEL_XML_ATTRIBUTE(identifier) inline constexpr ZXmlAttribute identifier{ #identifier, " " #identifier "=\"" }
// clang-format on

namespace ZModelXml
{
// Every design object
Z_MODEL_XML_ATTRIBUTE(DEF_ID);

// Components
Z_MODEL_XML_ATTRIBUTE(COMP_ID);
Z_MODEL_XML_ATTRIBUTE(DISPLAY_ORDER);
Z_MODEL_XML_ATTRIBUTE(NON_EDITABLE);
Z_MODEL_XML_ATTRIBUTE(O_MODEL);
Z_MODEL_XML_ATTRIBUTE(O_MANUFACTURER);

// Sizable components (and the editing attributes, which share the geometry names)
Z_MODEL_XML_ATTRIBUTE(X);
Z_MODEL_XML_ATTRIBUTE(Y);
Z_MODEL_XML_ATTRIBUTE(WIDTH);
Z_MODEL_XML_ATTRIBUTE(HEIGHT);
Z_MODEL_XML_ATTRIBUTE(COMP_COLOR);
Z_MODEL_XML_ATTRIBUTE(BORDER_COLOR);
Z_MODEL_XML_ATTRIBUTE(TEXT_COLOR);
Z_MODEL_XML_ATTRIBUTE(F_SIZE);

// Expandable components
Z_MODEL_XML_ATTRIBUTE(DYN_MAX_OFFSET);
Z_MODEL_XML_ATTRIBUTE(DYN_INPUT_MAX);
Z_MODEL_XML_ATTRIBUTE(DYN_OUTPUT_MAX);
Z_MODEL_XML_ATTRIBUTE(DYN_FREQ_MAX);
Z_MODEL_XML_ATTRIBUTE(DYN_INPUT_LABEL);
Z_MODEL_XML_ATTRIBUTE(DYN_OUTPUT_LABEL);
Z_MODEL_XML_ATTRIBUTE(HAS_DYN_NAME);
Z_MODEL_XML_ATTRIBUTE(PER_INPUT);
Z_MODEL_XML_ATTRIBUTE(PER_OUTPUT);
Z_MODEL_XML_ATTRIBUTE(PER_FREQUENCY);
Z_MODEL_XML_ATTRIBUTE(PER_CARD);
Z_MODEL_XML_ATTRIBUTE(CHANNEL_DIRECTION);
Z_MODEL_XML_ATTRIBUTE(MULTI_X_OFFSET);
Z_MODEL_XML_ATTRIBUTE(MULTI_Y_OFFSET);
// Followed by the index 0 to 256.
inline constexpr const char* DYN_NAME_PREFIX = "DYN_NAME_";

// Named components
Z_MODEL_XML_ATTRIBUTE(NAME);

// Editing attributes
Z_MODEL_XML_ATTRIBUTE(SCALE);
inline constexpr const char* EDIT_ATTR = "EDIT_ATTR";

// Connection points
Z_MODEL_XML_ATTRIBUTE(PT);
Z_MODEL_XML_ATTRIBUTE(IO);
Z_MODEL_XML_ATTRIBUTE(NU);
Z_MODEL_XML_ATTRIBUTE(LBL);
Z_MODEL_XML_ATTRIBUTE(BLBL);
Z_MODEL_XML_ATTRIBUTE(GT);
Z_MODEL_XML_ATTRIBUTE(GI);
// The link element of older files, read as a child of its source point.
inline constexpr const char* LNK = "LNK";

// Links
Z_MODEL_XML_ATTRIBUTE(B);
Z_MODEL_XML_ATTRIBUTE(SRCID);
Z_MODEL_XML_ATTRIBUTE(DSTID);
Z_MODEL_XML_ATTRIBUTE(SRCIDX);
Z_MODEL_XML_ATTRIBUTE(DSTIDX);
Z_MODEL_XML_ATTRIBUTE(SX);
Z_MODEL_XML_ATTRIBUTE(SY);
Z_MODEL_XML_ATTRIBUTE(EX);
Z_MODEL_XML_ATTRIBUTE(EY);
Z_MODEL_XML_ATTRIBUTE(T);
Z_MODEL_XML_ATTRIBUTE(TAG);
Z_MODEL_XML_ATTRIBUTE(TAG_N);
// Route point i is "P" + i + "X" and "P" + i + "Y".
inline constexpr const char* ROUTE_POINT_PREFIX = "P";

// Connectivity components
Z_MODEL_XML_ATTRIBUTE(NUM_IN_IO);
Z_MODEL_XML_ATTRIBUTE(NUM_OUT_IO);
Z_MODEL_XML_ATTRIBUTE(CH_OFFSET_DONE);
Z_MODEL_XML_ATTRIBUTE(IN_OFFSET);
Z_MODEL_XML_ATTRIBUTE(OUT_OFFSET);
// The point elements of the early format.
inline constexpr const char* EARLY_INPUT_POINT = "IN";
inline constexpr const char* EARLY_OUTPUT_POINT = "OUT";

// Module connectivity components; the per-type counts are "U_IN_" or "U_OUT_" + the point kind.
Z_MODEL_XML_ATTRIBUTE(NUM_IN);
Z_MODEL_XML_ATTRIBUTE(NUM_OUT);
inline constexpr const char* USER_INPUTS_PREFIX = "U_IN_";
inline constexpr const char* USER_OUTPUTS_PREFIX = "U_OUT_";

// Card connectivity components; slot n is "CARD_NAME_" + n.
Z_MODEL_XML_ATTRIBUTE(DANTE_OPTION_NAME);
Z_MODEL_XML_ATTRIBUTE(DANTE_NUM_PTS);
Z_MODEL_XML_ATTRIBUTE(NET_LOGIC_NUM_PTS);
Z_MODEL_XML_ATTRIBUTE(NET_CONTROL_NUM_PTS);
inline constexpr const char* CARD_NAME_PREFIX = "CARD_NAME_";

// Device I/O cards: card point type k is counted as "TYPE_" + k + "_IN", "_INOUT" + k + "_INOUT"
// and "TYPE_" + k + "_OUT".
inline constexpr const char* DEVICE_IO_CARD = "DEVICE_IO_CARD";
inline constexpr const char* CARD_TYPE_PREFIX = "TYPE_";
inline constexpr const char* CARD_INPUTS_SUFFIX = "_IN";
inline constexpr const char* CARD_OUTPUTS_SUFFIX = "_OUT";
inline constexpr const char* CARD_INOUTS_AFFIX = "_INOUT";

// Values
inline constexpr const char* TRUE_VALUE = "TRUE";
inline constexpr const char* VERTICAL_VALUE = "Vertical";
inline constexpr const char* HORIZONTAL_VALUE = "Horizontal";
} // namespace ZModelXml

#undef Z_MODEL_XML_ATTRIBUTE
