#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"

// The catalogue entry of a container or data record of the project document. Read as a
// connectivity entry, although the built-in containers carry no points.
class ZContainerDefinition : public ZConnectivityObjectDefinition
{
};
