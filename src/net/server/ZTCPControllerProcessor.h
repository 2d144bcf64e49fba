#pragma once

#include "net/server/ZTCPProcessor.h"

// Serves a control-logic or Lua connection: whatever one read brings (up to 1024 bytes) is one
// request; a reply longer than 1024 bytes is not sent.
class ZTCPControllerProcessor : public ZTCPProcessor
{
public:
    ZTCPControllerProcessor(std::unique_ptr<juce::StreamingSocket> socket, ZServerProcessListener* listener);
    ~ZTCPControllerProcessor() override;
    void run() override;
};
