#pragma once

#include "model/ModelXmlNames.h"

// The attribute names the designed devices add to their elements, as they stand in the files.

// clang-format off
#define Z_DEVICE_XML_ATTRIBUTE(identifier) inline constexpr ZXmlAttribute identifier{ #identifier, " " #identifier "=\"" }
// clang-format on

namespace ZDeviceXml
{
Z_DEVICE_XML_ATTRIBUTE(MAPPED_DEVICE_ID);
Z_DEVICE_XML_ATTRIBUTE(MAPPED_CONTROL_IP);
} // namespace ZDeviceXml

#undef Z_DEVICE_XML_ATTRIBUTE
