#pragma once

#include "net/server/ZTCPProcessor.h"

// Serves a main-family connection: requests run from ESC (0x1B) through the next CR.
class ZTCPQuentaProcessor : public ZTCPProcessor
{
public:
    ZTCPQuentaProcessor(std::unique_ptr<juce::StreamingSocket> socket, ZServerProcessListener* listener);
    ~ZTCPQuentaProcessor() override;
    void run() override;
};
