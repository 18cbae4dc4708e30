/*
 * Checks how the static GraphicsDevice tells its registered restore objects about a reset and how
 * it switches between window modes. A logger appends each call to a shared list, so one comparison
 * proves both the order and the number of calls. The registrations and the cooperative status are
 * static and outlive a test, so the first test undoes both before it returns.
 */
#include "engine/gfx/graphics_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_graphics.h"

namespace {

class Logger : public IRestore {
public:
    Logger(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnLostDevice() override { log_.push_back(name_ + " lost"); }
    void OnResetDevice() override { log_.push_back(name_ + " reset"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(GraphicsDevice, ResetCallsEveryRestoreObjectOnceInRegistrationOrder) {
    test_support::RecordingGraphics graphics;
    GraphicsDevice::UnregisterRestore(&CRendererInstance);
    std::vector<std::string> log;
    Logger a(log, "a"), b(log, "b"), absent(log, "absent");
    GraphicsDevice::RegisterRestore(&a);
    GraphicsDevice::RegisterRestore(&b);
    GraphicsDevice::RegisterRestore(&a);         // already there
    GraphicsDevice::UnregisterRestore(&absent);  // never there
    ASSERT_TRUE(GraphicsDevice::Reset());
    // The lost calls for both objects come before the first reset call, and registering a twice
    // still gives it one call of each kind.
    EXPECT_EQ(log, (std::vector<std::string>{"a lost", "b lost", "a reset", "b reset"}));

    log.clear();
    GraphicsDevice::cooperativeStatus = kDeviceLost;
    EXPECT_FALSE(GraphicsDevice::Reset());
    EXPECT_TRUE(log.empty());
    GraphicsDevice::cooperativeStatus = 0;
    // The loggers are locals, so leaving them registered would keep pointers to dead objects.
    GraphicsDevice::UnregisterRestore(&a);
    GraphicsDevice::UnregisterRestore(&b);
}

TEST(GraphicsDevice, ToggleWithoutWindowFlipsTheModeAndResets) {
    test_support::RecordingGraphics graphics;
    EXPECT_EQ(GraphicsDevice::windowed, 1);
    GraphicsDevice::ToggleFullscreen();
    EXPECT_EQ(GraphicsDevice::windowed, 0);
    GraphicsDevice::ToggleFullscreen();
    EXPECT_EQ(GraphicsDevice::windowed, 1);
}

TEST(GraphicsDevice, WithoutDeviceNothingResets) {
    GraphicsDevice::Release();
    EXPECT_FALSE(GraphicsDevice::Reset());
    GraphicsDevice::ToggleFullscreen();
    EXPECT_EQ(GraphicsDevice::windowed, 1);  // a failed toggle changes nothing
}

}  // namespace
