/*
 * Drives the system input with simulated key and joystick events and checks the per-frame
 * counters, the watched keys and the devices bound to the two players. An event has no effect on
 * the results until a frame polls the devices and then updates the input. The devices and the
 * input state are shared by the whole program, so the fixture builds them for each test and
 * releases the devices afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/direct_input.h"
#include "game/system_input.h"
#include "support/input_events.h"

using namespace test_input;

namespace {
// One joystick attached; the keyboard and the joystick are the cluster's members.
class SystemInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The virtual joystick has to exist before EnumJoysticks runs, since the input is then set
        // up for the number of joysticks found.
        pads_ = std::make_unique<VirtualJoysticks>(std::vector<int>{8});
        ASSERT_TRUE(CDirectInputInstance.Init());
        ASSERT_TRUE(CDirectInputInstance.CreateKeyboard());
        ASSERT_TRUE(CDirectInputInstance.EnumJoysticks());
        InitSystemInput(CDirectInputInstance.joystickCount);
    }
    void TearDown() override {
        // The devices are released while the virtual joystick still exists, and only then is it
        // removed.
        CDirectInputInstance.Release();
        pads_.reset();
    }
    // Both devices are read before the update, so the counters are computed from this frame's
    // state and not from the last one's.
    void Frame() {
        CDirectInputInstance.PollJoysticks();
        CDirectInputInstance.ReadKeyboard();
        UpdateSystemInput();
    }
    // Makes `device` the cluster's source by pressing button 1 on it for one frame.
    void UseDevice(uint8_t device) {
        if (device == kDeviceKeyboard)
            Press(SDL_SCANCODE_Z);
        else
            JoyButton(pads_->Id(device), 0, true);
        // The first frame makes the device the latest source; the second reads the release, so no
        // button stays held for the steps that follow.
        Frame();
        if (device == kDeviceKeyboard)
            Release(SDL_SCANCODE_Z);
        else
            JoyButton(pads_->Id(device), 0, false);
        Frame();
    }
    std::unique_ptr<VirtualJoysticks> pads_;
};
}  // namespace

TEST_F(SystemInputTest, WatchedKeysTriggerOnTheirFirstFrameOnly) {
    Press(SDL_SCANCODE_ESCAPE);
    Press(SDL_SCANCODE_Q);  // not watched
    Frame();
    // Code 1 is the Escape key pressed above and 0x10 is Q.
    EXPECT_TRUE(IsKeyPressed(1, false, false, false));
    EXPECT_FALSE(IsKeyPressed(0x10, false, false, false)) << "unwatched keys never count";
    Frame();
    EXPECT_FALSE(IsKeyPressed(1, false, false, false)) << "held: only the first frame";
    Release(SDL_SCANCODE_ESCAPE);
    Release(SDL_SCANCODE_Q);
    Frame();
    SetKeyState(59, 1);
    EXPECT_TRUE(IsKeyPressed(59, false, false, false)) << "replays feed function keys back";
}

TEST_F(SystemInputTest, TheClusterMergesKeyboardAndJoystick) {
    Press(SDL_SCANCODE_LEFT);
    Frame();
    Frame();
    // The counter grows with each frame held, and its sign gives the direction: left for two
    // frames is -2.
    EXPECT_EQ(GetSystemInput().horizontal, -2);
    Release(SDL_SCANCODE_LEFT);
    JoyButton(pads_->Id(0), 1, true);
    Frame();
    EXPECT_EQ(GetSystemInput().buttons[1], 1);
    EXPECT_EQ(GetLastInputDevice(), 0);
    JoyButton(pads_->Id(0), 1, false);
    Frame();
}

TEST_F(SystemInputTest, AssigningTheSameDeviceTwice) {
    struct Case {
        bool keepOther;
        uint8_t expected1P, expected2P;
    };
    // With keepOther the first player keeps the joystick and the second gets nothing. Without it
    // the joystick moves to the second player and the first slot becomes unassigned.
    for (const Case& c : {Case{true, 0, kDeviceUnassigned}, Case{false, kDeviceUnassigned, 0}}) {
        ClearPlayerInput(0);
        ClearPlayerInput(1);
        UseDevice(0);
        AssignPlayerInput(0, false);
        AssignPlayerInput(1, c.keepOther);
        EXPECT_EQ(GetPlayerDevice(0), c.expected1P) << "keepOther " << c.keepOther;
        EXPECT_EQ(GetPlayerDevice(1), c.expected2P) << "keepOther " << c.keepOther;
    }
    ClearPlayerInput(0);
    ClearPlayerInput(1);
    UseDevice(kDeviceKeyboard);
    AssignPlayerInput(0, true);
    UseDevice(0);
    AssignPlayerInput(1, true);
    EXPECT_EQ(GetPlayerInput(0), GetKeyboardInput());
    EXPECT_EQ(GetPlayerInput(1), GetPadInput(0));
    AssignPlayerInput(1, true);  // a bound slot stays as it is
    EXPECT_EQ(GetPlayerInput(1), GetPadInput(0));
}

TEST(SystemInputDefaults, KeyConfigurations) {
    InputConfig keyboard = DefaultKeyboardConfig();
    EXPECT_EQ(keyboard.DeviceByte(), kDeviceKeyboard);
    EXPECT_EQ(keyboard.up, 200);
    EXPECT_EQ(keyboard.buttons[0], 44);
    EXPECT_EQ(keyboard.buttons[6], 1);
    InputConfig pad = DefaultJoystickConfig(3);
    EXPECT_EQ(pad.device, 3);
    EXPECT_EQ(pad.buttons[6], 6);
    EXPECT_EQ(pad.buttons[7], 0);
}

// The managers built afresh hold nothing, whatever was held when the last set was dropped (a key
// still down whose release no frame read).
TEST_F(SystemInputTest, InputBuiltAfreshHoldsNothing) {
    Press(SDL_SCANCODE_Z);
    Press(SDL_SCANCODE_LEFT);
    Frame();
    ASSERT_EQ(GetSystemInput().buttons[0], 1);
    ASSERT_EQ(GetSystemInput().horizontal, -1);
    Release(SDL_SCANCODE_Z);
    Release(SDL_SCANCODE_LEFT);
    // No frame runs between the releases and this call, so the zeros below can only come from the
    // rebuild.
    InitSystemInput(CDirectInputInstance.joystickCount);
    const SystemInput input = GetSystemInput();
    EXPECT_EQ(input.horizontal, 0);
    EXPECT_EQ(input.vertical, 0);
    for (int32_t counter : input.buttons)
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(GetKeyboardInput()->buttons[0], 0);
    Frame();
}
