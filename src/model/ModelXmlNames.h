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

// Values
inline constexpr const char* TRUE_VALUE = "TRUE";
inline constexpr const char* VERTICAL_VALUE = "Vertical";
inline constexpr const char* HORIZONTAL_VALUE = "Horizontal";
} // namespace ZModelXml

#undef Z_MODEL_XML_ATTRIBUTE
