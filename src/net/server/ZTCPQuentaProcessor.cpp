/*
 * Runs a main-family connection through the shared text loop with zscanQuentaFrame, quenta traces
 * and a cap of ZUtility::messageCapacity.
 */
#include "net/server/ZTCPQuentaProcessor.h"

#include "foundation/network/MessageSegments.h"

ZTCPQuentaProcessor::ZTCPQuentaProcessor(std::unique_ptr<juce::StreamingSocket> socket,
                                         ZServerProcessListener* listener)
    : ZTCPProcessor(std::move(socket), listener, "ZTCPQuentaProcessor")
{
}

ZTCPQuentaProcessor::~ZTCPQuentaProcessor()
{
    zfinishThread();
}

void ZTCPQuentaProcessor::run()
{
    zrunTextFraming(&zscanQuentaFrame, ZTracePayload::quenta, static_cast<int>(ZUtility::messageCapacity));
}
