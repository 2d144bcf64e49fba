#include "dsp/ZCompilableComponentServices.h"
#include "dsp/ZControlIOBlockServices.h"

// The seams' destructors live here so their type information has one home.
ZCompilableComponentServices::~ZCompilableComponentServices() = default;
ZControlIOBlockServices::~ZControlIOBlockServices() = default;
