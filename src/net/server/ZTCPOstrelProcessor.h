#pragma once

#include "net/server/ZTCPProcessor.h"

// Serves an earlier-family connection: byte frames 0x04, length, ..., 0x05 (a 16-bit length of
// 0xFFFF takes the 32-bit length from bytes 21 to 24).
class ZTCPOstrelProcessor : public ZTCPProcessor
{
public:
    // A declared length above this closes the connection; it is never allocated.
    static constexpr int maxDeclaredLength = 16 * 1024 * 1024;
    static constexpr int initialOstrelBufferSize = 2048;

    ZTCPOstrelProcessor(std::unique_ptr<juce::StreamingSocket> socket, ZServerProcessListener* listener);
    ~ZTCPOstrelProcessor() override;
    void run() override;
};
