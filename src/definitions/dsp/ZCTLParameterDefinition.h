#pragma once

#include "definitions/dsp/ZParameterDefinition.h"

// A parameter of a logic block, or the control-side copy of a DSP parameter whose value is not an
// integer; read like every parameter.
class ZCTLParameterDefinition : public ZParameterDefinition
{
};
