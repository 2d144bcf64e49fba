/*
 * Runs an outside controller's connection through the shared text loop with the line scanner, raw
 * traces and a request cap of ZUtility::messageCapacity.
 */
#include "net/server/ZTCPQuenta3rdPartyControlProcessor.h"

#include "foundation/network/MessageSegments.h"

ZTCPQuenta3rdPartyControlProcessor::ZTCPQuenta3rdPartyControlProcessor(std::unique_ptr<juce::StreamingSocket> socket,
                                                                       ZServerProcessListener* listener)
    : ZTCPProcessor(std::move(socket), listener, "ZTCPQuenta3rdPartyControlProcessor")
{
}

ZTCPQuenta3rdPartyControlProcessor::~ZTCPQuenta3rdPartyControlProcessor()
{
    // Joins the run thread before the base destructor closes the socket.
    zfinishThread();
}

void ZTCPQuenta3rdPartyControlProcessor::run()
{
    zrunTextFraming(&zscanLineFrame, ZTracePayload::raw, static_cast<int>(ZUtility::messageCapacity));
}
