/*
 * Handles one message at a time on its own thread. ZsetMessage copies a datagram into the buffer
 * only when the processor is alive and not busy, then wakes the thread. The thread hands the
 * message to the server listener's ZincomingUDPMessageHandler. After each message, and on each
 * idle pass, it pulls any waiting datagram through queueSource before sleeping up to 50 ms.
 * zcheckIdle, called once a second, marks the processor dead after more than 10 s without a
 * delivered message.
 */
#include "net/udp/ZUDPProcessor.h"

ZUDPProcessor::ZUDPProcessor(ZServerProcessListener* server, QueueSource queued)
    : juce::Thread("UDP Processor Thread"), listener(server), queueSource(std::move(queued))
{
}

ZUDPProcessor::~ZUDPProcessor()
{
    // Never killed: asked to end, woken, and waited for.
    signalThreadShouldExit();
    ZstopProcessor();
    waitForThreadToExit(-1);
}

bool ZUDPProcessor::ZsetMessage(const void* data, int length)
{
    const juce::ScopedLock lock(processorLock);
    // A busy processor refuses new data, so the buffer is never overwritten while the listener
    // reads it.
    if (!alive || busy || length < 0)
        return false;
    messageLength = length;
    busy = true;
    // The buffer only grows and may be larger than the message; the listener is given
    // messageLength.
    if (buffer.getSize() < static_cast<size_t>(length))
        buffer.setSize(static_cast<size_t>(length));
    // A zero-length message still sets busy; the run loop does not deliver it and clears busy on
    // its next pass.
    if (length > 0)
        buffer.copyFrom(data, 0, static_cast<size_t>(length));
    notify();
    return true;
}

void ZUDPProcessor::ZstopProcessor()
{
    const juce::ScopedLock lock(processorLock);
    exitRequested = true;
    notify();
}

bool ZUDPProcessor::zcheckIdle()
{
    const juce::ScopedLock lock(processorLock);
    if (alive && busy)
        return false;
    if (alive)
    {
        idleTime += 1000;
        // Example: with idleTime reset by the last delivery, the eleventh call reaches 11000 >
        // 10000 and the processor is marked dead.
        if (idleTime <= 10000)
            return false;
        alive = false;
    }
    // A dead processor always reports idle and takes no further messages.
    return true;
}

bool ZUDPProcessor::zisFree() const
{
    const juce::ScopedLock lock(processorLock);
    return alive && !busy;
}

void ZUDPProcessor::run()
{
    {
        const juce::ScopedLock lock(processorLock);
        if (threadShouldExit())
            return;
    }
    while (!threadShouldExit())
    {
        bool deliver = false;
        {
            const juce::ScopedLock lock(processorLock);
            if (exitRequested)
                break;
            deliver = alive && busy && messageLength != 0;
        }
        if (deliver)
        {
            bool flag = false;
            if (listener != nullptr)
                listener->ZincomingUDPMessageHandler(buffer, static_cast<juce::uint32>(messageLength), &flag);
            const juce::ScopedLock lock(processorLock);
            messageLength = 0;
            idleTime = 0;
            // A datagram that waited while every processor was busy is taken at once.
            int length = 0;
            // A dead or stopping processor takes no queued datagram; queueSource fills the buffer
            // and sets the length.
            busy = alive && !exitRequested && queueSource && queueSource(buffer, length) && length > 0;
            if (busy)
                messageLength = length;
            if (busy)
                continue;
        }
        else
        {
            const juce::ScopedLock lock(processorLock);
            if (busy && messageLength == 0)
                busy = false;
            // One queued while this processor was finishing is not left waiting for the next datagram.
            int length = 0;
            if (alive && !busy && queueSource && queueSource(buffer, length) && length > 0)
            {
                busy = true;
                messageLength = length;
                continue;
            }
        }
        // notify from ZsetMessage or ZstopProcessor ends this wait early.
        wait(50);
    }
}
