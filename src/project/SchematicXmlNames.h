#pragma once

#include "project/ProjectXmlNames.h"

// The element and attribute names of DSP schematics (main and third family), as they stand in the
// files, each attribute with its plain name and its written token.
// clang-format off
#define Z_SCHEMATIC_XML_ATTRIBUTE(identifier) inline constexpr ZXmlAttribute identifier{ #identifier, " " #identifier "=\"" }
// clang-format on

namespace ZSchematicXml
{
Z_SCHEMATIC_XML_ATTRIBUTE(DSP_TYPE);
Z_SCHEMATIC_XML_ATTRIBUTE(NUM_DSP_CORE);
Z_SCHEMATIC_XML_ATTRIBUTE(SAMPLING_RATE);
Z_SCHEMATIC_XML_ATTRIBUTE(MIPS);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory1);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory2);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory3);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory4);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory5);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory6);
Z_SCHEMATIC_XML_ATTRIBUTE(Memory7);
Z_SCHEMATIC_XML_ATTRIBUTE(AUDIO_IO_BUFFER);
Z_SCHEMATIC_XML_ATTRIBUTE(LOGIC_IO_BUFFER);
Z_SCHEMATIC_XML_ATTRIBUTE(Phatom);
Z_SCHEMATIC_XML_ATTRIBUTE(MODEL);
Z_SCHEMATIC_XML_ATTRIBUTE(FILE_HASH);
Z_SCHEMATIC_XML_ATTRIBUTE(PURE_AW);
Z_SCHEMATIC_XML_ATTRIBUTE(DEF_ID);

inline constexpr const ZXmlAttribute* memoryAttributes[7] = {&Memory1, &Memory2, &Memory3, &Memory4,
                                                             &Memory5, &Memory6, &Memory7};

inline constexpr const char* SCHEMATIC = "SCHEMATIC";
inline constexpr const char* VENDRAL_SCHEMATIC = "VENDRAL_SCHEMATIC";
inline constexpr const char* CPU_COMP = "CPU_COMP";
inline constexpr const char* HW_COMP = "HW_COMP";
inline constexpr const char* SYS_COMP = "SYS_COMP";
inline constexpr const char* SYS_COMP_CORE2 = "SYS_COMP_CORE2";
inline constexpr const char* modelValue = "Generic";
// The digest field's width; the program writes it blank.
inline constexpr int fileHashWidth = 32;
// The stand-alone file's kind code and its temporary file's name in the data folder.
inline constexpr int schematicFileType = 1;
inline constexpr const char* schematicFileName = "Schematic.xml";
// Names of the sampling-rate codes 0, 1 and 2, and the rates in hertz the catalogue compares.
inline constexpr const char* samplingRateNames[3] = {"48KHz", "96KHz", "192KHz"};
inline constexpr int samplingRatesHz[3] = {48000, 96000, 192000};
} // namespace ZSchematicXml

#undef Z_SCHEMATIC_XML_ATTRIBUTE
