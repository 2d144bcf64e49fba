#pragma once

#include "net/server/ZTCPProcessor.h"

// Serves an outside controller's connection: requests are lines, from the first byte that is
// not CR through the next CR.
class ZTCPQuenta3rdPartyControlProcessor : public ZTCPProcessor
{
public:
    ZTCPQuenta3rdPartyControlProcessor(std::unique_ptr<juce::StreamingSocket> socket, ZServerProcessListener* listener);
    ~ZTCPQuenta3rdPartyControlProcessor() override;
    void run() override;
};
