#pragma once

// Adds the object factory row of the Dante device proxy; safe to call more than once.
void zregisterDanteObjectFactoryRows();
