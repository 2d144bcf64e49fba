/*
 * Runs one control connection. Each read that returns bytes is passed whole to zserveRequest as a
 * single request, and a thrown exception is logged without ending the loop.
 */
#include "net/server/ZTCPControllerProcessor.h"

ZTCPControllerProcessor::ZTCPControllerProcessor(std::unique_ptr<juce::StreamingSocket> socket,
                                                 ZServerProcessListener* listener)
    : ZTCPProcessor(std::move(socket), listener, "ZTCPControllerProcessor")
{
}

ZTCPControllerProcessor::~ZTCPControllerProcessor()
{
    zfinishThread();
}

void ZTCPControllerProcessor::run()
{
    juce::MemoryBlock receive(initialBufferSize), reply(initialBufferSize);
    znoteBufferSizes(receive, reply);
    if (!zbeginRun())
        return;
    while (zkeepRunning())
    {
        try
        {
            const int count = zreadMore(receive, 0);
            if (count > 0)
            {
                const int replySizeBefore = static_cast<int>(reply.getSize());
                zserveRequest(receive, count, reply, 0, initialBufferSize, false, true, ZTracePayload::raw);
                // Nothing is kept between reads, so 0 bytes are held; the reply size from before
                // the call is passed along with it.
                zcountDownBuffers(receive, 0, reply, replySizeBefore);
            }
        }
        catch (...)
        {
            zlogException();
        }
    }
    zendRun();
}
