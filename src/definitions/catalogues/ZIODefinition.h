#pragma once

#include "definitions/core/ZObjectDefinition.h"

// The catalogue entry of a kind of connection point; the common fields say all there is.
class ZIODefinition : public ZObjectDefinition
{
};
