// The network transport's readers of device bytes: the main family's ESC..CR stream framer, the
// user-protocol IP, stop and start-stop framers, the busy-answer check and the trace's secret mask.
#include "net/framing/FrameScan.h"
#include "net/framing/QuentaBusyAnswer.h"
#include "net/framing/ZGenericFrameReader.h"
#include "net/framing/ZQuentaFrameBuffer.h"
#include "net/trace/NetworkTrace.h"
#include "net/udp/ZUDPOstrelServer.h"
#include "net/udp/ZUDPQuentaServer.h"
#include "support/ZFuzzInput.h"

#include <algorithm>
#include <cstring>

namespace
{
enum Reader
{
    quentaStream,
    ipFraming,
    stopFraming,
    startStopFraming,
    busyAnswer,
    traceMask,
    lineFraming,
    earlierFraming,
    udpQuentaDatagram,
    udpOstrelDatagram,
    readerCount
};

// The stream arrives in chunks whose sizes the input's bytes choose, as reads from a socket would.
template <typename Space, typename Commit, typename TakeAll>
void feedInChunks(const ZFuzzInput& input, size_t from, Space&& space, Commit&& commit, TakeAll&& takeAll)
{
    // Each round asks the reader for room, copies one chunk into it, commits it and drains every
    // finished frame before the next chunk.
    size_t offset = from;
    while (offset < input.length)
    {
        int room = 0;
        juce::uint8* destination = space(room);
        // No room ends the feed, which also stops the loop when a reader never frees space.
        if (room <= 0)
            break;
        // The chunk is the smallest of the room, the bytes left and the byte at offset taken mod
        // 97 plus 1, so 1 to 97 bytes; with room 200, 50 bytes left and a byte of 10, the chunk is
        // 11.
        const size_t chunk = std::min(
            {static_cast<size_t>(room), input.length - offset, static_cast<size_t>(input.bytes[offset] % 97) + 1});
        std::memcpy(destination, input.bytes + offset, chunk);
        commit(static_cast<int>(chunk));
        offset += chunk;
        takeAll();
    }
}

void readQuentaStream(const ZFuzzInput& input)
{
    ZQuentaFrameBuffer frames;
    juce::MemoryBlock out;
    feedInChunks(
        input, 0, [&](int& room) { return frames.zspace(room); }, [&](int count) { frames.zcommit(count); },
        [&]
        {
            int length = 0;
            // Frames are taken until the buffer reports needMore, so its room is freed before the
            // next chunk arrives.
            while (frames.ztake(out, length) != ZQuentaFrameBuffer::needMore)
            {
            }
        });
}

void readGenericFraming(const ZFuzzInput& input, int frameType)
{
    // The first bytes give the start and stop sequences (1 to 3 bytes each).
    if (input.length < 2)
        return;
    // Each count is 1 to 3: a first byte of 7 gives 7 % 3 + 1 = 2 start bytes.
    const size_t startCount = input.bytes[0] % 3 + 1, stopCount = input.bytes[1] % 3 + 1;
    // The two count bytes and both sequences must be present before the stream begins.
    if (input.length < 2 + startCount + stopCount)
        return;
    const juce::MemoryBlock start(input.bytes + 2, startCount);
    const juce::MemoryBlock stop(input.bytes + 2 + startCount, stopCount);
    ZGenericFrameReader reader(frameType, start, stop);
    // The output buffer has the reader's own capacity, so any frame it hands over fits.
    juce::uint8 out[ZGenericFrameReader::capacity];
    feedInChunks(
        input, 2 + startCount + stopCount, [&](int& room) { return reader.zspace(room); },
        [&](int count) { reader.zcommit(count); },
        [&]
        {
            int length = 0;
            while (reader.ztake(out, length) != ZGenericFrameReader::needMore)
            {
            }
        });
}
// Takes frames from the front until the scanner needs more, checking each answer stays in range.
template <typename Scan> void scanAll(const ZFuzzInput& input, Scan&& scan)
{
    int offset = 0;
    const int size = static_cast<int>(input.length);
    while (offset < size)
    {
        const ZFrameScan result = scan(input.bytes + offset, size - offset);
        // A scan may never consume more than is left or place a message past the end of the bytes
        // it was given.
        if (result.consumed < 0 || result.consumed > size - offset ||
            (result.status == ZFrameScan::message && result.start + result.length > size - offset))
            __builtin_trap();
        // Zero consumed means the scanner wants more bytes; stopping here keeps the loop from
        // spinning on the same offset.
        if (result.consumed == 0)
            return;
        offset += result.consumed;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case quentaStream:
        readQuentaStream(input);
        break;
    case ipFraming:
        readGenericFraming(input, 4);
        break;
    case stopFraming:
        readGenericFraming(input, 2);
        break;
    case startStopFraming:
        readGenericFraming(input, 1);
        break;
    case busyAnswer:
        zparseQuentaBusyAnswer(input.bytes, static_cast<int>(input.length));
        break;
    case traceMask:
        zmaskQuentaSecrets(input.bytes, static_cast<juce::uint32>(input.length));
        break;
    case lineFraming:
        scanAll(input, [](const juce::uint8* d, int n) { return zscanLineFrame(d, n, 4096); });
        break;
    case earlierFraming:
        scanAll(input, [](const juce::uint8* d, int n) { return zscanOstrelFrame(d, n, 1 << 20); });
        break;
    case udpQuentaDatagram:
        // Every piece cut from the datagram must have a positive length and lie wholly inside the
        // input.
        for (const auto& [start, length] : ZUDPQuentaServer::zcutDatagram(input.bytes, static_cast<int>(input.length)))
            if (start < 0 || length <= 0 || start + length > static_cast<int>(input.length))
                __builtin_trap();
        break;
    case udpOstrelDatagram:
        // The length the check returns may not exceed the datagram's own length.
        if (ZUDPOstrelServer::zcheckDatagram(input.bytes, static_cast<int>(input.length)) >
            static_cast<int>(input.length))
            __builtin_trap();
        break;
    default:
        break;
    }
    return 0;
}
