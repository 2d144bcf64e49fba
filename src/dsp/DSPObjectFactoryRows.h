#pragma once

// Adds the object factory rows of the DSP library's classes; safe to call more than once.
void zregisterDSPObjectFactoryRows();
