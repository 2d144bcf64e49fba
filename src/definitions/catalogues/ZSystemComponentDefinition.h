#pragma once

#include "definitions/core/ZConnectivityObjectDefinition.h"

// An item of the system view that is not a designed processor (loudspeaker, amplifier, source,
// Dante virtual device, switch, drawing item): identity, category, image and its points.
class ZSystemComponentDefinition : public ZConnectivityObjectDefinition
{
};
