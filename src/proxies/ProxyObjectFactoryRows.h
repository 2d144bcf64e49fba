#pragma once

// Adds the object factory rows of the device proxy classes; safe to call more than once.
void zregisterProxyObjectFactoryRows();
