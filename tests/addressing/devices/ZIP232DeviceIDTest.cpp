#include "addressing/devices/ZIP232DeviceID.h"
