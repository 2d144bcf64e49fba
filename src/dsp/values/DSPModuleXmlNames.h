#pragma once

#include "model/ModelXmlNames.h"

// The XML names of the compilable modules, their values, presets, lists and cards, shared by their
// readers and writers. Each attribute carries its plain name, for reading, and its token (a blank,
// the name, "=" and the opening double quote), which a writer follows with the value and
// closingQuote.

// clang-format off
#define Z_DSP_XML_ATTRIBUTE(identifier) inline constexpr ZXmlAttribute identifier{ #identifier, " " #identifier "=\"" }
// clang-format on

namespace ZDSPXml
{
// Control-logic modules
Z_DSP_XML_ATTRIBUTE(COMPILED_ID);
Z_DSP_XML_ATTRIBUTE(DYNAMIC_ID);
Z_DSP_XML_ATTRIBUTE(UI_MAX);
Z_DSP_XML_ATTRIBUTE(UI_MIN);
Z_DSP_XML_ATTRIBUTE(UI_STEP);
Z_DSP_XML_ATTRIBUTE(DSP_MAX);
Z_DSP_XML_ATTRIBUTE(DSP_MIN);

// Third-party control lists
Z_DSP_XML_ATTRIBUTE(N);
Z_DSP_XML_ATTRIBUTE(MAX_CONFIG);

// DSP modules and their resources
Z_DSP_XML_ATTRIBUTE(CORE);
Z_DSP_XML_ATTRIBUTE(MIPS);
Z_DSP_XML_ATTRIBUTE(Memory);
Z_DSP_XML_ATTRIBUTE(NUM_FRQ);
Z_DSP_XML_ATTRIBUTE(INVALID);

// DSP editing attributes; GARPH_MIN is spelled so in every file.
Z_DSP_XML_ATTRIBUTE(GRAPH_MAX);
Z_DSP_XML_ATTRIBUTE(GARPH_MIN);
Z_DSP_XML_ATTRIBUTE(GRAPH_SHOW_MAG);
Z_DSP_XML_ATTRIBUTE(GRAPH_SHOW_PHASE);

// Physical I/O cards
Z_DSP_XML_ATTRIBUTE(Slot);
Z_DSP_XML_ATTRIBUTE(PointsPerCard);
Z_DSP_XML_ATTRIBUTE(TypeOrder);
Z_DSP_XML_ATTRIBUTE(NameOverride);

// Presets and module values
Z_DSP_XML_ATTRIBUTE(ID);
Z_DSP_XML_ATTRIBUTE(V);
Z_DSP_XML_ATTRIBUTE(VT);
inline constexpr const char* PRESET = "PRESET";
inline constexpr const char* DSP_V = "DSP_V";

// Compilable modules
Z_DSP_XML_ATTRIBUTE(DSP_TYPE);

// Module parameter files
inline constexpr const char* DSP_PARAMETER = "DSP_PARAMETER";
Z_DSP_XML_ATTRIBUTE(DSP_DEF_NAME);
Z_DSP_XML_ATTRIBUTE(NUM_IN_GROUP);
Z_DSP_XML_ATTRIBUTE(NUM_OUT_GROUP);
Z_DSP_XML_ATTRIBUTE(NUM_AUX);

// What follows every value.
inline constexpr const char* closingQuote = "\"";
// Stands for an empty parameter value text in the netlist parameter writers.
inline constexpr const char* blankText = " ";
} // namespace ZDSPXml

#undef Z_DSP_XML_ATTRIBUTE
