#pragma once

#include "definitions/core/ZObjectDefinition.h"

// The catalogue entry of a kind of wire between connection points.
class ZLinkDefinition : public ZObjectDefinition
{
};
