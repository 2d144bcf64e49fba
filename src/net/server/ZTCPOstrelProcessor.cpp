/*
 * Serves one connection that carries length-framed messages. run keeps reading into receive,
 * refuses a frame whose declared length passes maxDeclaredLength, and asks zscanOstrelFrame
 * whether a whole frame is held. A whole frame goes to zserveRequest, and any bytes after it move
 * to the front. Bytes the scan finds bad are dropped and scanning goes on. The buffer grows only
 * when it is full, by at most double, so a large declared length alone never allocates memory.
 */
#include "net/server/ZTCPOstrelProcessor.h"

#include "foundation/logs/ZSystemLog.h"

#include <cstring>

namespace
{
// The frame size the held bytes declare, or 0 while the length bytes have not all arrived.
juce::uint64 declaredFrameSize(const juce::uint8* bytes, int held)
{
    // A frame starts with 0x04 followed by a two-byte big-endian length; any other start declares
    // nothing.
    if (held < 3 || bytes[0] != 0x04)
        return 0;
    juce::uint64 length = static_cast<juce::uint64>(bytes[1]) << 8 | bytes[2];
    // A length of 0xFFFF means the real length is four big-endian bytes at offsets 21 to 24.
    // Example: 0x01 0x00 in bytes 1 and 2 gives 256, which returns 258.
    if (length == 0xFFFF)
    {
        if (held < 25)
            return 0;
        length = static_cast<juce::uint64>(bytes[21]) << 24 | static_cast<juce::uint64>(bytes[22]) << 16 |
                 static_cast<juce::uint64>(bytes[23]) << 8 | bytes[24];
    }
    return length + 2;
}
} // namespace

ZTCPOstrelProcessor::ZTCPOstrelProcessor(std::unique_ptr<juce::StreamingSocket> socket,
                                         ZServerProcessListener* listener)
    : ZTCPProcessor(std::move(socket), listener, "ZTCPOstrelProcessor")
{
}

ZTCPOstrelProcessor::~ZTCPOstrelProcessor()
{
    zfinishThread();
}

void ZTCPOstrelProcessor::run()
{
    constexpr int maxFrameSize = maxDeclaredLength + 2;
    juce::MemoryBlock receive(initialOstrelBufferSize), reply(initialOstrelBufferSize);
    znoteBufferSizes(receive, reply);
    if (!zbeginRun())
        return;
    int held = 0;
    while (zkeepRunning())
    {
        try
        {
            auto* bytes = static_cast<juce::uint8*>(receive.getData());
            if (held > 0)
            {
                const juce::uint64 frameSize = declaredFrameSize(bytes, held);
                // A size of 0, while the length bytes are still arriving, passes this check.
                if (frameSize > static_cast<juce::uint64>(maxFrameSize))
                {
                    zwriteSystemLog(ZLOG_ERROR, "ZTCPOstrelProcessor->run: Declared length " +
                                                    juce::String(static_cast<juce::int64>(frameSize - 2)) + " above " +
                                                    juce::String(maxDeclaredLength) + " bytes. Closing the connection");
                    ZstopProcessor();
                    break;
                }
                const ZFrameScan found = zscanOstrelFrame(bytes, held, maxFrameSize);
                if (found.status == ZFrameScan::message)
                {
                    const int replySizeBefore = static_cast<int>(reply.getSize());
                    zserveRequest(receive, found.length - 2, reply, replySizeBefore, 0, true, false,
                                  ZTracePayload::raw);
                    const int kept = held - found.length;
                    if (kept > 0)
                    {
                        // The data pointer is read again after zserveRequest, which was handed the
                        // block itself.
                        bytes = static_cast<juce::uint8*>(receive.getData());
                        std::memmove(bytes, bytes + found.length, static_cast<size_t>(kept));
                        zwriteSystemLog(ZLOG_DEBUG, "ZTCPOstrelProcessor->run: Still has data in buffer size " +
                                                        juce::String(kept));
                    }
                    held = kept;
                    zcountDownBuffers(receive, held, reply, replySizeBefore);
                    continue;
                }
                if (found.status == ZFrameScan::bad)
                {
                    const int kept = held - found.consumed;
                    // Only the consumed prefix is dropped; the rest is kept for the next scan.
                    std::memmove(bytes, bytes + found.consumed, static_cast<size_t>(kept));
                    held = kept;
                    continue;
                }
                // The buffer grows with the bytes that arrive, never ahead of them from the length.
                if (held == static_cast<int>(receive.getSize()) && frameSize > static_cast<juce::uint64>(held))
                {
                    // Example: a full 1024-byte buffer holding a frame declared at 3000 bytes
                    // grows to 2048, then to 3000, as reads fill it.
                    receive.setSize(static_cast<size_t>(juce::jmin<juce::uint64>(frameSize, juce::uint64(held) * 2)));
                    zstartReceiveCountdown();
                    znoteBufferSizes(receive, reply);
                }
            }
            // New bytes are read in after those already held; only a read that returns data resets
            // the idle time.
            const int count = zreadMore(receive, held);
            if (count > 0)
                zresetIdle();
            held += count;
        }
        catch (...)
        {
            // After an exception the loop carries on with held unchanged.
            zlogException();
        }
    }
    zendRun();
}
