/*
 * Routes the DSP modules' buffer-id requests to the current pool pair. Point type 0 goes to the
 * audio pool, and types 1 and 6 go to the logic pool. A failure is logged with the caller's name
 * and gives 0xFFFF. A fresh id from the next-id getter also raises the caller's highest-audio or
 * highest-logic counter.
 */
#include "dsp/compile/ModuleIOBuffers.h"

#include "dsp/records/ZCurrentIOBufferPools.h"
#include "dsp/records/ZUniqueAudioIOBufferID.h"
#include "dsp/records/ZUniqueLogicIOBufferID.h"
#include "foundation/logs/ZSystemLog.h"

namespace
{
// This value means no buffer. It is returned on every failure, and zraiseHighestIOBuffer ignores
// it so it never becomes a highest id.
constexpr juce::uint16 noBuffer = 0xFFFF;

// The pool serving the point type, or null (logged).
ZIOBufferIDPool* poolFor(const char* caller, int pointType, bool& isAudio)
{
    // isAudio is set before the type is checked, so an invalid type leaves it false.
    isAudio = pointType == 0;
    ZIOBufferIDPool* pool = nullptr;
    if (isAudio)
        pool = ZCurrentIOBufferPools::ZgetCurrentAudioPool();
    else if (pointType == 1 || pointType == 6)
        pool = ZCurrentIOBufferPools::ZgetCurrentLogicPool();
    else
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": Invalid point type " + juce::String(pointType));
        return nullptr;
    }
    // A valid type can still find no pool when none has been installed. That is logged separately
    // from a bad type.
    if (pool == nullptr)
        zwriteSystemLog(ZLOG_ERROR, juce::String(caller) + ": No buffer pool installed");
    return pool;
}
} // namespace

juce::uint16 zgetNextModuleIOBuffer(const char* caller, int pointType, juce::uint16& highestAudio,
                                    juce::uint16& highestLogic)
{
    bool isAudio = false;
    auto* pool = poolFor(caller, pointType, isAudio);
    if (pool == nullptr)
        return noBuffer;
    const auto id = pool->ZgetNextIOBufferID();
    // If the pool itself answers 0xFFFF, the counters are left unchanged.
    zraiseHighestIOBuffer(pointType, id, highestAudio, highestLogic);
    return id;
}

void zraiseHighestIOBuffer(int pointType, juce::uint16 id, juce::uint16& highestAudio, juce::uint16& highestLogic)
{
    if (id == noBuffer)
        return;
    // Every type other than 0 counts as logic here. That matches poolFor, where only 1 and 6 reach
    // a pool at all.
    auto& highest = pointType == 0 ? highestAudio : highestLogic;
    // The counter only grows. For example, with highestLogic at 40 and id 12, it stays 40.
    highest = juce::jmax(highest, id);
}

juce::uint16 zgetEmptyModuleIOBuffer(const char* caller, int pointType, bool input)
{
    bool isAudio = false;
    auto* pool = poolFor(caller, pointType, isAudio);
    if (pool == nullptr)
        return noBuffer;
    return input ? pool->ZgetEmptyInputIOBufferID() : pool->ZgetEmptyOutputIOBufferID();
}

void zreleaseModuleIOBuffer(const char* caller, int pointType, juce::uint16 id)
{
    bool isAudio = false;
    // With no pool the id is only logged, not released.
    if (auto* pool = poolFor(caller, pointType, isAudio))
        pool->ZreleaseIOBufferID(id);
}
