#pragma once

// Adds the object factory rows of the designed devices and the system view (points, cables,
// components). Called once at start-up; later calls do nothing.
void zregisterDevicesObjectFactoryRows();
