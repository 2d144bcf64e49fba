/*
 * Hands out 16-bit buffer ids from bit sets: one set per point kind over its fixed range, and one
 * general set from firstGeneralId up to below generalLimit. Each allocation takes the lowest free
 * id and marks it as used. Running out logs an error and returns noBuffer.
 */
#include "dsp/records/ZIOBufferIDPool.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
// One bit for each possible 16-bit id, so any id indexes a set directly.
constexpr std::size_t idCount = 0x10000;
}

// For example, emptyInput 0x10 gives empty output 0x11 and general ids starting at 0x12.
ZIOBufferIDPool::ZIOBufferIDPool(const char* name, std::vector<Range> kindRanges, std::uint16_t emptyInput)
    : baseName(name), ranges(std::move(kindRanges)), kindSets(ranges.size(), IDSet(idCount, false)),
      generalSet(idCount, false), emptyInputId(emptyInput), emptyOutputId(std::uint16_t(emptyInput + 1)),
      firstGeneralId(std::uint16_t(emptyInput + 2))
{
}

ZIOBufferIDPool::~ZIOBufferIDPool() = default;

std::uint16_t ZIOBufferIDPool::ZgetNextIOBufferID()
{
    // Scans from the lowest id, so released ids are reused before higher ones.
    for (int id = firstGeneralId; id < generalLimit; ++id)
    {
        if (!generalSet[std::size_t(id)])
        {
            generalSet[std::size_t(id)] = true;
            return std::uint16_t(id);
        }
    }
    zwriteSystemLog(ZLOG_ERROR, juce::String(baseName) + "::ZgetNextIOBufferID: Object ID exceed maximum count");
    return noBuffer;
}

void ZIOBufferIDPool::ZreleaseIOBufferID(std::uint16_t id)
{
    generalSet[id] = false;
}

std::uint16_t ZIOBufferIDPool::ZgetLargestIOBufferID() const
{
    // Stops at the first gap. With general ids from 0x12, where 0x12 and 0x13 are used and 0x14 is
    // free, it returns 0x13; if 0x12 is free it returns 0x11, the empty output id.
    for (int id = firstGeneralId; id < generalLimit; ++id)
        if (!generalSet[std::size_t(id)])
            return std::uint16_t(id - 1);
    zwriteSystemLog(ZLOG_ERROR, juce::String(baseName) + "::ZgetLargestIOBufferID: Object ID exceed maximum count");
    return noBuffer;
}

std::uint16_t ZIOBufferIDPool::zallocateFromKind(int kind, const char* className, const char* operation)
{
    const Range& range = ranges[std::size_t(kind)];
    IDSet& used = kindSets[std::size_t(kind)];
    for (int i = 0; i < range.count; ++i)
    {
        // The cast wraps in 16 bits. For example, first 0x100 with count 4 covers 0x100 to 0x103.
        const auto id = std::size_t(std::uint16_t(range.first + i));
        if (!used[id])
        {
            used[id] = true;
            return std::uint16_t(id);
        }
    }
    zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "::" + operation + ": Object ID exceed maximum count");
    return noBuffer;
}

std::uint16_t ZIOBufferIDPool::zrefuseKind(const char* className, const char* operation)
{
    // Touches no set, so the pool's state is unchanged.
    zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "::" + operation + ": Should not be called. Error");
    return noBuffer;
}
