#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// What the audio and the logic buffer-id pools share: point kinds with fixed id ranges, the two
// fixed empty ids and the general ids for module-to-module connections, handed out lowest free
// id first below 0xFFF4. Membership is one bit per 16-bit id, so lookups and scans never hash.
class ZIOBufferIDPool
{
public:
    static constexpr std::uint16_t noBuffer = 0xFFFF;
    // General ids stay below this one.
    static constexpr int generalLimit = 0xFFF4;

    virtual ~ZIOBufferIDPool();

    // A free general id, entered as used, or noBuffer with "<pool>::ZgetNextIOBufferID: Object ID
    // exceed maximum count" when every id up to 0xFFF3 is taken.
    std::uint16_t ZgetNextIOBufferID();
    // Gives a general id back; any other id is ignored.
    void ZreleaseIOBufferID(std::uint16_t id);
    // The last id of the unbroken run of used general ids from the first general id (the empty
    // output id when none is used), or noBuffer when no free id is left.
    std::uint16_t ZgetLargestIOBufferID() const;
    std::uint16_t ZgetEmptyInputIOBufferID() const { return emptyInputId; }
    std::uint16_t ZgetEmptyOutputIOBufferID() const { return emptyOutputId; }
    std::uint16_t zgetFirstGeneralID() const { return firstGeneralId; }

    // One point kind's fixed range: ids first .. first + count - 1.
    struct Range
    {
        int first = 0;
        int count = 0;
    };

protected:
    // baseName names the pool kind in the general operations' log lines; ranges in the order of
    // the kinds' id sets; the empty ids are emptyInput and emptyInput + 1, general ids start at
    // emptyInput + 2 (16-bit arithmetic).
    ZIOBufferIDPool(const char* baseName, std::vector<Range> kindRanges, std::uint16_t emptyInput);

    // The lowest free id of the kind's range, entered as used, or noBuffer with
    // "<className>::<operation>: Object ID exceed maximum count".
    std::uint16_t zallocateFromKind(int kind, const char* className, const char* operation);
    // Every per-kind operation of a pool without fixed ranges: only its log line and noBuffer.
    static std::uint16_t zrefuseKind(const char* className, const char* operation);

private:
    // One bit per 16-bit id.
    using IDSet = std::vector<bool>;

    const char* baseName;
    std::vector<Range> ranges;
    std::vector<IDSet> kindSets;
    IDSet generalSet;
    std::uint16_t emptyInputId;
    std::uint16_t emptyOutputId;
    std::uint16_t firstGeneralId;
};
