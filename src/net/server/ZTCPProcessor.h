#pragma once

#include "net/framing/FrameScan.h"
#include "net/listeners/ZServerProcessListener.h"
#include "net/trace/NetworkTrace.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

// Serves one accepted TCP connection on its own thread: cuts requests out of the byte stream by
// the framing of its kind, hands each to its server and writes back the listeners' reply.
class ZTCPProcessor : public juce::Thread
{
public:
    static constexpr int initialBufferSize = 1024;
    static constexpr int shrinkAfterRequests = 10;
    static constexpr int writeWaitMs = 3000;
    static constexpr int pollMs = 20;

    ZTCPProcessor(std::unique_ptr<juce::StreamingSocket> socket, ZServerProcessListener* listener,
                  const juce::String& className);
    ~ZTCPProcessor() override;

    void ZstopProcessor();
    // The server tick's decision: true when the processor is to be removed.
    bool ZcheckIdle(int limit);
    // Shares the write lock with the replies, so bytes of two writers never interleave.
    bool ZwriteMessage(const void* data, int length);
    int ZgetPeerPort() const { return peerPort; }
    int ZgetConnectionKey() const { return connectionKey.load(); }
    void ZsetConnectionKey(int key) { connectionKey.store(key); }
    bool ZisStopped() const;
    // Sizes of the current run's buffers (0 before the run allocates them).
    int ZgetReceiveBufferSize() const { return receiveSize.load(); }
    int ZgetReplyBufferSize() const { return replySize.load(); }

protected:
    // Logs the start line and clears stopped; false (with the ERROR line) without a socket.
    bool zbeginRun();
    void zendRun();
    bool zkeepRunning() const;
    // One bounded read behind the held bytes: the count read, 0 when nothing came (after the
    // thread's short wait; a closed peer sets stopped).
    int zreadMore(juce::MemoryBlock& buffer, int held);
    // Request call and reply; replyCapacity caps the reply (0: the reply buffer's size).
    void zserveRequest(juce::MemoryBlock& receive, int length, juce::MemoryBlock& reply, int replyLengthOnEntry,
                       int replyCapacity, bool debugOnEmptyReply, bool traceRequest, ZTracePayload payload);
    void zresetIdle();
    // After each request: buffers grown past the start size fall back after ten requests.
    void zcountDownBuffers(juce::MemoryBlock& receive, int held, juce::MemoryBlock& reply, int replySizeBefore);
    void znoteBufferSizes(const juce::MemoryBlock& receive, const juce::MemoryBlock& reply);
    // Counted from the request after the one that made the buffer grow.
    void zstartReceiveCountdown() { receiveCountdown = shrinkAfterRequests + 1; }
    void zlogException();
    // For the kinds' destructors: asks the run to end, wakes it and waits (never kills it).
    void zfinishThread();
    // The text kinds' loop: requests cut by the scanner (start byte through CR), at most
    // maxRequest bytes; a longer run is dropped with an ERROR line and framing resumes.
    using TextScanner = ZFrameScan (*)(const juce::uint8*, int, int);
    void zrunTextFraming(TextScanner scan, ZTracePayload payload, int maxRequest);

    const juce::String className;

private:
    void stopAndWake();
    bool writeAllLocked(const juce::uint8* data, int length);

    std::unique_ptr<juce::StreamingSocket> socket;
    juce::String peerAddress;
    int peerPort = 0;
    std::atomic<int> connectionKey{-1};
    bool stopped = true;
    bool busy = false;
    bool runBegan = false;
    bool stopRequested = false;
    int idleTime = 0;
    juce::CriticalSection processorLock;
    juce::CriticalSection writeLock;
    ZServerProcessListener* listener = nullptr;
    int receiveCountdown = 0;
    int replyCountdown = 0;
    std::atomic<int> receiveSize{0}, replySize{0};
};
