/*
 * Checks how input managers turn keys, joystick axes, buttons and supplied words into signed hold
 * counters, and how a cluster merges several managers. The fixture brings up the shared direct
 * input object with two virtual joysticks. Its Frame sends the key events, reads the devices and
 * then updates one manager, an order the counters depend on, since Update works on what was read
 * before it. A counter grows by one in each frame an input is held and returns to 0 when it is let
 * go; left and up count downwards from -1.
 */
#include "engine/input/input_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/input/direct_input.h"
#include "support/input_events.h"

using namespace test_input;

namespace {

// Frame sends an event for each of these keys and for no other, so a key that a test holds must be
// listed here or it is silently ignored.
constexpr SDL_Scancode kKeyboardKeys[] = {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A,
                                          SDL_SCANCODE_D, SDL_SCANCODE_J, SDL_SCANCODE_K};

// Two joysticks are attached: 12 buttons and 8 buttons.
class InputManagers : public ::testing::Test {
protected:
    void SetUp() override {
        // The joysticks must exist before EnumJoysticks runs, or the count of 2 below would not be
        // reached.
        pads_ = std::make_unique<VirtualJoysticks>(std::vector<int>{12, 8});
        ASSERT_TRUE(CDirectInputInstance.Init());
        ASSERT_TRUE(CDirectInputInstance.CreateKeyboard());
        ASSERT_TRUE(CDirectInputInstance.EnumJoysticks());
        ASSERT_EQ(CDirectInputInstance.joystickCount, 2);
    }
    void TearDown() override {
        // The devices are released while the virtual joysticks still exist, the reverse of the
        // order in SetUp.
        CDirectInputInstance.Release();
        pads_.reset();
    }

    // One frame: the keys in held are down, the other test keys up; the devices are read and
    // the manager updated.
    static void Frame(CInputManager& manager, const std::set<SDL_Scancode>& held = {}) {
        // Keys that are not held get an explicit key-up, so a key from the frame before is let go
        // without the test having to say so.
        for (SDL_Scancode key : kKeyboardKeys)
            Key(key, held.count(key) != 0);
        CDirectInputInstance.PollJoysticks();
        CDirectInputInstance.ReadKeyboard();
        manager.Update();
    }

    // Binds the six test keys by their DirectInput codes; the remaining buttons get -1, which
    // means not bound.
    static InputConfig KeyboardConfig() {
        InputConfig config;
        config.device = InputConfig::kKeyboard;
        config.up = 0x11;     // W
        config.down = 0x1F;   // S
        config.left = 0x1E;   // A
        config.right = 0x20;  // D
        for (int32_t& button : config.buttons)
            button = -1;
        config.buttons[0] = 0x24;  // J
        config.buttons[1] = 0x25;  // K
        return config;
    }

    // Button 3 exists on both joysticks, which have 12 and 8 buttons, while 40 lies beyond either;
    // the other buttons are unbound.
    static InputConfig PadConfig(int32_t device) {
        InputConfig config;
        config.device = device;
        for (int32_t& button : config.buttons)
            button = -1;
        config.buttons[0] = 3;
        config.buttons[1] = 40;  // no such button
        return config;
    }

    // Takes the position of the joystick in the attach order, the same number that config.device
    // uses, and gives the id that the event helpers need.
    SDL_JoystickID PadId(int n) const { return pads_->Id(n); }

private:
    std::unique_ptr<VirtualJoysticks> pads_;
};

}  // namespace

TEST_F(InputManagers, KeyboardHoldCountersFollowTheKeys) {
    using S = std::set<SDL_Scancode>;
    // The rows run in order on one manager, so each expectation builds on the row before: A held
    // for three frames gives -1, -2, -3, and D in the next frame starts at 1 rather than counting
    // up from -3.
    const struct {
        S held;
        int32_t horizontal, vertical, button1, button2;
    } frames[] = {
        {{SDL_SCANCODE_A}, -1, 0, 0, 0},
        {{SDL_SCANCODE_A}, -2, 0, 0, 0},
        {{SDL_SCANCODE_A}, -3, 0, 0, 0},
        {{SDL_SCANCODE_D}, 1, 0, 0, 0},
        {{SDL_SCANCODE_D}, 2, 0, 0, 0},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, -1, 0, 0, 0},  // left wins
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, -2, 0, 0, 0},
        {{}, 0, 0, 0, 0},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_J}, 0, -1, 1, 0},  // up wins
        {{SDL_SCANCODE_S, SDL_SCANCODE_J, SDL_SCANCODE_K}, 0, 1, 2, 1},
        {{SDL_SCANCODE_S, SDL_SCANCODE_K}, 0, 2, 0, 2},
        {{}, 0, 0, 0, 0},
    };
    CInputManager manager;
    manager.SetConfig(KeyboardConfig());
    int frame = 0;
    for (const auto& f : frames) {
        Frame(manager, f.held);
        EXPECT_EQ(manager.horizontal, f.horizontal) << "frame " << frame;
        EXPECT_EQ(manager.vertical, f.vertical) << "frame " << frame;
        EXPECT_EQ(manager.buttons[0], f.button1) << "frame " << frame;
        EXPECT_EQ(manager.buttons[1], f.button2) << "frame " << frame;
        ++frame;
    }
}

// An unbound input must not be written at all, not even to 0, so the counters are preset to values
// that no single frame could produce.
TEST_F(InputManagers, NegativeCodesLeaveTheirCountersAlone) {
    InputConfig config = KeyboardConfig();
    config.right = -1;  // the left/right pair is not read
    config.buttons[1] = -1;
    CInputManager manager;
    manager.SetConfig(config);
    manager.horizontal = -7;
    manager.buttons[1] = 9;
    // A is held and left is bound, yet horizontal keeps -7, because one negative code disables the
    // whole pair. The vertical pair is intact and counts S as 1.
    Frame(manager, {SDL_SCANCODE_A, SDL_SCANCODE_K, SDL_SCANCODE_S});
    EXPECT_EQ(manager.horizontal, -7);
    EXPECT_EQ(manager.buttons[1], 9);
    EXPECT_EQ(manager.vertical, 1);
}

TEST_F(InputManagers, StickCountsBeyondFiveHundred) {
    const struct {
        // The limits fit a scale on which 32767 becomes 1000 and fractions are cut: 16416 * 1000 /
        // 32767 is 500.99, and 16417 gives 501.02. Exactly 500 still reads as centred, on both
        // sides.
        int raw;  // 16416 scales to 500, 16417 to 501
        int32_t counter;
    } cases[] = {{0, 0}, {16416, 0}, {16417, 1}, {32767, 1}, {-16416, 0}, {-16417, -1}, {-32768, -1}};
    CInputManager manager;
    manager.SetConfig(PadConfig(1));
    for (const auto& c : cases) {
        JoyAxis(PadId(1), 0, c.raw);
        JoyAxis(PadId(1), 1, c.raw);
        // Without the reset a deflected case would count on from the one before, and 32767 would
        // give 2 after 16417.
        manager.ResetCounters();
        Frame(manager);
        EXPECT_EQ(manager.horizontal, c.counter) << "x " << c.raw;
        EXPECT_EQ(manager.vertical, c.counter) << "y " << c.raw;
    }

    // Held counts on; turning round starts again; buttons beyond 31 never count.
    JoyAxis(PadId(1), 0, 20000);
    JoyButton(PadId(1), 3, true);
    JoyButton(PadId(1), 31, true);
    manager.ResetCounters();
    Frame(manager);
    Frame(manager);
    EXPECT_EQ(manager.horizontal, 2);
    EXPECT_EQ(manager.buttons[0], 2);
    EXPECT_EQ(manager.buttons[1], 0);
    // Going from right to left without a centred frame in between restarts at -1 instead of
    // passing through 0.
    JoyAxis(PadId(1), 0, -20000);
    Frame(manager);
    EXPECT_EQ(manager.horizontal, -1);

    // The other joystick is not read.
    CInputManager other;
    other.SetConfig(PadConfig(0));
    Frame(other);
    EXPECT_EQ(other.horizontal, 0);
    EXPECT_EQ(other.buttons[0], 0);
}

TEST_F(InputManagers, AnUnfocusedOrUnreadableJoystickReadsNeutral) {
    CInputManager manager;
    manager.SetConfig(PadConfig(0));
    JoyAxis(PadId(0), 0, 32767);
    JoyButton(PadId(0), 3, true);
    Frame(manager);
    // Proves that the joystick was being read, so that the zeros further down come from the lost
    // focus and not from a dead device.
    ASSERT_EQ(manager.horizontal, 1);
    ASSERT_EQ(manager.buttons[0], 1);

    // The axis and the button stay as they were; the missing focus alone brings the counters to 0.
    // When focus returns, the hold starts again at 1.
    Focus(false);
    Frame(manager);
    EXPECT_EQ(manager.horizontal, 0);
    EXPECT_EQ(manager.buttons[0], 0);
    Focus(true);
    Frame(manager);
    EXPECT_EQ(manager.horizontal, 1);

    JoyRemoved(PadId(0));
    Frame(manager);
    EXPECT_EQ(manager.horizontal, 0);
    EXPECT_EQ(manager.buttons[0], 0);
}

TEST_F(InputManagers, SetConfigTurnsAnAbsentJoystickIntoNoDevice) {
    const struct {
        // The device given to SetConfig and the one the manager then stores. With two joysticks
        // attached, 0 and 1 are valid indices and 2 is the first that becomes 0xFE.
        int32_t device, kept;
    } cases[] = {
        {0xFF, 0xFF},    // keyboard
        {0x1FF, 0x1FF},  // keyboard; the upper bytes stay as stored
        {0xFE, 0xFE},    // none
        {0x80, 0x80},    // none as well
        {1, 1},          // the second joystick
        {2, 0xFE},       // not attached
        {3, 0xFE},       // not attached
        {0x7F, 0xFE},    // not attached
    };
    for (const auto& c : cases) {
        InputConfig config = KeyboardConfig();
        config.device = c.device;
        CInputManager manager;
        manager.SetConfig(config);
        EXPECT_EQ(manager.config.device, c.kept) << "device " << c.device;
        // When SetConfig replaces the device it also clears the key and button codes to 0. A
        // config that came in as 0xFE keeps its codes, as do the other devices that stay.
        if (c.kept == 0xFE && c.device != 0xFE) {
            EXPECT_EQ(manager.config.left, 0) << "device " << c.device;
            EXPECT_EQ(manager.config.buttons[0], 0) << "device " << c.device;
        } else {
            EXPECT_EQ(manager.config.left, 0x1E) << "device " << c.device;
        }
    }
}

TEST_F(InputManagers, NoDeviceReportsNothing) {
    for (int32_t device : {0xFE, 0x80, 3}) {
        InputConfig config = KeyboardConfig();
        config.device = device;
        CInputManagerEx manager;
        manager.SetConfig(config);
        // Counters start at 4 to show that having no device writes 0, unlike a negative code,
        // which leaves its counter as it was.
        manager.horizontal = 4;
        manager.buttons[0] = 4;
        Frame(manager, {SDL_SCANCODE_A, SDL_SCANCODE_J});
        EXPECT_EQ(manager.horizontal, 0) << "device " << device;
        EXPECT_EQ(manager.buttons[0], 0) << "device " << device;
        EXPECT_EQ(manager.producedWord, 0) << "device " << device;
    }
}

// The bits of the word are up 0x01, down 0x02, left 0x04 and right 0x08, with button 1 at 0x10 and
// each later button one bit higher. A with J gives 0x04 + 0x10 = 0x14; D, W and K give 0x08 + 0x01
// + 0x20 = 0x29.
TEST_F(InputManagers, ProducedWordFollowsTheCounters) {
    CInputManagerEx manager;
    InputConfig config = KeyboardConfig();
    config.buttons[7] = 0x1F;  // button 8 shares S with down
    manager.SetConfig(config);
    Frame(manager, {SDL_SCANCODE_A, SDL_SCANCODE_J});
    EXPECT_EQ(manager.producedWord, 0x0014);
    Frame(manager, {SDL_SCANCODE_D, SDL_SCANCODE_W, SDL_SCANCODE_K});
    EXPECT_EQ(manager.producedWord, 0x0029);
    Frame(manager, {SDL_SCANCODE_S});
    // S drives two inputs at once: down is 0x02 and button 8 is 0x10 shifted left by 7, or 0x800.
    EXPECT_EQ(manager.producedWord, 0x0802);
    Frame(manager);
    EXPECT_EQ(manager.producedWord, 0);
}

// A supplied word takes the place of the device but goes through the same counting, so holding,
// release and the rule for opposite directions behave as they do with keys.
TEST_F(InputManagers, SuppliedWordDrivesTheCounters) {
    const struct {
        InputWord word;
        int32_t horizontal, vertical, button1, button8;
    } frames[] = {
        {0x0014, -1, 0, 1, 0},                        // left + button 1
        {0x0014, -2, 0, 2, 0}, {0x0008, 1, 0, 0, 0},  // right
        {0x000C, -1, 0, 0, 0},                        // left wins
        {0x0803, 0, -1, 0, 1},                        // up wins; button 8
        {0x0802, 0, 1, 0, 2},  {0x0000, 0, 0, 0, 0},
    };
    CInputManagerEx manager;
    manager.SetConfig(KeyboardConfig());
    manager.useSupplied = 1;
    int frame = 0;
    for (const auto& f : frames) {
        manager.suppliedWord = f.word;
        // If the device were read, D would make horizontal positive and K would raise buttons[1].
        Frame(manager, {SDL_SCANCODE_D, SDL_SCANCODE_K});  // the device is not read
        EXPECT_EQ(manager.horizontal, f.horizontal) << "frame " << frame;
        EXPECT_EQ(manager.vertical, f.vertical) << "frame " << frame;
        EXPECT_EQ(manager.buttons[0], f.button1) << "frame " << frame;
        EXPECT_EQ(manager.buttons[1], 0) << "frame " << frame;
        EXPECT_EQ(manager.buttons[7], f.button8) << "frame " << frame;
        // The word comes back unchanged even where opposite directions are both set: 0x000C moves
        // the counter left but keeps its right bit.
        EXPECT_EQ(manager.producedWord, f.word) << "frame " << frame;
        ++frame;
    }
}

TEST(NetPlayerInput, StartsDrivenBySuppliedWordZero) {
    NetPlayerInput player;
    EXPECT_EQ(player.input.useSupplied, 1);
    EXPECT_EQ(player.input.suppliedWord, 0);
    EXPECT_TRUE(player.queue.empty());
    // The leftover 5 must go after one Update, since the supplied word 0 means that nothing is
    // held.
    player.input.horizontal = 5;
    player.input.Update();
    EXPECT_EQ(player.input.horizontal, 0);
    EXPECT_EQ(player.input.producedWord, 0);
}

// Each counter is picked on its own by magnitude and keeps its sign, so -4 beats 0 and -2 beats a
// later 2. The source is the device of the member that supplied a value; in the last row nothing
// does, and the 0 from the row before remains.
TEST(InputManagerCluster, TakesTheLargerCounterAndKeepsTheEarlierOnTies) {
    const struct {
        int32_t keyboardH, keyboardB1, padH, padB1;
        int32_t horizontal, button1;
        uint8_t source;
    } frames[] = {
        {0, 5, 0, 2, 0, 5, 0xFF},                           // keyboard holds button 1 longer
        {0, 2, 0, 5, 0, 5, 0},                              // the pad does
        {0, 3, 0, 3, 0, 3, 0xFF},                           // tie: the earlier member
        {-1, 0, 3, 0, 3, 0, 0},                             // larger magnitude wins
        {-2, 0, 2, 0, -2, 0, 0xFF},                         // tie on magnitude: the earlier member
        {0, 0, -4, 0, -4, 0, 0},    {0, 0, 0, 0, 0, 0, 0},  // nothing supplied: the source stays
    };
    CInputManager keyboard, pad;
    // The device is written straight into config because SetConfig would check index 0 against the
    // attached joysticks, and this test sets none up.
    keyboard.config.device = InputConfig::kKeyboard;
    pad.config.device = 0;
    CInputManagerCluster cluster;
    // The order of the members decides ties, so the keyboard wins them here. The cluster holds
    // pointers to the two managers, which must stay alive while it is used.
    cluster.members = {&keyboard, &pad};
    int frame = 0;
    for (const auto& f : frames) {
        keyboard.horizontal = f.keyboardH;
        keyboard.buttons[0] = f.keyboardB1;
        pad.horizontal = f.padH;
        pad.buttons[0] = f.padB1;
        cluster.Update();
        EXPECT_EQ(cluster.horizontal, f.horizontal) << "frame " << frame;
        EXPECT_EQ(cluster.buttons[0], f.button1) << "frame " << frame;
        EXPECT_EQ(cluster.GetSourceDevice(), f.source) << "frame " << frame;
        ++frame;
    }
}
