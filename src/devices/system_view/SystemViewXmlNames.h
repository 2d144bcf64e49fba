#pragma once

#include "model/ModelXmlNames.h"

// The attribute names of the system-view points, cables and components, as they stand in the files.

// clang-format off
#define Z_SYSTEM_VIEW_XML_ATTRIBUTE(identifier) inline constexpr ZXmlAttribute identifier{ #identifier, " " #identifier "=\"" }
// clang-format on

namespace ZSystemViewXml
{
// Network audio points
Z_SYSTEM_VIEW_XML_ATTRIBUTE(DANTE_IDX);

// Cables
Z_SYSTEM_VIEW_XML_ATTRIBUTE(CABLE);
Z_SYSTEM_VIEW_XML_ATTRIBUTE(CABLE_TYPE);
Z_SYSTEM_VIEW_XML_ATTRIBUTE(CABLE_LENGTH);
Z_SYSTEM_VIEW_XML_ATTRIBUTE(CABLE_DESC);
Z_SYSTEM_VIEW_XML_ATTRIBUTE(CABLE_COLOR);

// System components
inline constexpr const char* COMPONENT = "COMPONENT";
} // namespace ZSystemViewXml

#undef Z_SYSTEM_VIEW_XML_ATTRIBUTE
