#pragma once

#include "model/ModelXmlNames.h"

// The element and attribute names of containers in XML, as they stand in the files.
namespace ZProjectXml
{
inline constexpr ZXmlAttribute CONTAINER_WIDTH{"CONTAINER_WIDTH", " CONTAINER_WIDTH=\""};
inline constexpr ZXmlAttribute CONTAINER_HEIGHT{"CONTAINER_HEIGHT", " CONTAINER_HEIGHT=\""};
inline constexpr ZXmlAttribute DEF_NAME{"DEF_NAME", " DEF_NAME=\""};
inline constexpr const char* COMPONENT = "COMPONENT";
} // namespace ZProjectXml
