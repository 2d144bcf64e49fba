#pragma once

#include "definitions/core/ZObjectDefinition.h"

// The catalogue entry of an editor of the work area.
class ZEditorDefinition : public ZObjectDefinition
{
};
