#include "addressing/devices/ZDanteDeviceID.h"
