/*
 * Gives each of the seven DSP service interfaces its defaulted virtual destructor out of line, in
 * one translation unit. The interfaces ZCompilableModuleServices and ZDSPModuleServices derive
 * virtually from their bases, and their destructors are defined here alongside the others.
 */
#include "dsp/ZAWModuleServices.h"
#include "dsp/ZCompilableComponentServices.h"
#include "dsp/ZCompilableModuleServices.h"
#include "dsp/ZControlIOBlockServices.h"
#include "dsp/ZDSPModuleServices.h"
#include "dsp/ZOstrelIOModuleServices.h"
#include "dsp/ZPhysicalCardModuleServices.h"

// The seams' destructors live here so their type information has one home.
ZCompilableComponentServices::~ZCompilableComponentServices() = default;
ZControlIOBlockServices::~ZControlIOBlockServices() = default;
ZCompilableModuleServices::~ZCompilableModuleServices() = default;
ZDSPModuleServices::~ZDSPModuleServices() = default;
ZPhysicalCardModuleServices::~ZPhysicalCardModuleServices() = default;
ZOstrelIOModuleServices::~ZOstrelIOModuleServices() = default;
ZAWModuleServices::~ZAWModuleServices() = default;
