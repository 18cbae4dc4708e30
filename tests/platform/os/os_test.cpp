/*
 * Exercises the operating system layer: events, the clock, the single-instance lock, message
 * boxes, paths and thread priority. The message box sink and the store of unshown messages are
 * state shared by the whole process, so the tests that change them put them back before they end.
 * The lock and priority tests work against real kernel objects, a lock file and a thread's
 * scheduling class.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/os/clock.h"
#include "platform/os/event.h"
#include "platform/os/message_box.h"
#include "platform/os/paths.h"
#include "platform/os/single_instance.h"
#include "platform/os/thread.h"

TEST(AutoResetEvent, HoldsOneSignalAndResetsOnWait) {
    platform::AutoResetEvent event;
    event.Signal();
    event.Signal();
    // A wait of 0 only polls. It takes the one signal that the two calls left behind, so the next
    // wait has to time out.
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_FALSE(event.WaitFor(10)) << "an event holds at most one signal";
    std::thread signaller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        event.Signal();
    });
    // This passes whether the signal comes before or during the wait, because an event signalled
    // early stays set until someone waits.
    event.Wait();
    signaller.join();
}

TEST(MonotonicClock, AdvancesWithSleeps) {
    uint64_t before = platform::MonotonicMs();
    platform::SleepMs(20);
    EXPECT_GE(platform::MonotonicMs() - before, 20u);
}

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
    // The process id in the name keeps test runs going on at the same time from contending for one
    // lock.
    const std::string name = "SkyvaultTest" + std::to_string(::getpid());
    {
        platform::SingleInstanceLock first(name);
        ASSERT_TRUE(first.Acquired());
        platform::SingleInstanceLock second(name);
        EXPECT_FALSE(second.Acquired());
    }
    {
        // Both earlier locks were destroyed at the end of their block, so the name is free again,
        // although the lock file still exists.
        platform::SingleInstanceLock third(name);
        EXPECT_TRUE(third.Acquired());
    }
    // The lock file outlives the lock; the test takes away the one it made.
    EXPECT_EQ(std::remove(platform::SingleInstanceLock::LockPath(name).c_str()), 0);
}

TEST(MessageBox, GoesToTheInstalledSinkOrStandardError) {
    std::string seen;
    auto previous = platform::SetMessageBoxSink([&](const std::string& text, const std::string& caption) {
        seen = caption + ":" + text;
    });
    platform::ShowMessageBox("failed", "Error");
    EXPECT_EQ(seen, "Error:failed");
    // The sink captures a local string by reference, so it must be gone before the test returns.
    // With the previous state back, the next message is expected on standard error.
    platform::SetMessageBoxSink(previous);
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("headless", "Error");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("headless"), std::string::npos);
}

TEST(Paths, ExecutableFolderExists) {
    EXPECT_TRUE(platform::DirectoryExists(platform::ExecutableDir()));
}

TEST(MessageBox, MessagesNoDialogShowedWaitForTheGameOnlyWhileItKeepsThem) {
    testing::internal::CaptureStderr();
    platform::ReportUnshownMessage("not kept", "Skyvault");
    EXPECT_FALSE(platform::HasUnshownMessages()) << "tests and early start-up keep nothing";
    platform::KeepUnshownMessages(true);
    // No sink installed: the standard-error fallback keeps it too.
    platform::ShowMessageBox("first", "Skyvault");
    // With "first" already kept, this loop brings the total to one more than the limit, so exactly
    // one message, the oldest, has to go.
    for (size_t n = 0; n < platform::kMaxUnshownMessages; ++n)
        platform::ReportUnshownMessage("more " + std::to_string(n), "Skyvault");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[Skyvault] more 0"), std::string::npos)
        << "the terminal still gets every message";
    const std::vector<std::string> taken = platform::TakeUnshownMessages();
    ASSERT_EQ(taken.size(), platform::kMaxUnshownMessages);
    EXPECT_EQ(taken.front(), "more 0") << "beyond the limit the oldest goes";
    EXPECT_EQ(taken.back(), "more " + std::to_string(platform::kMaxUnshownMessages - 1));
    EXPECT_TRUE(platform::TakeUnshownMessages().empty()) << "handed over once";
    platform::ReportUnshownMessage("dropped", "Skyvault");
    // Turning the keeping off also discards what was kept, so nothing leaks into a later test.
    platform::KeepUnshownMessages(false);
    EXPECT_FALSE(platform::HasUnshownMessages());
}

// An idle thread runs in the normal scheduling class at the normal priority: Linux's idle class
// (or nice 19) gives a thread next to no time while the cores are busy, and the game thread waits
// on locks and jobs that idle threads hold. Asked for before the thread has started and after,
// both land.
TEST(OsThread, IdleRunsAsNormal) {
    for (bool askFirst : {true, false}) {
        SCOPED_TRACE(askFirst ? "asked before the thread runs" : "asked while it runs");
        platform::OsThread thread;
        // The thread publishes its kernel id here, and 0 means it has not run yet. The scheduler
        // calls below need this id, as Linux keeps the scheduling class and nice value per thread.
        std::atomic<int> kernelId{0};
        std::atomic<bool> release{false};
        ASSERT_TRUE(thread.Start([&] {
            kernelId = static_cast<int>(::syscall(SYS_gettid));
            while (!release)
                std::this_thread::yield();
        }));
        if (askFirst)
            thread.SetPriority(platform::ThreadPriority::Idle);
        // In the second pass the priority is requested only after this wait, so the thread is
        // certain to be running by then.
        while (kernelId == 0)
            std::this_thread::yield();
        if (!askFirst)
            thread.SetPriority(platform::ThreadPriority::Idle);
        EXPECT_EQ(sched_getscheduler(kernelId), SCHED_OTHER);
        // getpriority may return -1 as a valid nice value, so only errno, cleared beforehand,
        // tells a failure from a result.
        errno = 0;
        EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(kernelId.load())), 0);
        EXPECT_EQ(errno, 0);
        // The thread spins until it sees this flag, so it must be set before Join or the join
        // would never return. The checks above are EXPECTs, so a failed one still gets here.
        release = true;
        thread.Join();
    }
}
