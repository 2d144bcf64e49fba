/*
 * Tests the I/O buffer id pools and the guard that makes one pair of them current for a
 * compilation. The Quenta pools reserve their base as the empty input id and the next id as the
 * empty output id, then hand out general ids above those, lowest free first. The Ostrel pools
 * first give each point kind a fixed consecutive range sized by their constructor counts, and only
 * then the empty ids and the general ids. Exhausted or refused requests return none and log a line
 * that names the refusing method. ZCurrentIOBufferPools installs a pair through static accessors
 * and clears it when its scope ends.
 */
#include "dsp/records/ZCurrentIOBufferPools.h"
#include "dsp/records/ZUniqueOstrelAudioIOBufferID.h"
#include "dsp/records/ZUniqueOstrelLogicIOBufferID.h"
#include "dsp/records/ZUniqueQuentaAudioIOBufferID.h"
#include "dsp/records/ZUniqueQuentaLogicIOBufferID.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Returned by the pools when a range is exhausted or a call is refused.
constexpr std::uint16_t none = 0xFFFF;

// Collects count ids in the order the callable hands them out.
std::vector<std::uint16_t> draw(const std::function<std::uint16_t()>& next, int count)
{
    std::vector<std::uint16_t> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(next());
    return ids;
}

// Returns the inclusive run of ids from first to last, or an empty vector if first is greater than
// last.
std::vector<std::uint16_t> run(int first, int last)
{
    std::vector<std::uint16_t> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(std::uint16_t(id));
    return ids;
}
} // namespace

TEST(IOBufferIDPools, MainFamilyGeneralIdsLowestFreeFirstAndLargestRun)
{
    ZUniqueQuentaAudioIOBufferID audio(4096);
    ZUniqueQuentaLogicIOBufferID logic(4096);
    // Both pool types are driven through the shared ZIOBufferIDPool interface, so one trace is
    // checked against each.
    for (ZIOBufferIDPool* pool : std::initializer_list<ZIOBufferIDPool*>{&audio, &logic})
    {
        EXPECT_EQ(pool->ZgetEmptyInputIOBufferID(), 4096);
        EXPECT_EQ(pool->ZgetEmptyOutputIOBufferID(), 4097);
        // Before any general id is handed out, the largest id is the empty output id, base plus 1.
        EXPECT_EQ(pool->ZgetLargestIOBufferID(), 4097);
        EXPECT_EQ(draw([pool] { return pool->ZgetNextIOBufferID(); }, 3), run(4098, 4100));
        EXPECT_EQ(pool->ZgetLargestIOBufferID(), 4100);
        pool->ZreleaseIOBufferID(4099);
        EXPECT_EQ(pool->ZgetLargestIOBufferID(), 4098); // ids above a hole are not counted
        EXPECT_EQ(pool->ZgetNextIOBufferID(), 4099);
        // Refilling the hole at 4099 joins the run again, so 4100 counts once more.
        EXPECT_EQ(pool->ZgetLargestIOBufferID(), 4100);
        pool->ZreleaseIOBufferID(4098);
        EXPECT_EQ(pool->ZgetLargestIOBufferID(), 4097);
        // Ids that are not general ones in use change nothing.
        pool->ZreleaseIOBufferID(4096);
        pool->ZreleaseIOBufferID(5000);
        // 4098 is free again and is the lowest free id. 4099 and 4100 are still in use, so the
        // next id after that is 4101.
        EXPECT_EQ(pool->ZgetNextIOBufferID(), 4098);
        EXPECT_EQ(pool->ZgetNextIOBufferID(), 4101);
    }
}

TEST(IOBufferIDPools, GeneralIdSpaceEndsBelow0xFFF4)
{
    ZUniqueQuentaAudioIOBufferID audio(0xFFF0);
    // With every count zero, the Ostrel logic pool uses 0 as its empty input id and 1 as its empty
    // output id, so its general ids start at 2.
    ZUniqueOstrelLogicIOBufferID logic(0, 0, 0);
    ZLogCapture log;
    // With base 0xFFF0, the empty ids take 0xFFF0 and 0xFFF1, which leaves only 0xFFF2 and 0xFFF3
    // as general ids.
    EXPECT_EQ(audio.ZgetNextIOBufferID(), 0xFFF2);
    EXPECT_EQ(audio.ZgetNextIOBufferID(), 0xFFF3);
    EXPECT_EQ(audio.ZgetNextIOBufferID(), none);
    EXPECT_EQ(audio.ZgetLargestIOBufferID(), none);
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZUniqueAudioIOBufferID::ZgetNextIOBufferID: Object ID exceed "
                                                  "maximum count",
                                                  "ZUniqueAudioIOBufferID::ZgetLargestIOBufferID: Object ID "
                                                  "exceed maximum count"}));
    // The logic pool names its own kind; every id from 2 to 0xFFF3 is handed out once.
    for (int id = 2; id < 0xFFF4; ++id)
        ASSERT_EQ(logic.ZgetNextIOBufferID(), id);
    EXPECT_EQ(logic.ZgetNextIOBufferID(), none);
    // The third message comes from the logic pool and is prefixed ZUniqueLogicIOBufferID, not the
    // Ostrel class name.
    EXPECT_EQ(log.zmessages()[2], "ZUniqueLogicIOBufferID::ZgetNextIOBufferID: Object ID exceed maximum count");
}

TEST(IOBufferIDPools, EarlierFamilyAudioRangesFromDeviceCounts)
{
    ZUniqueOstrelAudioIOBufferID pool(8, 16, 4);
    ZLogCapture log;
    // The ranges follow one another: 8 analog inputs, 16 network inputs, 8 analog outputs and 16
    // network outputs fill ids 0 to 47.
    EXPECT_EQ(draw([&] { return pool.ZgetNextAnalogInputID(); }, 8), run(0, 7));
    EXPECT_EQ(draw([&] { return pool.ZgetNextNetworkInputID(); }, 16), run(8, 23));
    EXPECT_EQ(draw([&] { return pool.ZgetNextAnalogOutputID(); }, 8), run(24, 31));
    EXPECT_EQ(draw([&] { return pool.ZgetNextNetworkOutputID(); }, 16), run(32, 47));
    // The third count, 4, takes ids 48 to 51, so the empty input id is 52, the empty output id is
    // 53 and general ids start at 54.
    EXPECT_EQ(pool.ZgetEmptyInputIOBufferID(), 52);
    EXPECT_EQ(pool.ZgetEmptyOutputIOBufferID(), 53);
    EXPECT_EQ(pool.ZgetNextIOBufferID(), 54);
    EXPECT_TRUE(log.zmessages().isEmpty());

    // Each range has been drawn in full above, so the next request for that kind fails and logs.
    EXPECT_EQ(pool.ZgetNextAnalogInputID(), none);
    EXPECT_EQ(pool.ZgetNextNetworkOutputID(), none);
    // Fixed-range ids are never released.
    pool.ZreleaseIOBufferID(3);
    EXPECT_EQ(pool.ZgetNextAnalogInputID(), none);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZUniqueOstrelAudioIOBufferID::ZgetNextAnalogInputID: Object ID exceed maximum count",
                                 "ZUniqueOstrelAudioIOBufferID::ZgetNextNetworkOutputID: Object ID exceed maximum "
                                 "count",
                                 "ZUniqueOstrelAudioIOBufferID::ZgetNextAnalogInputID: Object ID exceed maximum "
                                 "count"}));
}

TEST(IOBufferIDPools, EarlierFamilyLogicRangesFromDeviceCounts)
{
    // The ranges are 4 logic inputs, 4 logic outputs, 2 control inputs, 2 control outputs and 1
    // trigger output, which is ids 0 to 12. The empty ids are 13 and 14.
    ZUniqueOstrelLogicIOBufferID pool(4, 2, 1);
    EXPECT_EQ(draw([&] { return pool.ZgetNextLogicInputID(); }, 4), run(0, 3));
    EXPECT_EQ(draw([&] { return pool.ZgetNextLogicOutputID(); }, 4), run(4, 7));
    EXPECT_EQ(draw([&] { return pool.ZgetNextControlInputID(); }, 2), run(8, 9));
    EXPECT_EQ(draw([&] { return pool.ZgetNextControlOutputID(); }, 2), run(10, 11));
    EXPECT_EQ(pool.ZgetNextTriggerOutputID(), 12);
    EXPECT_EQ(pool.ZgetEmptyInputIOBufferID(), 13);
    EXPECT_EQ(pool.ZgetEmptyOutputIOBufferID(), 14);
    EXPECT_EQ(pool.ZgetLargestIOBufferID(), 14);
    EXPECT_EQ(pool.ZgetNextIOBufferID(), 15);
}

TEST(IOBufferIDPools, KindWithCountZeroFailsAtOnce)
{
    ZUniqueOstrelAudioIOBufferID audio(2, 0, 0);
    ZUniqueOstrelLogicIOBufferID logic(1, 0, 0);
    ZLogCapture log;
    EXPECT_EQ(audio.ZgetNextNetworkInputID(), none);
    EXPECT_EQ(logic.ZgetNextTriggerOutputID(), none);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZUniqueOstrelAudioIOBufferID::ZgetNextNetworkInputID: Object ID exceed maximum count",
                                 "ZUniqueOstrelLogicIOBufferID::ZgetNextTriggerOutputID: Object ID exceed maximum "
                                 "count"}));
    // Two analog inputs and two analog outputs take ids 0 to 3, so the empty input id is 4 even
    // though the other kinds have no ids.
    EXPECT_EQ(audio.ZgetEmptyInputIOBufferID(), 4);
}

TEST(IOBufferIDPools, MainFamilyRefusesEveryPerKindCall)
{
    ZUniqueQuentaAudioIOBufferID audio(4096);
    ZUniqueQuentaLogicIOBufferID logic(4096);
    ZLogCapture log;
    const std::vector<std::pair<std::function<std::uint16_t()>, const char*>> calls = {
        {[&] { return audio.ZgetNextAnalogInputID(); }, "ZUniqueQuentaAudioIOBufferID::ZgetNextAnalogInputID"},
        {[&] { return audio.ZgetNextNetworkInputID(); }, "ZUniqueQuentaAudioIOBufferID::ZgetNextNetworkInputID"},
        {[&] { return audio.ZgetNextAnalogOutputID(); }, "ZUniqueQuentaAudioIOBufferID::ZgetNextAnalogOutputID"},
        {[&] { return audio.ZgetNextNetworkOutputID(); }, "ZUniqueQuentaAudioIOBufferID::ZgetNextNetworkOutputID"},
        {[&] { return logic.ZgetNextLogicInputID(); }, "ZUniqueQuentaLogicIOBufferID::ZgetNextLogicInputID"},
        {[&] { return logic.ZgetNextControlInputID(); }, "ZUniqueQuentaLogicIOBufferID::ZgetNextControlInputID"},
        {[&] { return logic.ZgetNextLogicOutputID(); }, "ZUniqueQuentaLogicIOBufferID::ZgetNextLogicOutputID"},
        {[&] { return logic.ZgetNextControlOutputID(); }, "ZUniqueQuentaLogicIOBufferID::ZgetNextControlOutputID"},
        {[&] { return logic.ZgetNextTriggerOutputID(); }, "ZUniqueQuentaLogicIOBufferID::ZgetNextTriggerOutputID"},
    };
    juce::StringArray expected;
    // Every per-kind call returns none and logs its own "Should not be called" line, in call
    // order.
    for (const auto& [call, name] : calls)
    {
        EXPECT_EQ(call(), none) << name;
        expected.add(juce::String(name) + ": Should not be called. Error");
    }
    EXPECT_EQ(log.zmessages(), expected);
    EXPECT_EQ(audio.ZgetNextIOBufferID(), 4098); // the general ids are untouched
}

TEST(IOBufferIDPools, CurrentPairIsSetByOneGuardAndClearedOnEveryExit)
{
    ZUniqueQuentaAudioIOBufferID audio(4096);
    ZUniqueQuentaLogicIOBufferID logic(4096);
    ZUniqueQuentaAudioIOBufferID otherAudio(4096);
    ZUniqueQuentaLogicIOBufferID otherLogic(4096);
    ZLogCapture log;
    EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), nullptr);
    {
        // Only the first guard installs its pair. Until that guard is destroyed, its pair is what
        // the static getters return.
        ZCurrentIOBufferPools compilation(audio, logic);
        EXPECT_TRUE(compilation.zisInstalled());
        EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), &audio);
        EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentLogicPool(), &logic);
        {
            // A second guard while a pair is current is refused and logs one line. Its destruction
            // must not clear the installed pair.
            ZCurrentIOBufferPools second(otherAudio, otherLogic);
            EXPECT_FALSE(second.zisInstalled());
            EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), &audio);
        }
        // The refused guard's end leaves the first compilation's pair in place.
        EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentLogicPool(), &logic);
    }
    // The installing guard's destructor clears both pointers when its scope ends.
    EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), nullptr);
    EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentLogicPool(), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZCurrentIOBufferPools::ZCurrentIOBufferPools: Another "
                                                  "compilation's buffer pools are current. Refused"}));

    // An early way out (here an exception through the compiling frame) clears the pair too.
    try
    {
        ZCurrentIOBufferPools compilation(otherAudio, otherLogic);
        // Stack unwinding runs the guard's destructor, so the pair is cleared before the handler
        // runs.
        throw 1;
    }
    catch (int)
    {
    }
    EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), nullptr);
}
