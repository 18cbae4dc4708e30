/*
 * Checks the mapping between SDL scancodes and stored key codes, the scaling of joystick axes, and
 * the keyboard and joystick states read after input events. The mapping and scaling tests call
 * plain functions, while the others run between StartInputDevices and StopInputDevices. Those send
 * events through the helpers and then read the state. A read is not passive: it uses up taps that
 * came since the last one, so the number and order of reads matter as much as the events.
 */
#include "platform/input/input_devices.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/input/dik_codes.h"
#include "support/input_events.h"

using namespace test_input;

namespace {

// Key codes are stored in profiles and replays, so each key's code is fixed for good.
struct StoredKey {
    SDL_Scancode scancode;
    uint8_t code;
};
// A sample of the keys, checked in both directions. Several pairs differ only by 0x80: left and
// right Ctrl are 0x1D and 0x9D, Return and keypad Enter 0x1C and 0x9C, slash and keypad divide
// 0x35 and 0xB5. A slip in that bit would swap one key for its twin.
constexpr StoredKey kStoredKeys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},    {SDL_SCANCODE_1, 0x02},         {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F},       {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_P, 0x19},         {SDL_SCANCODE_RETURN, 0x1C},    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},         {SDL_SCANCODE_L, 0x26},         {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_Z, 0x2C},         {SDL_SCANCODE_M, 0x32},         {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_SLASH, 0x35},     {SDL_SCANCODE_RSHIFT, 0x36},    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},     {SDL_SCANCODE_F1, 0x3B},        {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_KP_7, 0x47},      {SDL_SCANCODE_KP_0, 0x52},      {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_F11, 0x57},       {SDL_SCANCODE_F12, 0x58},       {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},     {SDL_SCANCODE_KP_DIVIDE, 0xB5}, {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_UP, 0xC8},        {SDL_SCANCODE_LEFT, 0xCB},      {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_DOWN, 0xD0},      {SDL_SCANCODE_HOME, 0xC7},      {SDL_SCANCODE_DELETE, 0xD3},
};

class InputDevices : public ::testing::Test {
protected:
    void SetUp() override { platform::StartInputDevices(); }
    void TearDown() override { platform::StopInputDevices(); }

    // Each call is a read of its own and may use up a tap, so two calls in a row can differ. To
    // check several keys at the same moment, keep the returned state and look at that.
    static platform::KeyboardState Keyboard() {
        platform::KeyboardState keys;
        platform::ReadKeyboard(keys);
        return keys;
    }
    // Counts keys by the high bit alone, so a test can also show that no unexpected key is down.
    static int DownCount(const platform::KeyboardState& keys) {
        int count = 0;
        for (uint8_t key : keys)
            count += (key & 0x80) ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST(KeyCodes, StoredCodesNameTheirKeys) {
    for (const StoredKey& key : kStoredKeys) {
        EXPECT_EQ(platform::DikFromScancode(key.scancode), key.code) << SDL_GetScancodeName(key.scancode);
        EXPECT_EQ(platform::ScancodeFromDik(key.code), key.scancode) << SDL_GetScancodeName(key.scancode);
    }
}

TEST(KeyCodes, EveryCodeRoundTripsToOneKey) {
    std::set<uint8_t> codes;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const uint8_t code = platform::DikFromScancode(scancode);
        // Zero means the scancode has no code. Many scancodes share it, so it must stay out of the
        // uniqueness check.
        if (code == 0)
            continue;
        EXPECT_TRUE(codes.insert(code).second) << "code " << int(code) << " used twice";
        EXPECT_EQ(platform::ScancodeFromDik(code), scancode) << "code " << int(code);
    }
    // The other direction catches a code that names a key which itself maps to a different code;
    // the loop above, starting from scancodes, would not meet it.
    for (int code = 0; code < 256; ++code) {
        const int scancode = platform::ScancodeFromDik(static_cast<uint8_t>(code));
        if (scancode != 0) {
            EXPECT_EQ(platform::DikFromScancode(scancode), code) << "code " << code;
        }
    }
    // Every letter, digit, function key and keypad key has a code.
    for (int s = SDL_SCANCODE_A; s <= SDL_SCANCODE_0; ++s)
        EXPECT_NE(platform::DikFromScancode(s), 0) << SDL_GetScancodeName(SDL_Scancode(s));
    for (int s = SDL_SCANCODE_F1; s <= SDL_SCANCODE_F12; ++s)
        EXPECT_NE(platform::DikFromScancode(s), 0) << SDL_GetScancodeName(SDL_Scancode(s));
    // SDL numbers the keypad keys in one run from divide to period, so this range takes in the
    // operators, Enter and the digits.
    for (int s = SDL_SCANCODE_KP_DIVIDE; s <= SDL_SCANCODE_KP_PERIOD; ++s)
        EXPECT_NE(platform::DikFromScancode(s), 0) << SDL_GetScancodeName(SDL_Scancode(s));
    // Scancodes just outside the range on either side, -1 and one past the last, must give 0 like
    // a key without a code.
    EXPECT_EQ(platform::DikFromScancode(-1), 0);
    EXPECT_EQ(platform::DikFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST_F(InputDevices, KeyEventsSetAndClearTheirCode) {
    Press(SDL_SCANCODE_A);
    Press(SDL_SCANCODE_RALT);
    Press(SDL_SCANCODE_CLEARAGAIN);  // no code: ignored
    platform::KeyboardState keys = Keyboard();
    EXPECT_EQ(keys[0x1E], 0x80);
    EXPECT_EQ(keys[0xB8], 0x80);
    // A count of two shows that the key without a code did not mark some other entry, such as
    // entry 0.
    EXPECT_EQ(DownCount(keys), 2);
    Release(SDL_SCANCODE_A);
    keys = Keyboard();
    EXPECT_EQ(keys[0x1E], 0);
    EXPECT_EQ(DownCount(keys), 1);
}

TEST_F(InputDevices, AKeyTappedBetweenTwoReadsReadsDownOnce) {
    Press(SDL_SCANCODE_ESCAPE);
    Release(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Keyboard()[0x01], 0x80) << "the tap is seen";
    EXPECT_EQ(Keyboard()[0x01], 0) << "and counted once";
    // A held key reads down for as long as it is held, and up once released.
    Press(SDL_SCANCODE_Z);
    Press(SDL_SCANCODE_Z);  // a repeat while held
    EXPECT_EQ(Keyboard()[0x2C], 0x80);
    EXPECT_EQ(Keyboard()[0x2C], 0x80);
    Release(SDL_SCANCODE_Z);
    EXPECT_EQ(Keyboard()[0x2C], 0);
    // A tap while the window lies in the background is no tap.
    Focus(false);
    Press(SDL_SCANCODE_ESCAPE);
    Release(SDL_SCANCODE_ESCAPE);
    Focus(true);
    // Counting after the focus is back shows that the tap was dropped, not kept for the next read
    // in the foreground.
    EXPECT_EQ(DownCount(Keyboard()), 0);
}

TEST_F(InputDevices, ATapAgainBeforeTheLastOnesReleaseWasReadCountsAsAPressOfItsOwn) {
    struct Case {
        const char* what;
        bool heldAtFirstRead;  // the first press still down when read, or a tap already let go
    };
    // Both cases go on to the same four reads: 0x80, 0, 0x80, 0. They differ only in whether the
    // first release comes before or after the first read.
    for (const Case& c : {Case{"a tap", false}, Case{"a press held over the read", true}}) {
        SCOPED_TRACE(c.what);
        Press(SDL_SCANCODE_Z);
        if (!c.heldAtFirstRead)
            Release(SDL_SCANCODE_Z);
        EXPECT_EQ(Keyboard()[0x2C], 0x80);
        if (c.heldAtFirstRead)
            Release(SDL_SCANCODE_Z);
        // The second tap comes before a read has seen the first one let go: read down twice
        // running, it would read as one press held.
        Press(SDL_SCANCODE_Z);
        Release(SDL_SCANCODE_Z);
        // All events are in by now and the key is up, yet the reads still play them out one step
        // at a time: the release first, then the second press, then its release.
        EXPECT_EQ(Keyboard()[0x2C], 0) << "the first press's release";
        EXPECT_EQ(Keyboard()[0x2C], 0x80) << "the second press";
        EXPECT_EQ(Keyboard()[0x2C], 0);
    }
    // Held through a second press (a release and a press between reads): up once, then held.
    Press(SDL_SCANCODE_X);
    EXPECT_EQ(Keyboard()[0x2D], 0x80);
    Release(SDL_SCANCODE_X);
    Press(SDL_SCANCODE_X);
    // The key is down at this moment but reads up once, so a caller comparing successive reads
    // sees two presses. From the next read on it is simply held.
    EXPECT_EQ(Keyboard()[0x2D], 0);
    EXPECT_EQ(Keyboard()[0x2D], 0x80);
    EXPECT_EQ(Keyboard()[0x2D], 0x80);
}

TEST_F(InputDevices, LosingTheFocusReleasesEveryKey) {
    Press(SDL_SCANCODE_LEFT);
    Press(SDL_SCANCODE_Z);
    Focus(false);
    EXPECT_EQ(DownCount(Keyboard()), 0);
    Focus(true);
    EXPECT_EQ(DownCount(Keyboard()), 0) << "keys held across the focus change stay released";
    // No release event was sent for this key, so a fresh press must count even though the last
    // event for it was also a press.
    Press(SDL_SCANCODE_Z);
    EXPECT_EQ(Keyboard()[0x2C], 0x80);
}

// The expected values fit raw * 1000 / 32767 cut towards zero: 16416 gives 500.99 and so 500,
// 16417 gives 501.02 and so 501. Dividing by 32768 would leave 32767 at 999. The lowest raw value,
// -32768, comes to -1000.03 and still ends at -1000.
TEST(JoystickAxis, ScalesToPlusMinusOneThousand) {
    const struct {
        int raw;
        int32_t scaled;
    } cases[] = {{0, 0},         {1, 0},         {-1, 0},       {16416, 500},    {16417, 501},
                 {-16416, -500}, {-16417, -501}, {32767, 1000}, {-32768, -1000}, {-32767, -1000}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::ScaleJoystickAxis(c.raw), c.scaled) << c.raw;
}

TEST_F(InputDevices, JoysticksReportAxesAndButtonsUntilUnfocusedOrRemoved) {
    // Events name a pad by the id from pads.Id, while reads name it by its index from 0. The
    // second pad has 40 buttons to go past the 32 that a state holds.
    VirtualJoysticks pads({12, 40});
    ASSERT_TRUE(platform::OpenJoysticks());
    ASSERT_EQ(platform::JoystickCount(), 2);
    EXPECT_EQ(platform::JoystickButtonCount(0), 12);
    EXPECT_EQ(platform::JoystickButtonCount(1), 32) << "only 32 buttons are read";
    EXPECT_EQ(platform::JoystickButtonCount(2), 0);

    JoyAxis(pads.Id(0), 0, -32768);
    JoyAxis(pads.Id(0), 1, 16417);
    JoyAxis(pads.Id(0), 2, 32767);  // other axes are not read
    JoyButton(pads.Id(0), 3, true);
    JoyButton(pads.Id(1), 31, true);
    JoyButton(pads.Id(1), 32, true);  // beyond the state: ignored

    platform::JoystickState state;
    ASSERT_TRUE(platform::ReadJoystick(0, state));
    EXPECT_EQ(state.x, -1000);
    EXPECT_EQ(state.y, 501);
    EXPECT_EQ(state.z, 0);
    EXPECT_NE(state.buttons[3], 0);
    EXPECT_EQ(state.buttons[2], 0);
    ASSERT_TRUE(platform::ReadJoystick(1, state));
    EXPECT_NE(state.buttons[31], 0);
    EXPECT_FALSE(platform::ReadJoystick(2, state));

    Focus(false);
    // A failed read also clears the state passed in, so a caller that ignores the result sees a
    // centred stick and no buttons, not the values of the read before.
    EXPECT_FALSE(platform::ReadJoystick(0, state));
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.buttons[3], 0);
    Focus(true);
    ASSERT_TRUE(platform::ReadJoystick(0, state));
    // The axis is back at -1000 without a new event. Unlike keys, which stay released after a
    // focus change, the stick's position is reported again.
    EXPECT_EQ(state.x, -1000);

    // A button tapped between two reads reads pressed once; not while in the background.
    JoyButton(pads.Id(0), 5, true);
    JoyButton(pads.Id(0), 5, false);
    ASSERT_TRUE(platform::ReadJoystick(0, state));
    EXPECT_NE(state.buttons[5], 0);
    ASSERT_TRUE(platform::ReadJoystick(0, state));
    EXPECT_EQ(state.buttons[5], 0);
    Focus(false);
    JoyButton(pads.Id(0), 5, true);
    JoyButton(pads.Id(0), 5, false);
    Focus(true);
    ASSERT_TRUE(platform::ReadJoystick(0, state));
    EXPECT_EQ(state.buttons[5], 0);

    JoyRemoved(pads.Id(0));
    EXPECT_FALSE(platform::ReadJoystick(0, state));
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.buttons[3], 0);
    // Removing the first pad does not move the second one up: it still answers at index 1.
    EXPECT_TRUE(platform::ReadJoystick(1, state));

    platform::CloseJoysticks();
    EXPECT_EQ(platform::JoystickCount(), 0);
}
