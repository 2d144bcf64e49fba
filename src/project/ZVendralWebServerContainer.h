#pragma once

#include "project/ZProjectWebServerContainer.h"

// The third family's DSP device's web server: its own element name, pages of type 1.
class ZVendralWebServerContainer : public ZProjectWebServerContainer
{
public:
    ZVendralWebServerContainer();
};
