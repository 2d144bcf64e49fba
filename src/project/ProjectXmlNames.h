#pragma once

#include "model/ModelXmlNames.h"

// The element and attribute names of containers in XML, as they stand in the files.
namespace ZProjectXml
{
inline constexpr ZXmlAttribute CONTAINER_WIDTH{"CONTAINER_WIDTH", " CONTAINER_WIDTH=\""};
inline constexpr ZXmlAttribute CONTAINER_HEIGHT{"CONTAINER_HEIGHT", " CONTAINER_HEIGHT=\""};
inline constexpr ZXmlAttribute DEF_NAME{"DEF_NAME", " DEF_NAME=\""};
inline constexpr ZXmlAttribute NAME{"NAME", " NAME=\""};
inline constexpr ZXmlAttribute ID{"ID", " ID=\""};
inline constexpr ZXmlAttribute NOMUTE{"NOMUTE", " NOMUTE=\""};
inline constexpr ZXmlAttribute LAST_ONLINE{"LAST_ONLINE", " LAST_ONLINE=\""};
inline constexpr ZXmlAttribute LAST_OFFLINE{"LAST_OFFLINE", " LAST_OFFLINE=\""};
inline constexpr const char* COMPONENT = "COMPONENT";
inline constexpr const char* PROJECT_PRESET = "PROJECT_PRESET";
inline constexpr const char* PROJECT_PRESET_LIST = "PROJECT_PRESET_LIST";
} // namespace ZProjectXml
