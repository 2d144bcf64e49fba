#pragma once

#include "net/listeners/ZServerProcessListener.h"

#include <juce_core/juce_core.h>

#include <functional>

// Hands the datagrams a UDP server gives it to the server's listeners on its own thread, so a slow
// listener never stalls reception.
class ZUDPProcessor : public juce::Thread
{
public:
    static constexpr int initialBufferSize = 2048;
    // Fills the buffer and length with a waiting datagram; false when none waits.
    using QueueSource = std::function<bool(juce::MemoryBlock& buffer, int& length)>;

    ZUDPProcessor(ZServerProcessListener* listener, QueueSource queued);
    ~ZUDPProcessor() override;

    // False when the processor is retired or busy; otherwise it takes a copy of the message.
    bool ZsetMessage(const void* data, int length);
    void ZstopProcessor();
    // The server tick's decision under the processor lock: true when it is to be retired.
    bool zcheckIdle();
    bool zisFree() const;
    void run() override;

private:
    bool alive = true;
    bool exitRequested = false;
    bool busy = false;
    int idleTime = 0;
    int messageLength = 0;
    juce::MemoryBlock buffer{initialBufferSize};
    mutable juce::CriticalSection processorLock;
    ZServerProcessListener* listener = nullptr;
    QueueSource queueSource;
};
