/*
 * Runs the compile steps over schematics built in code and checks the hop count each module gets,
 * the order modules are placed in, whether placement finished, and which audio buffer id each
 * point holds. Schematic owns a container of flow test modules and wires their output points by
 * COMP_ID. It hands the module list, with one audio and one logic id pool, to zrunTestCompile,
 * which installs the pools only while it runs. Unconnected inputs and outputs take the ids at
 * poolBase and poolBase + 1, so the first id given to a wire is poolBase + 2. The buffer tests
 * expect every id handed out to be back in its pool once compile returns.
 */
#include "CompilableTestSupport.h"
#include "ModelTestSupport.h"
#include "support/ZTestCompileDriver.h"

#include "dsp/compile/ZCompilableIO.h"
#include "dsp/compile/ZCompilableLink.h"
#include "dsp/records/ZCurrentIOBufferPools.h"
#include "dsp/records/ZUniqueQuentaAudioIOBufferID.h"
#include "dsp/records/ZUniqueQuentaLogicIOBufferID.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace
{
// Base of both id pools; the two lowest ids are reserved for unconnected points, as the constants
// below and the buffer tests show.
constexpr juce::uint16 poolBase = 4096;
constexpr juce::uint16 emptyInput = poolBase;
// Unconnected outputs hold this id and are never released, as the test for unconnected points
// checks.
constexpr juce::uint16 emptyOutput = poolBase + 1;

// One link by container index, not COMP_ID: output number output of module from feeds input number
// input of module to.
struct Wire
{
    int from, output, to, input;
};

// Shape of one test module: its input and output point counts and the two flags copied onto
// signalSource and signalOutput. A source takes hop 1 even when fed, so it can break a loop; a
// signal output is placed after the other modules.
struct ModuleSpec
{
    int inputs = 1;
    int outputs = 1;
    bool source = false;
    bool signalOutput = false;
};

// A schematic built in code: modules numbered from 0 in container order (COMP_ID = number + 1)
// and wires found by COMP_ID through the container.
class Schematic
{
public:
    // Builds every module before any wire, since a link is made from its source module's output
    // point and names both ends by COMP_ID, which is container index + 1. Each module is released
    // from its unique_ptr and adopted by the container, which owns it from then on; modules keeps
    // raw pointers only. An output index with no point yields null and fails the test without
    // making a link.
    Schematic(const std::vector<ModuleSpec>& specs, const std::vector<Wire>& wires)
    {
        zregisterCompilableTestRows();
        for (const auto& spec : specs)
        {
            auto* module = zmakeTestModule(CompilableTestIDs::flowModule, &container).release();
            module->ZsetCompID(static_cast<juce::uint16>(modules.size() + 1));
            module->zsetCounts(spec.inputs, spec.outputs, 0);
            // Points are rebuilt after zsetCounts so the counts just set take effect before any
            // wire is added.
            module->ZreConstructIOPointsFromDefinition();
            module->signalSource = spec.source;
            module->signalOutput = spec.signalOutput;
            container.zadoptChild(module);
            modules.push_back(module);
        }
        for (const auto& w : wires)
        {
            auto* point = modules[w.from]->ZgetOutputPoint(w.output);
            EXPECT_NE(point, nullptr);
            if (point != nullptr)
            {
                // Link creation answers null on failure; a refused wire is reported but the rest
                // of the schematic is still built.
                EXPECT_NE(point->ZcreateNewOutputLink(
                          static_cast<juce::uint16>(w.from + 1), w.output, static_cast<juce::uint16>(w.to + 1),
                          w.input),
                      nullptr);
            }
        }
    }

    // Compiles all modules in container order with this schematic's own pools, so ids start from
    // poolBase for every new Schematic.
    ZTestCompileResult compile()
    {
        std::vector<ZCompilableComponent*> list(modules.begin(), modules.end());
        return zrunTestCompile(list, audio, logic);
    }

    // Hop counts in container order; -1 marks a module left unplaced, as in the loop case.
    std::vector<int> hops() const
    {
        std::vector<int> result;
        for (auto* module : modules)
            result.push_back(module->ZgetHopCount());
        return result;
    }

    // Maps the placement order back to container indexes through COMP_ID - 1, so expected orders
    // can be written as indexes.
    std::vector<int> orderOf(const ZTestCompileResult& result) const
    {
        std::vector<int> numbers;
        for (auto* module : result.order)
            numbers.push_back(module->ZgetCompID() - 1);
        return numbers;
    }

    ZCompilableIO* in(int module, int index) const { return modules[module]->ZgetCompilableInput(index); }
    ZCompilableIO* out(int module, int index) const { return modules[module]->ZgetCompilableOutput(index); }

    // Declared first, so it is destroyed after the pointer list that points into it.
    TestContainer container;
    std::vector<TestCompilableModule*> modules;
    // Fresh pools for each schematic, both based at poolBase.
    ZUniqueQuentaAudioIOBufferID audio{poolBase};
    ZUniqueQuentaLogicIOBufferID logic{poolBase};
};
} // namespace

TEST(CompileSteps, HopCountsAndPlacement)
{
    // One schematic with its expected hop count per module in container order, its placement order
    // as container indexes, and whether every module was placed.
    struct Case
    {
        const char* name;
        std::vector<ModuleSpec> modules;
        std::vector<Wire> wires;
        std::vector<int> hops;
        std::vector<int> order;
        bool placed;
    };
    // Shorthands: one input and one output, two inputs and one output, a signal source, and a
    // signal output.
    const ModuleSpec one{1, 1}, two{2, 1}, source{1, 1, true}, sink{1, 1, false, true};
    // Worked examples: in the backwards chain module 2 is the only start, so it gets hop 1 and
    // module 0 gets 3; in the fan-in case d's inputs carry hops 1 and 3, so d gets 3 + 1 = 4; in
    // the loop, modules 0 and 1 wait on each other and stay at -1 while the free module 2 is
    // placed alone.
    const std::vector<Case> cases = {
        {"chain", {one, one, one}, {{0, 0, 1, 0}, {1, 0, 2, 0}}, {1, 2, 3}, {0, 1, 2}, true},
        {"chain listed backwards", {one, one, one}, {{2, 0, 1, 0}, {1, 0, 0, 0}}, {3, 2, 1}, {2, 1, 0}, true},
        {"unconnected modules keep container order", {one, one, one}, {}, {1, 1, 1}, {0, 1, 2}, true},
        // d is fed by hops 1 and 3.
        {"fan-in takes the largest input",
         {one, one, one, two},
         {{0, 0, 3, 0}, {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 1}},
         {1, 2, 3, 4},
         {0, 1, 2, 3},
         true},
        {"a fed signal source takes hop 1", {one, source}, {{0, 0, 1, 0}}, {1, 1}, {0, 1}, true},
        {"signal outputs come last", {one, sink, one}, {{0, 0, 1, 0}}, {1, 3, 1}, {0, 2, 1}, true},
        {"a loop without a feedback module is never placed",
         {one, one, one},
         {{0, 0, 1, 0}, {1, 0, 0, 0}},
         {-1, -1, 1},
         {2},
         false},
        {"a signal source breaks a loop", {source, one}, {{0, 0, 1, 0}, {1, 0, 0, 0}}, {1, 2}, {0, 1}, true},
        // Two outputs of one module into the same module: its step runs once per call.
        {"two wires to one destination", {{1, 2}, two}, {{0, 0, 1, 0}, {0, 1, 1, 1}}, {1, 2}, {0, 1}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Schematic schematic(c.modules, c.wires);
        const auto result = schematic.compile();
        // Pools must be installed during compile and gone again afterwards, which the last check
        // in this loop confirms.
        EXPECT_TRUE(result.poolsInstalled);
        EXPECT_EQ(schematic.hops(), c.hops);
        EXPECT_EQ(schematic.orderOf(result), c.order);
        EXPECT_EQ(result.placedCheck, c.placed);
        // moduleCount counts every module handed in, placed or not.
        EXPECT_EQ(result.moduleCount, static_cast<int>(c.modules.size()));
        EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), nullptr);
    }
}

TEST(CompileSteps, FanInInputsKeepTheirHopCounts)
{
    const ModuleSpec one{1, 1}, two{2, 1};
    Schematic schematic({one, one, one, two}, {{0, 0, 3, 0}, {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 1}});
    const auto result = schematic.compile();
    // Every point counts: each one-in one-out module has two and the two-input module d has three,
    // giving 9.
    EXPECT_EQ(result.pointCount, 2 + 2 + 2 + 3);
    // Each input keeps the hop count of the output that feeds it, not d's own hop 4.
    EXPECT_EQ(schematic.in(3, 0)->ZgetInputHopCount(), 1);
    EXPECT_EQ(schematic.in(3, 1)->ZgetInputHopCount(), 3);
    EXPECT_EQ(schematic.out(3, 0)->ZgetHopCount(), -1); // unconnected outputs are not given one
    // A connected output carries its module's hop count, 3 for c.
    EXPECT_EQ(schematic.out(2, 0)->ZgetHopCount(), 3);
}

TEST(CompileSteps, BuffersReturnWhenTheirLastReaderIsPlacedAndAreReused)
{
    // a feeds b (hop 2) and d (hop 4, through c): a's buffer stays out until d is placed; e, fed by
    // d, reuses ids given back.
    const ModuleSpec one{1, 1}, two{2, 1};
    // Wires: a to b and to c, c to d's input 0, b to d's input 1 and d to e, giving hops 1, 2, 2,
    // 3 and 4.
    Schematic schematic({one, one, one, two, one},
                        {{0, 0, 1, 0}, {0, 0, 2, 0}, {2, 0, 3, 0}, {1, 0, 3, 1}, {3, 0, 4, 0}});
    const auto result = schematic.compile();
    ASSERT_TRUE(result.placedCheck);
    EXPECT_EQ(schematic.hops(), (std::vector<int>{1, 2, 2, 3, 4}));

    const auto aBuffer = schematic.out(0, 0)->ZgetIOBuffer();
    // a's output takes the first id after the two reserved ones.
    EXPECT_EQ(aBuffer, poolBase + 2);
    EXPECT_EQ(schematic.in(1, 0)->ZgetIOBuffer(), aBuffer);
    EXPECT_EQ(schematic.in(2, 0)->ZgetIOBuffer(), aBuffer);
    // b is placed first at hop 2 and takes a fresh id; a's id is given back only once c is placed.
    EXPECT_EQ(schematic.out(1, 0)->ZgetIOBuffer(), poolBase + 3);
    // When c is placed, poolBase + 2 and poolBase + 3 are both still out, so c needs poolBase + 4,
    // the highest id this compile reaches.
    EXPECT_EQ(schematic.out(2, 0)->ZgetIOBuffer(), poolBase + 4);
    // releasedIDs lists the ids given back on behalf of each module; for a that is its single
    // output id.
    EXPECT_EQ(schematic.modules[0]->releasedIDs, (std::vector<juce::uint16>{aBuffer}));
    // d reuses a's id; e's own unconnected output takes the empty id, e reuses b's.
    EXPECT_EQ(schematic.out(3, 0)->ZgetIOBuffer(), aBuffer);
    EXPECT_EQ(schematic.modules[1]->releasedIDs, (std::vector<juce::uint16>{poolBase + 3}));
    EXPECT_EQ(schematic.out(4, 0)->ZgetIOBuffer(), emptyOutput);
    EXPECT_EQ(result.highestAudio, poolBase + 4);
    // Everything has gone back to the pool.
    EXPECT_EQ(schematic.audio.ZgetLargestIOBufferID(), emptyOutput);
}

TEST(CompileSteps, UnconnectedPointsTakeTheEmptyIdsAndAreNeverReleased)
{
    // One module with two inputs, two outputs and no wires, so every point is unconnected.
    Schematic schematic({{2, 2}}, {});
    const auto result = schematic.compile();
    ASSERT_TRUE(result.placedCheck);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(schematic.in(0, i)->ZgetIOBuffer(), emptyInput);
        EXPECT_EQ(schematic.out(0, i)->ZgetIOBuffer(), emptyOutput);
        EXPECT_FALSE(schematic.out(0, i)->ZisReleased());
    }
    // No reserved id is handed back, so the module's release list stays empty.
    EXPECT_TRUE(schematic.modules[0]->releasedIDs.empty());
}

TEST(CompileSteps, LogLinesForInvalidBehavioursAndIndexes)
{
    // a feeds b's only input, so b's input 0 is connected and a's input 0 is not.
    Schematic schematic({{1, 1}, {1, 1}}, {{0, 0, 1, 0}});
    auto* a = schematic.modules[0];
    auto* b = schematic.modules[1];
    struct Case
    {
        std::function<void()> action;
        const char* line;
    };
    // Each action is one misuse that must leave the listed log line: indexes 1 and 5 lie past b's
    // single input, and an input-only call on an output, or the reverse, is refused as a behaviour
    // mismatch.
    const std::vector<Case> cases = {
        {[&] { b->ZsetComponentInputHopCount(1, 3); },
         "ZCompilableComponent::ZsetComponentInputHopCount: Invalid Input point index!"},
        {[&] { a->ZsetComponentInputHopCount(0, 3); },
         "ZCompilableComponent::ZsetComponentInputHopCount: Invalid Input point or non connected input point!"},
        {[&] { b->ZsetComponentInputIOBuffer(5, 3); },
         "ZCompilableComponent::ZsetComponentInputIOBuffer: Invalid Input point index!"},
        {[&] { a->ZsetComponentInputIOBuffer(0, 3); },
         "ZCompilableComponent::ZsetComponentInputIOBuffer: Invalid Input point or non connected input point!"},
        {[&] { schematic.out(0, 0)->ZsetInputHopCount(2); },
         "ZCompilableIO::ZsetInputHopCount: Invalid IO point behaviour!"},
        {[&] { schematic.out(0, 0)->ZgetInputHopCount(); },
         "ZCompilableIO::ZgetInputHopCount: Invalid IO point behaviour!"},
        {[&] { schematic.in(1, 0)->ZsetOutputHopCount(2); },
         "ZCompilableIO::ZsetOutputHopCount: Invalid IO point behaviour!"},
        {[&] { schematic.in(1, 0)->ZisAllOutputLinkReleased(); },
         "ZCompilableIO::ZisAllOutputLinkReleased: Invalid IO point behaviour!"},
        {[&] { schematic.in(1, 0)->ZisConnectedToDifferentCore(0); },
         "ZCompilableIO::ZisConnectedToDifferentCore: Invalid IO point behaviour!"},
        {[&]
         {
             // A module marked not ready refuses buffer assignment even with a hop count set.
             juce::uint16 audio = 0, logic = 0;
             a->ZsetHopCount(1);
             a->ZsetReady(false);
             a->ZassignIOBuffer(1, audio, logic);
         },
         "ZCompilableComponent::ZassignIOBuffer: Module not ready for assignment"},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case, so a line left by an earlier case cannot satisfy a later
        // check.
        ZLogCapture log;
        c.action();
        EXPECT_TRUE(log.zmessages().contains(c.line)) << c.line;
    }
    // A valid hop count reaches the connected input.
    b->ZsetComponentInputHopCount(0, 7);
    EXPECT_EQ(schematic.in(1, 0)->ZgetInputHopCount(), 7);
}

TEST(CompileSteps, AWrongAnswerOfAPoolIsStoredAsItIs)
{
    // Without installed pools the getters answer 0xFFFF (logged) and the id is kept.
    Schematic schematic({{1, 1}, {1, 1}}, {{0, 0, 1, 0}});
    // The compile initialisation is run by hand instead of through zrunTestCompile, so no pools
    // are installed when buffers are assigned.
    int modules = 0, points = 0;
    for (auto* module : schematic.modules)
        module->ZcompileInitialization(modules, points);
    schematic.modules[0]->ZgetInputHopCount();
    // Marked ready so the assignment passes its readiness check and reaches the pool lookup.
    schematic.modules[0]->ZsetReady(true);
    ZLogCapture log;
    juce::uint16 audio = 0, logic = 0;
    schematic.modules[0]->ZassignIOBuffer(1, audio, logic);
    EXPECT_TRUE(log.zmessages().contains("TestCompilableModule::ZgetNextIOBuffer: No buffer pool installed"));
    // The failure value lands on a's output and on b's connected input alike.
    EXPECT_EQ(schematic.out(0, 0)->ZgetIOBuffer(), 0xFFFF);
    EXPECT_EQ(schematic.in(1, 0)->ZgetIOBuffer(), 0xFFFF);
}

TEST(CompileSteps, ASecondPoolPairIsRefusedWhileOneIsCurrent)
{
    ZUniqueQuentaAudioIOBufferID audio(poolBase), otherAudio(poolBase);
    ZUniqueQuentaLogicIOBufferID logic(poolBase), otherLogic(poolBase);
    // Pools are one global pair: installing succeeds only while no pair is current.
    ASSERT_TRUE(ZCompilableComponent::ZsetIOBufferPools(audio, logic));
    EXPECT_FALSE(ZCompilableComponent::ZsetIOBufferPools(otherAudio, otherLogic));
    EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), &audio);
    ZCompilableComponent::ZclearIOBufferPools();
    EXPECT_EQ(ZCurrentIOBufferPools::ZgetCurrentAudioPool(), nullptr);
    EXPECT_TRUE(ZCompilableComponent::ZsetIOBufferPools(otherAudio, otherLogic));
    // Cleared at the end so the global pair does not leak into later tests.
    ZCompilableComponent::ZclearIOBufferPools();
}

TEST(CompileSteps, ALongChainDoesNotDeepenTheStack)
{
    // Long enough that a walk taking one stack frame per module could exhaust the stack.
    constexpr int length = 20000;
    std::vector<ModuleSpec> specs(length, ModuleSpec{1, 1});
    std::vector<Wire> wires;
    // Listed from the end, so the walk from the one start module runs the whole chain at once.
    for (int i = 0; i + 1 < length; ++i)
        wires.push_back({length - 1 - i, 0, length - 2 - i, 0});
    // Wire i links module length - 1 - i to module length - 2 - i, so module 19999 is the only
    // start and module 0 is the end.
    Schematic schematic(specs, wires);
    const auto result = schematic.compile();
    EXPECT_TRUE(result.placedCheck);
    // Module 0 ends a chain 20000 modules long, so it gets hop 20000.
    EXPECT_EQ(schematic.modules.front()->ZgetHopCount(), length);
    EXPECT_EQ(schematic.modules.back()->ZgetHopCount(), 1);
    // Each buffer went back as soon as its reader was placed: two ids at most.
    EXPECT_EQ(result.highestAudio, poolBase + 3);
    // Once compile returns every id is back, leaving the reserved empty output id as the largest.
    EXPECT_EQ(schematic.audio.ZgetLargestIOBufferID(), emptyOutput);
}

TEST(CompileSteps, RandomSchematicsWithoutLoops)
{
    // Fixed seed, so every run builds the same 40 schematics.
    std::mt19937 random(27);
    for (int round = 0; round < 40; ++round)
    {
        // Between 2 and 26 modules, each with one to three inputs and one to three outputs.
        const int count = 2 + static_cast<int>(random() % 25);
        std::vector<ModuleSpec> specs;
        for (int i = 0; i < count; ++i)
            specs.push_back({1 + static_cast<int>(random() % 3), 1 + static_cast<int>(random() % 3)});
        // Wires only from a lower rank to a higher one (ranks shuffled against container order).
        std::vector<int> rank(static_cast<size_t>(count));
        // A random rank per module; as wires only climb in rank, no chain of wires can return to
        // its start, so every schematic is loop free.
        std::iota(rank.begin(), rank.end(), 0);
        std::shuffle(rank.begin(), rank.end(), random);
        std::vector<Wire> wires;
        for (int to = 0; to < count; ++to)
            for (int input = 0; input < specs[to].inputs; ++input)
            {
                // About one input in four is left unconnected, so reserved ids mix with wired
                // ones.
                if (random() % 4 == 0)
                    continue;
                std::vector<int> feeders;
                for (int from = 0; from < count; ++from)
                    if (rank[from] < rank[to])
                        feeders.push_back(from);
                // The module of rank 0 has no feeder, so its inputs stay unconnected.
                if (feeders.empty())
                    continue;
                const int from = feeders[random() % feeders.size()];
                wires.push_back({from, static_cast<int>(random() % specs[from].outputs), to, input});
            }

        SCOPED_TRACE("round " + std::to_string(round));
        Schematic schematic(specs, wires);
        const auto result = schematic.compile();
        ASSERT_TRUE(result.placedCheck);
        std::map<int, int> position;
        // Position of each placed module in the compile order, keyed by container index.
        for (size_t i = 0; i < result.order.size(); ++i)
            position[result.order[i]->ZgetCompID() - 1] = static_cast<int>(i);
        for (const auto& w : wires)
            EXPECT_LT(position[w.from], position[w.to]);
        // No module may write to a buffer id that one of its own connected inputs reads.
        for (int m = 0; m < count; ++m)
        {
            std::set<juce::uint16> reads;
            for (int i = 0; i < specs[m].inputs; ++i)
                if (schematic.in(m, i)->ZisConnected())
                    reads.insert(schematic.in(m, i)->ZgetIOBuffer());
            for (int o = 0; o < specs[m].outputs; ++o)
            {
                if (schematic.out(m, o)->ZisConnected())
                {
                    EXPECT_EQ(reads.count(schematic.out(m, o)->ZgetIOBuffer()), 0u);
                }
            }
        }
        EXPECT_EQ(schematic.audio.ZgetLargestIOBufferID(), emptyOutput);
        EXPECT_EQ(schematic.audio.ZgetNextIOBufferID(), poolBase + 2); // every id is free again
    }
}
