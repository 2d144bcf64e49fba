#include "addressing/devices/ZQuentaDeviceID.h"
