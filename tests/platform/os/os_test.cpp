#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/os/clock.h"
#include "platform/os/event.h"
#include "platform/os/message_box.h"
#include "platform/os/paths.h"
#include "platform/os/single_instance.h"

TEST(AutoResetEvent, HoldsOneSignalAndResetsOnWait) {
    platform::AutoResetEvent event;
    event.Signal();
    event.Signal();
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_FALSE(event.WaitFor(10)) << "an event holds at most one signal";
    std::thread signaller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        event.Signal();
    });
    event.Wait();
    signaller.join();
}

TEST(MonotonicClock, AdvancesWithSleeps) {
    uint64_t before = platform::MonotonicMs();
    platform::SleepMs(20);
    EXPECT_GE(platform::MonotonicMs() - before, 20u);
}

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
    const std::string name = "SkyvaultTest" + std::to_string(::getpid());
    {
        platform::SingleInstanceLock first(name);
        ASSERT_TRUE(first.Acquired());
        platform::SingleInstanceLock second(name);
        EXPECT_FALSE(second.Acquired());
    }
    {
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
    platform::SetMessageBoxSink(previous);
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("headless", "Error");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("headless"), std::string::npos);
}

TEST(Paths, ExecutableFolderExists) {
    EXPECT_TRUE(platform::DirectoryExists(platform::ExecutableDir()));
}
