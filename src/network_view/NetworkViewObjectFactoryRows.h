#pragma once

// Adds the object factory rows of the found-device classes; safe to call more than once.
void zregisterNetworkViewObjectFactoryRows();
