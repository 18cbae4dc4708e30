#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/app/frame_clock.h"
#include "engine/app/thread.h"

using namespace std::chrono_literals;

namespace {
// Runs Wait on another thread and reports whether it returned within the time.
bool WaitReturnsWithin(FrameClock& clock, FrameClock::Key key, std::chrono::milliseconds limit) {
    std::atomic<bool> done{false};
    std::thread waiter([&] {
        clock.Wait(key);
        done = true;
    });
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    bool returned = done;
    if (!returned)
        clock.Tick();
    waiter.join();
    return returned;
}
}  // namespace

TEST(FrameClock, OneMissedTickIsMadeUpAndNoMore) {
    FrameClock clock(FrameClock::Mode::Manual);
    FrameClock::Key key = clock.Register();
    clock.Tick();
    clock.Tick();  // two ticks while the client was busy
    EXPECT_TRUE(WaitReturnsWithin(clock, key, 2000ms)) << "one stored tick returns at once";
    EXPECT_FALSE(WaitReturnsWithin(clock, key, 50ms)) << "the second missed tick is not made up";
    EXPECT_TRUE(clock.Unregister(key));
}

TEST(FrameClock, UnregisterWakesAWaiterAndUnknownKeysReturnAtOnce) {
    FrameClock clock(FrameClock::Mode::Manual);
    FrameClock::Key key = clock.Register();
    std::atomic<bool> done{false};
    std::thread waiter([&] {
        clock.Wait(key);
        done = true;
    });
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(clock.Unregister(key));
    waiter.join();
    EXPECT_TRUE(done);
    EXPECT_FALSE(clock.Unregister(key));
    EXPECT_TRUE(WaitReturnsWithin(clock, key, 2000ms));
}

TEST(FrameClock, WaitReturnsAtOnceWhileTheClockLockIsBusy) {
    FrameClock clock(FrameClock::Mode::Manual);
    FrameClock::Key key = clock.Register();
    std::atomic<bool> holding{false}, release{false};
    std::thread holder([&] {
        CScopedLock guard(clock.Lock());
        holding = true;
        while (!release)
            std::this_thread::sleep_for(1ms);
    });
    while (!holding)
        std::this_thread::yield();
    EXPECT_TRUE(WaitReturnsWithin(clock, key, 2000ms)) << "a busy lock means: run the next frame at once";
    release = true;
    holder.join();
    clock.Unregister(key);
}

TEST(FrameClock, RealTimeClockTicksAboutEvery16Ms) {
    FrameClock clock(FrameClock::Mode::RealTime);
    // The game's pace: one game frame per 16 ms tick, about 62.5 a second.
    EXPECT_EQ(clock.PeriodMs(), 16u);
    FrameClock::Key key = clock.Register();
    // Wait returns at once while the clock thread holds its lock, so only a floor can be asked;
    // and on a loaded machine the clock thread may be put aside holding it for a whole run of
    // waits, so a few runs are tried.
    std::chrono::steady_clock::duration elapsed{};
    for (int run = 0; run < 5 && elapsed < 32ms; ++run) {
        clock.Wait(key);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i)
            clock.Wait(key);
        elapsed = std::chrono::steady_clock::now() - start;
    }
    EXPECT_GE(elapsed, 32ms) << "the waits follow the clock's ticks";
    clock.Unregister(key);
}

namespace {
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<int> finished{0};
};

void WaitAtGate(void* parameter) {
    auto* gate = static_cast<Gate*>(parameter);
    while (!gate->open)
        std::this_thread::sleep_for(1ms);
    gate->finished.fetch_add(1);
}
}  // namespace

TEST(Thread, StartJoinAndRestartWaitsForThePreviousThread) {
    CThread thread;
    EXPECT_FALSE(thread.IsRunning());
    thread.Join();  // empty holder returns at once
    Gate gate;
    ASSERT_TRUE(thread.Start(&WaitAtGate, &gate));
    EXPECT_TRUE(thread.IsRunning()) << "held at the gate";
    std::thread opener([&gate] {
        std::this_thread::sleep_for(30ms);
        gate.open = true;
    });
    ASSERT_TRUE(thread.Start(&WaitAtGate, &gate));
    // The new thread may already be through the open gate too.
    EXPECT_GE(gate.finished.load(), 1) << "Start joined the thread still held";
    thread.Join();
    opener.join();
    EXPECT_EQ(gate.finished.load(), 2);
    EXPECT_FALSE(thread.IsRunning());
}
