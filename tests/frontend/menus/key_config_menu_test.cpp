/*
 * Drives the key configuration menu with SDL events and checks its entries, the device it listens
 * to and the saved profile. The menu holds eleven entries, four directions and then seven buttons;
 * the keyboard fills each with a key, while on a joystick the stick stands for the directions and
 * only buttons are taken. Input from the other kind of device restarts the list for that device.
 * Choices reach the profile on decide, once the entries are complete, and not before.
 */
#include "frontend/menus/key_config_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/input/direct_input.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/system/menu_layer.h"
#include "game/game_system.h"
#include "game/save/profile.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "support/input_events.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"

using namespace test_input;

namespace {

// The key configuration over the real input path: window events for the keyboard and two virtual
// joysticks (four and eight buttons), read once per frame as the game reads them.
class KeyConfigMenu : public ::testing::Test {
protected:
    // The joysticks must exist before EnumJoysticks looks for them, and InitSystemInput needs the
    // resulting count. Saving the profile once gives it a file, which a test later loads back
    // through profile.fileName.
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        folder = std::filesystem::path(::testing::TempDir()) / ("skyvault_key_config_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetSaveFolder(folder.string());
        pads = std::make_unique<VirtualJoysticks>(std::vector<int>{4, 8});
        ASSERT_TRUE(CDirectInputInstance.Init());
        ASSERT_TRUE(CDirectInputInstance.CreateKeyboard());
        ASSERT_TRUE(CDirectInputInstance.EnumJoysticks());
        InitSystemInput(CDirectInputInstance.joystickCount);
        GetMenuLayer().Init(GetInputCluster());
        profile.SetDefaults();
        ASSERT_TRUE(profile.Save("tester"));
    }
    // The menu goes first, while the menu layer and the devices still exist; the virtual joysticks
    // go only after the input layer is released.
    void TearDown() override {
        menu.reset();
        GetMenuLayer().Release();
        CDirectInputInstance.Release();
        pads.reset();
        SetSaveFolder("");
        std::filesystem::remove_all(folder);
    }
    // One game frame: the devices, the system input, then the menu; false once the menu closes.
    bool Frame() {
        CDirectInputInstance.PollJoysticks();
        CDirectInputInstance.ReadKeyboard();
        UpdateSystemInput();
        // Without a menu the input is still read, so a test can hold a key or choose the last used
        // device beforehand.
        return menu == nullptr || menu->Update();
    }
    // A key pressed for a frame and let go for a frame.
    bool Tap(SDL_Scancode key) {
        Press(key);
        const bool open = Frame();
        Release(key);
        // Frame stands on the left so that the release is read even when the press already closed
        // the menu; the result is false if either frame closed it.
        return Frame() && open;
    }
    void TapButton(int pad, int button) {
        JoyButton(pads->Id(pad), button, true);
        Frame();
        JoyButton(pads->Id(pad), button, false);
        Frame();
    }
    // Opens the menu with the device last used on the cluster: a key or button the system input
    // reads (a direction of its keyboard, which no menu is open to take), so that the keyboard is
    // the last device used whichever tests ran before.
    void Open(bool keyboard) {
        if (keyboard)
            Tap(SDL_SCANCODE_LEFT);
        else
            TapButton(0, 3);
        menu = std::make_unique<CProfileKeyConfig>(&profile, -1);
        Frame();  // a frame with nothing held: the menu takes input from now on
    }
    static int32_t Code(SDL_Scancode key) { return platform::DikFromScancode(key); }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    std::filesystem::path folder;
    std::unique_ptr<VirtualJoysticks> pads;
    CProfile profile;
    std::unique_ptr<CProfileKeyConfig> menu;
};

// Keys in the order of the entries: the first four are directions, starting with W for up, and J
// to P are buttons 0 to 6. None of them is Z, X or an arrow key, which the tests use to steer the
// menu.
const SDL_Scancode kElevenKeys[] = {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A, SDL_SCANCODE_D,
                                    SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_U,
                                    SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P};

}  // namespace

TEST_F(KeyConfigMenu, KeysAreTakenInTurnOnceEachAndDecideSavesTheProfile) {
    Press(SDL_SCANCODE_Z);  // the decide that opened the menu is still down
    Frame();
    menu = std::make_unique<CProfileKeyConfig>(&profile, -1);
    Frame();
    Frame();
    EXPECT_EQ(menu->Assigned(), 0) << "what was held when the menu opened is ignored";
    Release(SDL_SCANCODE_Z);
    Frame();
    Tap(SDL_SCANCODE_W);
    Tap(SDL_SCANCODE_W);
    EXPECT_EQ(menu->Assigned(), 1) << "a key already used is ignored";
    // Starts at 1 because W is already entry 0. Once all eleven are taken, Right and Z below act
    // as option and decide instead of becoming entries.
    for (size_t n = 1; n < std::size(kElevenKeys); ++n)
        EXPECT_TRUE(Tap(kElevenKeys[n])) << "every key is an entry while entries are taken";
    EXPECT_EQ(menu->Assigned(), CProfileKeyConfig::kEntryCount);
    for (int32_t n = 0; n < CProfileKeyConfig::kEntryCount; ++n)
        EXPECT_EQ(menu->Entry(n), Code(kElevenKeys[n])) << "entry " << n;
    const uint8_t combo = profile.inputBinding.comboMode;
    Tap(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(menu->ComboOption(), 1 - combo);
    EXPECT_EQ(profile.inputBinding.comboMode, combo) << "nothing changes before decide";
    Press(SDL_SCANCODE_Z);
    EXPECT_FALSE(Frame()) << "decide saves and closes";
    Release(SDL_SCANCODE_Z);
    CProfile saved;
    ASSERT_TRUE(saved.Load(profile.fileName));
    EXPECT_EQ(saved.keyboardConfig.up, Code(SDL_SCANCODE_W));
    EXPECT_EQ(saved.keyboardConfig.buttons[0], Code(SDL_SCANCODE_J));
    EXPECT_EQ(saved.keyboardConfig.buttons[6], Code(SDL_SCANCODE_P));
    EXPECT_EQ(saved.inputBinding.comboMode, 1 - combo);
}

TEST_F(KeyConfigMenu, AJoystickTakesOverWithItsStickAndAFourButtonPadEndsAfterItsFourth) {
    Open(true);
    Tap(SDL_SCANCODE_W);
    JoyButton(pads->Id(0), 2, true);  // a button of the first pad switches to it, directions done
    Frame();
    EXPECT_EQ(menu->Work().DeviceByte(), 0);
    EXPECT_EQ(menu->Assigned(), CProfileKeyConfig::kDirectionCount);
    JoyButton(pads->Id(0), 2, false);
    Frame();
    // Counted from 4 for the directions: button 1 makes 5, its repeat nothing, button 3 makes 6
    // and button 0 makes 7. Button 2 is still free, as the press that switched devices was not
    // taken as an entry. It is the fourth button, so Assigned jumps from 7 to 11 while entry 8
    // stays at -1.
    TapButton(0, 1);
    TapButton(0, 1);  // used already
    TapButton(1, 3);  // the second pad's button 3 counts as a button of the first
    TapButton(0, 0);
    EXPECT_EQ(menu->Assigned(), 7);
    TapButton(0, 2);
    EXPECT_EQ(menu->Assigned(), CProfileKeyConfig::kEntryCount) << "four buttons: complete after the fourth";
    EXPECT_EQ(menu->Entry(4), 1);
    EXPECT_EQ(menu->Entry(5), 3);
    EXPECT_EQ(menu->Entry(6), 0);
    EXPECT_EQ(menu->Entry(7), 2);
    EXPECT_EQ(menu->Entry(8), -1);
    graphics.Forget();
    menu->Draw();
    EXPECT_GT(graphics.Draws<SpriteVertex>().size(), 8u) << "the stick's four names and the buttons' names";
}

TEST_F(KeyConfigMenu, AKeyWhileAJoystickIsConfiguredStartsTheKeyboardListAgain) {
    Open(false);
    EXPECT_EQ(menu->Work().DeviceByte(), 0);
    JoyAxis(pads->Id(0), 0, 30000);
    Frame();
    JoyAxis(pads->Id(0), 0, 0);
    Frame();
    EXPECT_EQ(menu->Assigned(), CProfileKeyConfig::kDirectionCount) << "the stick stands for the directions";
    // Unlike the joystick button that switches devices, this key also becomes the first entry, so
    // one tap leaves Assigned at 1 and not 0.
    Tap(SDL_SCANCODE_Q);
    EXPECT_EQ(menu->Work().DeviceByte(), InputConfig::kKeyboard);
    EXPECT_EQ(menu->Assigned(), 1);
    EXPECT_EQ(menu->Entry(0), Code(SDL_SCANCODE_Q));
    EXPECT_EQ(menu->Entry(1), -1);
}

TEST_F(KeyConfigMenu, EscLeavesWithoutChangingTheProfile) {
    Open(true);
    Tap(SDL_SCANCODE_W);
    const int32_t up = profile.keyboardConfig.up;
    // Esc closes the menu with one entry taken, where another unused key would have become the
    // second.
    EXPECT_FALSE(Tap(SDL_SCANCODE_ESCAPE));
    EXPECT_EQ(profile.keyboardConfig.up, up);
}

TEST_F(KeyConfigMenu, ASaveThatFailsIsShownAndTheMenuStays) {
    Open(true);
    for (SDL_Scancode key : kElevenKeys)
        Tap(key);
    // A plain file where the profile folder was makes the save fail, since nothing can be created
    // beneath it.
    std::filesystem::remove_all(folder / "profile");
    std::ofstream(folder / "profile") << "not a folder";
    Press(SDL_SCANCODE_RETURN);
    Press(SDL_SCANCODE_Z);
    EXPECT_TRUE(Frame()) << "the menu stays open";
    Release(SDL_SCANCODE_Z);
    Release(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(IsMenuDialogShown());
    // No frame has run since the releases, so this tap's first frame reads them together with X. X
    // closes the dialog alone; the menu then still answers Esc.
    Tap(SDL_SCANCODE_X);
    EXPECT_FALSE(IsMenuDialogShown());
    EXPECT_FALSE(Tap(SDL_SCANCODE_ESCAPE));
}

TEST_F(KeyConfigMenu, ABindingThatNamesNoKeyIsDrawnAsUnassigned) {
    Open(true);
    graphics.Forget();
    menu->Draw();
    const size_t withEveryKey = graphics.Draws<SpriteVertex>().size();
    // Neither number names a key. The menu is opened anew on the changed profile, and each name
    // that is missing costs one draw.
    profile.keyboardConfig.up = 9999;
    profile.keyboardConfig.buttons[0] = -5;
    Open(true);
    graphics.Forget();
    menu->Draw();
    EXPECT_EQ(graphics.Draws<SpriteVertex>().size(), withEveryKey - 2) << "two names fewer, nothing drawn for them";
}

TEST_F(KeyConfigMenu, TheOptionIsLiveOnceTheLastEntryIsTakenEvenWhileItsKeyIsHeld) {
    Open(true);
    for (size_t n = 0; n + 1 < std::size(kElevenKeys); ++n)
        Tap(kElevenKeys[n]);
    // The last key goes down and stays down, so the option is tried without a frame in between
    // where nothing is held. Input held when the menu opens is ignored, but a held entry key must
    // not block the option.
    Press(kElevenKeys[std::size(kElevenKeys) - 1]);
    Frame();
    ASSERT_EQ(menu->Assigned(), CProfileKeyConfig::kEntryCount);
    const uint8_t combo = menu->ComboOption();
    Press(SDL_SCANCODE_RIGHT);  // the last key is still down
    Frame();
    EXPECT_EQ(menu->ComboOption(), 1 - combo);
    Release(SDL_SCANCODE_RIGHT);
    Release(kElevenKeys[std::size(kElevenKeys) - 1]);
    Frame();
}

TEST_F(KeyConfigMenu, AJoystickThatGoesMidMenuLeavesItUsable) {
    Open(false);
    TapButton(0, 1);
    // Kept so that the press and the removal name the same joystick. Both events arrive before one
    // frame, so the menu meets a pad that vanished with a button down and must still update, draw
    // and hand over to the keyboard.
    const SDL_JoystickID gone = pads->Id(0);
    JoyButton(gone, 2, true);
    JoyRemoved(gone);
    Frame();
    Frame();
    menu->Draw();
    Tap(SDL_SCANCODE_W);
    EXPECT_EQ(menu->Work().DeviceByte(), InputConfig::kKeyboard) << "the keyboard takes over";
    EXPECT_EQ(menu->Entry(0), Code(SDL_SCANCODE_W));
}
