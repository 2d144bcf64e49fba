#pragma once

// Adds the object factory rows of the container classes; safe to call more than once.
void zregisterProjectObjectFactoryRows();
