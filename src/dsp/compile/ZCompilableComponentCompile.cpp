// The compile steps of ZCompilableComponent: hop counts, buffer assignment and release, and the
// current pool pair.
#include "dsp/compile/ZCompilableComponent.h"

#include "dsp/compile/ZCompilableIO.h"
#include "dsp/compile/ZCompilableLink.h"
#include "dsp/records/ZCurrentIOBufferPools.h"
#include "foundation/logs/ZSystemLog.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace
{
void logError(const char* text)
{
    zwriteSystemLog(ZLOG_ERROR, text);
}

// A function-local static holding the one guard of the process, non-null while a pool pair is
// current.
std::unique_ptr<ZCurrentIOBufferPools>& installedPools()
{
    static std::unique_ptr<ZCurrentIOBufferPools> guard;
    return guard;
}
} // namespace

// The guard makes the one-at-a-time check itself. When it reports it is not installed, it is
// destroyed on return and any guard already held stays.
bool ZCompilableComponent::ZsetIOBufferPools(ZUniqueAudioIOBufferID& audio, ZUniqueLogicIOBufferID& logic)
{
    auto guard = std::make_unique<ZCurrentIOBufferPools>(audio, logic);
    if (!guard->zisInstalled())
        return false;
    installedPools() = std::move(guard);
    return true;
}

void ZCompilableComponent::ZclearIOBufferPools()
{
    installedPools().reset();
}

bool ZCompilableComponent::ZaddToThirdPartyControlList(juce::int64 key, const juce::String& name)
{
    return ZaddThirdPartyControlEntry(key, 0, ZgetCompID(), name);
}

bool ZCompilableComponent::ZremoveFromThirdPartyControlList(juce::int64 key)
{
    return ZremoveThirdPartyControlEntry(key, 0, ZgetCompID());
}

ZCompilableIO* ZCompilableComponent::ZgetCompilableInput(int index) const
{
    return dynamic_cast<ZCompilableIO*>(inputPoints[index]);
}

ZCompilableIO* ZCompilableComponent::ZgetCompilableOutput(int index) const
{
    return dynamic_cast<ZCompilableIO*>(outputPoints[index]);
}

// Each non-null point is counted, compilable or not. The first compilable point whose reset fails
// ends the walk with false, and the counters stay raised only for the points met so far.
bool ZCompilableComponent::ZcompileInitialization(int& moduleCounter, int& pointCounter)
{
    ++moduleCounter;
    hopCount = -1;
    largestInputHopCount = 0;
    computed = compiled = ready = released = false;
    for (auto* points : {&inputPoints, &outputPoints})
        for (auto* point : *points)
        {
            if (point == nullptr)
                continue;
            ++pointCounter;
            if (auto* compilable = dynamic_cast<ZCompilableIO*>(point); compilable != nullptr &&
                                                                         !compilable->ZcompileInitialization())
                return false;
        }
    return true;
}

bool ZCompilableComponent::ZhasNoMarkedIO() const
{
    for (int i = 0; i < ZgetNumInputPoints(); ++i)
        if (auto* point = ZgetCompilableInput(i); point != nullptr && point->ZisConnected())
            return false;
    return true;
}

void ZCompilableComponent::ZsetComponentInputIOBuffer(int index, juce::uint16 id)
{
    // A bad index, or a point that is missing, not compilable or unconnected, is logged and
    // nothing is set.
    if (index < 0 || index >= ZgetNumInputPoints())
    {
        logError("ZCompilableComponent::ZsetComponentInputIOBuffer: Invalid Input point index!");
        return;
    }
    auto* point = ZgetCompilableInput(index);
    if (point == nullptr || !point->ZisConnected())
    {
        logError("ZCompilableComponent::ZsetComponentInputIOBuffer: Invalid Input point or non connected input "
                 "point!");
        return;
    }
    point->ZsetIOBuffer(id);
}

void ZCompilableComponent::ZsetComponentInputHopCount(int index, int count)
{
    if (index < 0 || index >= ZgetNumInputPoints())
    {
        logError("ZCompilableComponent::ZsetComponentInputHopCount: Invalid Input point index!");
        return;
    }
    auto* point = ZgetCompilableInput(index);
    if (point == nullptr || !point->ZisConnected())
    {
        logError("ZCompilableComponent::ZsetComponentInputHopCount: Invalid Input point or non connected input "
                 "point!");
        return;
    }
    point->ZsetInputHopCount(count);
}

// Worked example: connected inputs with hop counts 2 and 4 give largestInputHopCount 4 and
// hopCount 5. That count is pushed to each connected output and on to its wires' destinations. A
// signal source always gets 1.
int ZCompilableComponent::zbeginHopCount()
{
    if (compiled)
        return 1;
    if (ZisSignalSource())
    {
        computed = true;
        largestInputHopCount = 0;
    }
    else if (!computed)
    {
        // computed keeps a finished scan: when the walk later clears compiled, the next call
        // reuses largestInputHopCount instead of scanning again.
        computed = true;
        largestInputHopCount = 0;
        for (int i = 0; i < ZgetNumInputPoints(); ++i)
        {
            auto* point = ZgetCompilableInput(i);
            if (point == nullptr || !point->ZisConnected())
                continue;
            const int inputHop = point->ZgetInputHopCount(); // logs a point that is not an input
            // An input still at -1 has no count from its producer yet, and a connected in-out
            // point also stops the scan. computed is cleared so the next attempt scans again.
            if (point->ZgetDirection() != ZIO::inputDirection || inputHop < 0)
            {
                computed = false;
                return 0;
            }
            largestInputHopCount = juce::jmax(largestInputHopCount, inputHop);
        }
    }

    hopCount = largestInputHopCount + 1;
    for (int i = 0; i < outputPoints.size(); ++i)
        if (auto* point = ZgetCompilableOutput(i); point != nullptr && point->ZisConnected())
            point->ZsetOutputHopCount(hopCount);
    // This is set before the destinations are walked, so a wire leading back to a module already
    // on the walk answers 1 and a loop cannot make the walk endless.
    compiled = true;
    return 2;
}

bool ZCompilableComponent::ZgetInputHopCount()
{
    // One frame per module whose destinations are being walked: the walk that a nested call per
    // module would make, kept on the heap. Each frame shares one list of visited destination ids
    // among the module's outputs.
    struct Frame
    {
        ZCompilableComponent* module;
        std::unordered_set<juce::uint16> visited;
        int output = 0;
        int wire = -1;
    };

    // 1 (finished earlier) answers true and 0 (inputs not ready) answers false; only 2 needs the
    // walk.
    const int first = zbeginHopCount();
    if (first != 2)
        return first == 1;

    std::vector<Frame> stack;
    stack.push_back({this, {}});
    // childAnswered passes the popped frame's compiled flag to its parent, in place of a nested
    // call's return value.
    bool childAnswered = false;
    bool childAnswer = true;
    for (;;)
    {
        // Read again each round because push_back may move the vector's elements.
        auto* frame = &stack.back();
        auto* module = frame->module;
        if (childAnswered)
        {
            childAnswered = false;
            // A destination that did not finish clears the flag of the output leading to it, which
            // leaves this module uncompiled below.
            if (!childAnswer)
                module->ZgetCompilableOutput(frame->output)->ZsetCompiledDestinations(false);
            ++frame->wire;
        }

        bool descended = false;
        while (!descended && frame->output < module->outputPoints.size())
        {
            auto* point = module->ZgetCompilableOutput(frame->output);
            if (point == nullptr || !point->ZisConnected())
            {
                ++frame->output;
                continue;
            }
            // wire -1 marks an output not yet started. An output whose destinations are already
            // finished is skipped; one being started is flagged finished up front and cleared by
            // any destination that is not.
            if (frame->wire < 0)
            {
                if (point->ZhasCompiledDestinations())
                {
                    ++frame->output;
                    continue;
                }
                point->ZsetCompiledDestinations(true);
                frame->wire = 0;
            }
            if (frame->wire >= point->ZgetOutputLinks().size())
            {
                if (!point->ZhasCompiledDestinations())
                    module->compiled = false;
                ++frame->output;
                frame->wire = -1;
                continue;
            }
            auto* wire = point->ZgetCompilableOutputLink(frame->wire);
            // visited is shared by all the module's outputs, so a destination fed by two outputs,
            // or by two wires, is started once.
            if (wire == nullptr || !frame->visited.insert(wire->ZgetDestinationCompID()).second)
            {
                ++frame->wire;
                continue;
            }
            auto* destination = wire->ZgetCompilableDestination();
            if (destination == nullptr)
            {
                logError("ZCompilableLink::ZcompileDestinationObject: Non compilable destionation object");
                ++frame->wire;
                continue;
            }
            // 2 means the destination just got its hop count and is walked first; 1 means it was
            // already finished; 0 means it still waits on an input.
            const int answer = destination->zbeginHopCount();
            if (answer == 2)
            {
                stack.push_back({destination, {}});
                descended = true;
                continue;
            }
            if (answer == 0)
                point->ZsetCompiledDestinations(false);
            ++frame->wire;
        }
        if (descended)
            continue;

        // True only when no output of the module lost its finished flag; otherwise the module is
        // finished on a later call.
        childAnswer = module->compiled;
        stack.pop_back();
        if (stack.empty())
            return childAnswer;
        childAnswered = true;
    }
}

// Runs only in the pass for the module's own hop count, after it was marked ready; connected
// inputs are given nothing here.
void ZCompilableComponent::ZassignIOBuffer(int hop, juce::uint16& highestAudio, juce::uint16& highestLogic)
{
    if (hop != hopCount)
        return;
    if (!ready)
    {
        logError("ZCompilableComponent::ZassignIOBuffer: Module not ready for assignment");
        return;
    }
    for (int i = 0; i < inputPoints.size(); ++i)
        if (auto* point = ZgetCompilableInput(i); point != nullptr && !point->ZisConnected())
            point->ZsetIOBuffer(ZgetEmptyInputIOBuffer(point->ZgetPointKind(), highestAudio, highestLogic));
    for (int i = 0; i < outputPoints.size(); ++i)
    {
        auto* point = ZgetCompilableOutput(i);
        if (point == nullptr)
            continue;
        const int type = point->ZgetPointKind();
        // Connected outputs get a fresh buffer, and unconnected ones the kind's empty output
        // buffer.
        point->ZsetIOBuffer(point->ZisConnected() ? ZgetNextIOBuffer(type, highestAudio, highestLogic)
                                                  : ZgetEmptyOutputIOBuffer(type, highestAudio, highestLogic));
        released = false;
    }
    // Placing this module may free buffers of the modules feeding it, since this walk marks their
    // wires to it released.
    ZisAllOutputLinkReleased();
}

// Worked example: output X feeds modules B and C. After B is placed only the wire to B is
// released, so X keeps its buffer and the module stays unreleased. Once C is placed too, the
// buffer goes back to the pool.
bool ZCompilableComponent::zreleaseOutputs()
{
    if (released)
        return false;
    // Set first and cleared again for any output still held. True is returned whenever this call
    // ran, even with buffers still held.
    released = true;
    for (int i = 0; i < outputPoints.size(); ++i)
    {
        auto* point = ZgetCompilableOutput(i);
        if (point == nullptr || !point->ZisConnected() || point->ZisReleased())
            continue;
        // Logs a point that is not an output, which is released all the same.
        if (!point->ZisAllOutputLinkReleased())
        {
            released = false;
            continue;
        }
        ZreleaseIOBuffer(point->ZgetPointKind(), point->ZgetIOBuffer());
        point->ZsetReleased(true);
    }
    return true;
}

void ZCompilableComponent::ZisAllOutputLinkReleased()
{
    // The modules feeding a released one are asked in turn, depth first as nested calls would, from
    // a work list of (module, next input).
    struct Frame
    {
        ZCompilableComponent* module;
        int input = 0;
    };
    if (!zreleaseOutputs())
        return;
    std::vector<Frame> stack{{this}};
    while (!stack.empty())
    {
        // input is advanced before any push_back, and the reference is taken again each round.
        auto& frame = stack.back();
        auto* module = frame.module;
        if (frame.input >= module->inputPoints.size())
        {
            stack.pop_back();
            continue;
        }
        auto* point = module->ZgetCompilableInput(frame.input++);
        if (point == nullptr || !point->ZisConnected())
            continue;
        point->ZsetReleased(true);
        if (point->ZgetDirection() != ZIO::inputDirection)
            continue; // an in-out point: its own module is the producer
        auto* wire = dynamic_cast<ZCompilableLink*>(point->ZgetInputLink());
        if (wire == nullptr)
            continue;
        wire->ZsetReleased(true);
        auto* source = wire->ZgetCompilableSource();
        // Only a source whose release ran is pushed, so a module already released is not walked
        // twice; its own inputs come next, depth first.
        if (source != nullptr && source->zreleaseOutputs())
            stack.push_back({source});
    }
}
