/*
 * Construction and destruction only; the behaviour comes from the shared layout.
 */
#include "dsp/records/ZDSPQuentaNetlist.h"

ZDSPQuentaNetlist::ZDSPQuentaNetlist() = default;

ZDSPQuentaNetlist::~ZDSPQuentaNetlist() = default;
