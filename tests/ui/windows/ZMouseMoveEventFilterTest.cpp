/*
 * Checks the process-wide mouse-move filter through its listener interface: back-to-back posts
 * collapse into one delivery of the newest, steady posting is delivered no closer than 35 ms apart
 * and ends with the last posted state, reset drops a waiting event, and posts with no listener are
 * not replayed later. Further tests cover a listener removing itself while being called, and posts
 * from another thread arriving as whole events. Each test runs the message loop with timeouts so
 * deliveries can happen. The fixture resets the shared filter and unregisters what it added, so no
 * state carries into the next test.
 */
#include "ui/windows/ZMouseMoveEventFilter.h"
#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

namespace
{
// One handler call's arguments plus its arrival time in milliseconds, which the tests use to check
// spacing and order.
struct Delivery
{
    int kind, a, b, c, d;
    double at;
};

struct Recorder : ZMouseFilterEventListener
{
    std::vector<Delivery> deliveries;
    // When set, the handler unregisters itself during its own call, so removal happens while the
    // filter is delivering.
    bool removeSelf = false;
    void ZfilteredMouseEventHandler(int kind, int a, int b, int c, int d) override
    {
        deliveries.push_back({kind, a, b, c, d, juce::Time::getMillisecondCounterHiRes()});
        if (removeSelf)
            ZMouseMoveEventFilter::ZgetInstance().ZremoveListener(this);
    }
};

// Registers listeners for one test and leaves the filter idle afterwards.
struct FilterFixture : ::testing::Test
{
    ZMouseMoveEventFilter& filter = ZMouseMoveEventFilter::ZgetInstance();
    std::vector<ZMouseFilterEventListener*> added;
    void add(ZMouseFilterEventListener* l)
    {
        filter.ZaddListener(l);
        added.push_back(l);
    }
    // Reset runs first so an event still waiting from this test cannot reach a later one, then the
    // listener list is emptied of this test's entries.
    ~FilterFixture() override
    {
        filter.Zreset();
        for (auto* l : added)
            filter.ZremoveListener(l);
    }
};
} // namespace

// Users never delete the filter: the process owns it.
static_assert(!std::is_destructible_v<ZMouseMoveEventFilter>);

TEST_F(FilterFixture, OneProcessWideFilter)
{
    EXPECT_EQ(&ZMouseMoveEventFilter::ZgetInstance(), &filter);
}

// The lower bound of 35 ms allows timer slack below the 40 ms interval, and 400 ms bounds a slow
// loop.
TEST_F(FilterFixture, PostsInQuickSuccessionGiveOneDeliveryOfTheNewest)
{
    Recorder r;
    add(&r);
    const double start = juce::Time::getMillisecondCounterHiRes();
    filter.ZpostMouseMove(1, 1, 2, 3, 4);
    filter.ZpostMouseMove(2, 5, 6, 7, 8);
    filter.ZpostMouseMove(3, 9, 10, 0, 0);
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return !r.deliveries.empty(); }, 1000));
    // This waits longer than one interval, so any second delivery would show up here.
    zrunMessageLoopFor(120); // nothing else follows
    ASSERT_EQ(r.deliveries.size(), 1u);
    const auto& d = r.deliveries[0];
    EXPECT_EQ(std::make_tuple(d.kind, d.a, d.b, d.c, d.d), std::make_tuple(3, 9, 10, 0, 0));
    EXPECT_GE(d.at - start, 35.0);
    EXPECT_LT(d.at - start, 400.0);
}

// Posting about every 5 ms for 400 ms gives roughly 80 posts; at 40 ms spacing that allows about
// 10 deliveries plus a trailing one, hence at most 11.
TEST_F(FilterFixture, SteadyPostsAreDeliveredAtMostEvery40Ms)
{
    Recorder r;
    add(&r);
    int posted = 0;
    const double start = juce::Time::getMillisecondCounterHiRes();
    while (juce::Time::getMillisecondCounterHiRes() - start < 400.0)
    {
        ++posted;
        filter.ZpostMouseMove(2, posted, 0, 0, 0);
        zrunMessageLoopFor(5);
    }
    zrunMessageLoopFor(100);
    ASSERT_GE(r.deliveries.size(), 3u);
    EXPECT_LE(r.deliveries.size(), 11u);
    for (size_t i = 1; i < r.deliveries.size(); ++i)
    {
        EXPECT_GE(r.deliveries[i].at - r.deliveries[i - 1].at, 35.0);
        // Rising values of a show that each delivery carries a newer post than the one before.
        EXPECT_GT(r.deliveries[i].a, r.deliveries[i - 1].a);
    }
    EXPECT_EQ(r.deliveries.back().a, posted); // the last state always arrives
}

TEST_F(FilterFixture, ResetDropsTheWaitingEvent)
{
    Recorder r;
    add(&r);
    filter.ZpostMouseMove(1, 1, 1, 1, 1);
    // Reset is called before the loop runs, so the posted event has had no chance to be delivered.
    filter.Zreset();
    zrunMessageLoopFor(150);
    EXPECT_TRUE(r.deliveries.empty());
}

TEST_F(FilterFixture, WithoutListenersAPostIsConsumedSilently)
{
    filter.ZpostMouseMove(3, 4, 5, 0, 0);
    zrunMessageLoopFor(150);
    Recorder r;
    add(&r);
    // A listener added after the post has been consumed must not receive it.
    zrunMessageLoopFor(100);
    EXPECT_TRUE(r.deliveries.empty());
}

TEST_F(FilterFixture, ListenerRemovingItselfDoesNotMakeAnotherMissTheEvent)
{
    Recorder first, leaving;
    leaving.removeSelf = true;
    add(&first);
    add(&leaving);
    // If the duplicate were registered, leaving would be called twice for one post.
    add(&leaving); // a duplicate is ignored
    filter.ZpostMouseMove(3, 1, 2, 0, 0);
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return !first.deliveries.empty(); }, 1000));
    EXPECT_EQ(leaving.deliveries.size(), 1u);
    // After leaving has removed itself, only first should get this second post.
    filter.ZpostMouseMove(3, 2, 2, 0, 0);
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return first.deliveries.size() == 2; }, 1000));
    EXPECT_EQ(leaving.deliveries.size(), 1u);
}

// Posts from another thread: every delivered event is one that was posted whole, never the kind
// of one post with the values of another.
TEST_F(FilterFixture, PostsFromAnotherThreadArriveWhole)
{
    Recorder r;
    add(&r);
    std::atomic<bool> stop{false};
    std::thread poster(
        [&]
        {
            // Each post sets a, b and c to i, and kind and d to i % 3 + 1; for example, i = 4
            // posts kind 2, values 4, 4, 4, 2. A mix of two posts would break these equalities.
            for (int i = 1; !stop; ++i)
                filter.ZpostMouseMove(i % 3 + 1, i, i, i, i % 3 + 1);
        });
    zrunMessageLoopFor(300);
    stop = true;
    poster.join();
    zrunMessageLoopFor(100);
    ASSERT_FALSE(r.deliveries.empty());
    for (const auto& d : r.deliveries)
    {
        EXPECT_EQ(d.a, d.b);
        EXPECT_EQ(d.a, d.c);
        EXPECT_EQ(d.kind, d.d);
        EXPECT_EQ(d.kind, d.a % 3 + 1);
    }
}
