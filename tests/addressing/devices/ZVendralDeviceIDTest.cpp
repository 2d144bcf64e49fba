#include "addressing/devices/ZVendralDeviceID.h"
