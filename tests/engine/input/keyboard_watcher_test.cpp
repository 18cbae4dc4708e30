/*
 * Checks the watcher that reports when a watched key goes down together with the modifiers asked
 * for. The fixture watches F1 and Escape on the shared direct input object, and its Frame sends
 * key events, reads the keyboard and updates the watcher, in that order. IsTriggered holds for the
 * first frame of a press and is false while the key stays down.
 */
#include "engine/input/keyboard_watcher.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/input/direct_input.h"
#include "platform/input/dik_codes.h"
#include "support/input_events.h"

using namespace test_input;
namespace dik = platform::dik;

namespace {

// Both sides of each modifier are listed because either one satisfies the requirement. F2 is here
// to be pressed without being watched.
constexpr SDL_Scancode kTestKeys[] = {SDL_SCANCODE_F1,     SDL_SCANCODE_F2,     SDL_SCANCODE_ESCAPE,
                                      SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL,
                                      SDL_SCANCODE_RCTRL,  SDL_SCANCODE_LALT,   SDL_SCANCODE_RALT};

class KeyboardWatcher : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CDirectInputInstance.Init());
        watcher.Watch(dik::F1);
        watcher.Watch(dik::F1);  // watched once only
        watcher.Watch(dik::Escape);
    }
    void TearDown() override { CDirectInputInstance.Release(); }

    // Listed keys that are not held are sent as up, so an empty set lets go of whatever the last
    // frame held.
    void Frame(const std::set<SDL_Scancode>& held) {
        for (SDL_Scancode key : kTestKeys)
            Key(key, held.count(key) != 0);
        CDirectInputInstance.ReadKeyboard();
        watcher.Update();
    }

    CKeyboardWatcher watcher;
};

}  // namespace

TEST_F(KeyboardWatcher, TriggersInTheFirstFrameWithTheRequiredModifiers) {
    using S = std::set<SDL_Scancode>;
    // The rows run in order on one watcher. The empty rows between presses matter: without one,
    // the next press of the same key would count as a further held frame and not trigger.
    const struct {
        S held;
        uint8_t code;
        bool shift, ctrl, alt;
        bool triggered;
    } cases[] = {
        {{SDL_SCANCODE_F1}, dik::F1, false, false, false, true},
        {{SDL_SCANCODE_F1}, dik::F1, false, false, false, false},  // second frame held
        {{}, dik::F1, false, false, false, false},
        {{SDL_SCANCODE_F1}, dik::F1, true, false, false, false},  // shift required, not held
        {{}, dik::F1, false, false, false, false},
        {{SDL_SCANCODE_F1, SDL_SCANCODE_LSHIFT}, dik::F1, true, false, false, true},
        {{}, dik::F1, false, false, false, false},
        {{SDL_SCANCODE_F1, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RALT}, dik::F1, true, false, false, true},  // extra ok
        {{}, dik::F1, false, false, false, false},
        {{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RCTRL, SDL_SCANCODE_LALT}, dik::Escape, false, true, true, true},
        {{}, dik::Escape, false, false, false, false},
        {{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_LCTRL}, dik::Escape, false, true, true, false},  // alt missing
        {{}, dik::Escape, false, false, false, false},
        {{SDL_SCANCODE_F2}, dik::F2, false, false, false, false},  // not watched
    };
    int frame = 0;
    for (const auto& c : cases) {
        Frame(c.held);
        EXPECT_EQ(watcher.IsTriggered(c.code, c.shift, c.ctrl, c.alt), c.triggered) << "frame " << frame;
        ++frame;
    }
}

TEST_F(KeyboardWatcher, AKeyTappedWithinOneFrameTriggersOnce) {
    Frame({});
    Press(SDL_SCANCODE_ESCAPE);
    // Down and up both arrive before the keyboard is read, so the key is already up at that
    // moment, and the press must still be seen for one frame.
    Release(SDL_SCANCODE_ESCAPE);
    CDirectInputInstance.ReadKeyboard();
    watcher.Update();
    EXPECT_TRUE(watcher.IsTriggered(dik::Escape, false, false, false));
    Frame({});
    EXPECT_FALSE(watcher.IsTriggered(dik::Escape, false, false, false));
}

TEST_F(KeyboardWatcher, SetCounterFeedsRecordedKeysAndResetForgetsAll) {
    // F5 is not watched, so Update never recounts it and the 1 set here keeps triggering in later
    // frames, until Reset clears it.
    watcher.SetCounter(dik::F5, 1);
    EXPECT_TRUE(watcher.IsTriggered(dik::F5, false, false, false));
    Frame({SDL_SCANCODE_F1});
    EXPECT_TRUE(watcher.IsTriggered(dik::F5, false, false, false)) << "unwatched counters are left as set";
    watcher.Reset();
    EXPECT_FALSE(watcher.IsTriggered(dik::F1, false, false, false));
    EXPECT_FALSE(watcher.IsTriggered(dik::F5, false, false, false));
    // Lets go of F1 first, so that the next frame is a fresh press, which would count if F1 were
    // still watched.
    Frame({});
    Frame({SDL_SCANCODE_F1});
    EXPECT_EQ(watcher.GetCounter(dik::F1), 0) << "nothing is watched after Reset";
}
