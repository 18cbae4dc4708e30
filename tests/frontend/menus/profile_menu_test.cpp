/*
 * Runs the profile menu against real files: profiles are created, copied, deleted, renamed and
 * opened for editing, and the folder is inspected afterwards. A task starts on the list, goes
 * through picking a file or typing a name, may ask a question, and ends in a message that has to
 * be dismissed before the next step. Several tests remove or damage a file between two of these
 * steps, to check that the menu reports it and leaves the other files as they were. The text
 * entry, the file list and the picker's cursor are shared objects outside the menu.
 */
#include "frontend/menus/profile_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input/text_input.h"
#include "frontend/menus/deck_character_select.h"
#include "frontend/menus/key_config_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/profile_widgets.h"
#include "replay_menu_fixture.h"

namespace {

// The profile menu over a profile folder of the test's own, driven as a player drives it: the
// menu keys through the input cluster and names through the text entry.
class ProfileMenu : public ReplayMenuTest {
protected:
    ProfileMenu() : ReplayMenuTest("skyvault_profile_menu") {}
    void SetUp() override {
        ReplayMenuTest::SetUp();
        // The tests write profiles before they build a menu, so the folder has to exist by then.
        std::filesystem::create_directories(folder / "profile");
    }
    // The menus go while the layer is still up, and the shared text entry is switched off in case
    // a test ended while typing. The base class takes the rest down last.
    void TearDown() override {
        GetMenuLayer().Stack().Clear();
        CTextInputInstance.Enable(false);
        ReplayMenuTest::TearDown();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    static bool Down(CProfileMenu& menu) { return Press(menu, Input().vertical); }
    static bool Up(CProfileMenu& menu) { return Press(menu, Input().vertical, -1); }
    static bool Left(CProfileMenu& menu) { return Press(menu, Input().horizontal, -1); }
    static bool Decide(CProfileMenu& menu) { return Press(menu, Input().buttons[0]); }
    static bool Cancel(CProfileMenu& menu) { return Press(menu, Input().buttons[1]); }
    // From the list, the row's mode.
    static void Enter(CProfileMenu& menu, int32_t row) {
        // The rows used here are 0 for decks, 1 for keys, 2 for create, 3 for copy, 4 for delete
        // and 5 for rename. The menu must be on its list, as the loop waits for the list's cursor.
        while (menu.cursor.index != row)
            Down(menu);
        Decide(menu);
    }
    // Replaces the text in the entry with `name` and commits it with Enter.
    static void Type(CProfileMenu& menu, const std::string& name) {
        // The entry is enabled only while the menu waits for a name, so this also checks that the
        // right step was reached.
        ASSERT_TRUE(CTextInputInstance.IsEnabled());
        CTextInputInstance.SetText(name);
        menu.Update();  // the box shows what was typed
        platform::TextEvent enter;
        enter.kind = platform::TextEvent::Kind::Key;
        enter.key = platform::TextKey::Return;
        // Enter is only delivered here; the menu acts on it in the update that follows.
        CTextInputInstance.HandleMessage(enter);
        menu.Update();
    }
    // Picks a file of the refreshed list in a picking mode.
    static void Pick(CProfileMenu& menu, const std::string& file) {
        const int32_t index = GetMenuLayer().profileList.FindItem(file);
        // Stops before the loop below, which would never reach an index that is not in the list.
        ASSERT_GE(index, 0) << file;
        while (ProfilePickerCursor().index != index)
            Down(menu);
        Decide(menu);
    }
    void WriteProfile(const std::string& file, uint8_t marker) {
        CProfile profile;
        profile.SetDefaults();
        // The defaults leave this byte at 0, so a non-zero marker tells an untouched file from one
        // that was replaced by a new profile.
        profile.inputBinding.comboMode = marker;
        ASSERT_TRUE(profile.Save(file));
    }
    std::vector<uint8_t> Bytes(const std::string& file) const {
        // A file that is missing cannot be opened and gives an empty vector.
        std::ifstream in(folder / "profile" / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The combo byte that WriteProfile marks a file with; -1 when the file is not there.
    int Marker(const std::string& file) const {
        const std::vector<uint8_t> bytes = Bytes(file);
        return bytes.size() > 104 ? bytes[104] : -1;
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(folder / "profile" / file); }
    int Files() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "profile"))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
};

TEST_F(ProfileMenu, ATypedNameBecomesAProfileWithDefaultsAndAnEmptyOrAbandonedNameMakesNone) {
    // A second profile makes the count at the end meaningful: other.pf and the created one give 2,
    // and the two abandoned attempts add nothing.
    WriteProfile("other.pf", 7);
    CProfileMenu menu;
    Enter(menu, 2);
    ASSERT_EQ(menu.mode, CProfileMenu::kCreate);
    Type(menu, "玩家一");
    EXPECT_EQ(menu.step, CProfileMenu::kSucceeded);
    EXPECT_EQ(MenuDialogText(), "玩家一 创建成功");
    CProfile made;
    ASSERT_TRUE(made.Load("玩家一.pf"));
    EXPECT_EQ(made.keyboardConfig.up, CProfile::DefaultKeyboardConfig().up);
    EXPECT_TRUE(GetMenuLayer().profileList.Contains("玩家一.pf")) << "the list is made again";
    // Dismisses the success message; only then is the menu back on its list.
    Decide(menu);
    EXPECT_EQ(menu.mode, CProfileMenu::kList);

    // An empty name ends the creation without a word; Esc in the box abandons it.
    Enter(menu, 2);
    Type(menu, "");
    EXPECT_EQ(menu.mode, CProfileMenu::kList);
    EXPECT_FALSE(IsMenuDialogShown());
    Enter(menu, 2);
    platform::TextEvent escape;
    escape.kind = platform::TextEvent::Kind::Key;
    escape.key = platform::TextKey::Escape;
    // Esc goes to the text entry as a text event, not through the key state that the menus read.
    CTextInputInstance.HandleMessage(escape);
    menu.Update();
    EXPECT_EQ(menu.mode, CProfileMenu::kList);
    EXPECT_EQ(Files(), 2);
}

TEST_F(ProfileMenu, NamesThatCannotNameAFileAreRefusedAndTouchNothing) {
    WriteProfile("keep.pf", 7);
    // The names cover a path separator, names that start with two dots, a control character, a
    // byte that cannot occur in UTF-8, and a path that climbs back out of a folder.
    for (const std::string name : {"a/b", "..", "..a", "x\x01y", "bad\xff", "keep/../x"}) {
        CProfileMenu menu;
        Enter(menu, 2);
        Type(menu, name);
        EXPECT_EQ(menu.step, CProfileMenu::kFailed) << name;
        EXPECT_NE(MenuDialogText().find("创建失败 ("), std::string::npos) << MenuDialogText();
        EXPECT_EQ(MenuDialogText().find('\x01'), std::string::npos) << "the message shows no control character";
        Decide(menu);
        EXPECT_EQ(menu.mode, CProfileMenu::kList) << name;
    }
    // The players' default profiles come back when a menu closes; nothing else was made.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "profile")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "keep.pf" || name == "profile1p.pf" || name == "profile2p.pf") << name;
    }
    EXPECT_EQ(Marker("keep.pf"), 7);
    // Looks beside the profile folder, where a name with ".." in it could have put a file.
    EXPECT_FALSE(std::filesystem::exists(folder / "x.pf"));
}

TEST_F(ProfileMenu, AnExistingNameIsReplacedOnlyAfterYes) {
    WriteProfile("Ace.pf", 7);
    struct Case {
        const char* name;
        bool yes;
        int markerAfter;
    };
    // The list matches names without regard to case: "ace" asks about "Ace".
    for (const Case c : {Case{"ace", false, 7}, Case{"Ace", false, 7}, Case{"Ace", true, 0}}) {
        CProfileMenu menu;
        Enter(menu, 2);
        Type(menu, c.name);
        ASSERT_EQ(menu.step, CProfileMenu::kQuestion) << c.name;
        EXPECT_EQ(MenuDialogText(), std::string(c.name) + " 已存在，是否替换？");
        EXPECT_EQ(MenuYesNoIndex(), 1) << "the question starts on No";
        if (c.yes)
            Left(menu);
        Decide(menu);
        // After yes the menu is still in the create mode, showing its result; after no it is back
        // on the list at once.
        EXPECT_EQ(menu.mode, c.yes ? CProfileMenu::kCreate : CProfileMenu::kList) << c.name;
        EXPECT_EQ(Marker("Ace.pf"), c.markerAfter) << c.name;
        EXPECT_FALSE(Exists("ace.pf")) << c.name;
    }
}

TEST_F(ProfileMenu, CopiesTakeTheNextFreeNameAndAVanishedFileIsNotCopied) {
    WriteProfile("abc.pf", 5);
    CProfileMenu menu;
    Enter(menu, 3);
    // The first copy of abc takes abc_. On the second round that name is in use, so another
    // underscore is added and the copy becomes abc__.
    for (const char* copy : {"abc_.pf", "abc__.pf"}) {
        Pick(menu, "abc.pf");
        ASSERT_EQ(menu.step, CProfileMenu::kQuestion);
        EXPECT_EQ(MenuDialogText(), "abc 确定要复制吗？");
        Left(menu);
        Decide(menu);
        EXPECT_EQ(menu.step, CProfileMenu::kSucceeded);
        EXPECT_EQ(MenuDialogText(), "复制完成");
        EXPECT_EQ(Bytes(copy), Bytes("abc.pf")) << copy;
        Decide(menu);
        EXPECT_EQ(menu.mode, CProfileMenu::kCopy) << "copying goes on";
        EXPECT_EQ(menu.step, CProfileMenu::kPicking);
    }
    Pick(menu, "abc.pf");
    // The file disappears while the question is open, after it was picked but before the answer.
    std::filesystem::remove(folder / "profile" / "abc.pf");
    Left(menu);
    Decide(menu);
    EXPECT_EQ(menu.step, CProfileMenu::kFailed);
    EXPECT_EQ(MenuDialogText(), "复制失败");
    // Just the two earlier copies are left: the failed attempt made no empty or partial file.
    EXPECT_EQ(Files(), 2);
    // No at the question copies nothing; cancel in the picker goes back to the list.
    Decide(menu);
    Pick(menu, "abc_.pf");
    // The question starts on No, so deciding without a step to the left refuses the copy.
    Decide(menu);
    EXPECT_EQ(menu.step, CProfileMenu::kPicking);
    EXPECT_EQ(Files(), 2);
    Cancel(menu);
    EXPECT_EQ(menu.mode, CProfileMenu::kList);
}

TEST_F(ProfileMenu, DeleteAsksFirstAndSaysWhenTheFileWasAlreadyGone) {
    WriteProfile("abc.pf", 5);
    WriteProfile("def.pf", 6);
    CProfileMenu menu;
    Enter(menu, 4);
    Pick(menu, "abc.pf");
    EXPECT_EQ(MenuDialogText(), "abc 确定要删除吗？");
    // Refusing returns to the picker, so the same file can be picked again straight away.
    Decide(menu);  // No
    EXPECT_TRUE(Exists("abc.pf"));
    Pick(menu, "abc.pf");
    Left(menu);
    Decide(menu);
    EXPECT_EQ(MenuDialogText(), "删除成功");
    EXPECT_FALSE(Exists("abc.pf"));
    EXPECT_FALSE(GetMenuLayer().profileList.Contains("abc.pf"));
    Decide(menu);
    Pick(menu, "def.pf");
    // Removed with the question already open, so the deletion finds nothing to delete and has to
    // report a failure.
    std::filesystem::remove(folder / "profile" / "def.pf");
    Left(menu);
    Decide(menu);
    EXPECT_EQ(menu.step, CProfileMenu::kFailed);
    EXPECT_EQ(MenuDialogText(), "删除失败");
}

TEST_F(ProfileMenu, RenameMovesTheFileAndReplacesAnotherOnlyAfterYes) {
    WriteProfile("abc.pf", 5);
    WriteProfile("def.pf", 6);
    CProfileMenu menu;
    Enter(menu, 5);
    // Its own name in other letters does nothing.
    Pick(menu, "abc.pf");
    ASSERT_EQ(menu.step, CProfileMenu::kTypingNewName);
    EXPECT_EQ(CTextInputInstance.GetText(), "abc") << "the entry starts with the old name";
    // Names are compared without regard to case, so ABC is the file's own name: there is no
    // question, no message and no move.
    Type(menu, "ABC");
    EXPECT_EQ(menu.step, CProfileMenu::kPicking);
    EXPECT_FALSE(IsMenuDialogShown());
    EXPECT_TRUE(Exists("abc.pf"));

    Pick(menu, "abc.pf");
    Type(menu, "xyz");
    EXPECT_EQ(MenuDialogText(), "名称变更完成");
    EXPECT_FALSE(Exists("abc.pf"));
    // The marker travels with the file, which shows that the profile was moved and not made anew
    // from the defaults.
    EXPECT_EQ(Marker("xyz.pf"), 5);
    Decide(menu);

    // Onto def: No keeps both, Yes replaces def with xyz's profile.
    for (bool yes : {false, true}) {
        Pick(menu, "xyz.pf");
        Type(menu, "def");
        ASSERT_EQ(menu.step, CProfileMenu::kQuestion);
        if (yes)
            Left(menu);
        Decide(menu);
        EXPECT_EQ(Marker("def.pf"), yes ? 5 : 6);
        EXPECT_EQ(Exists("xyz.pf"), !yes);
        if (yes) {
            EXPECT_EQ(MenuDialogText(), "名称变更完成");
            Decide(menu);
        }
    }
    // A file that vanished meanwhile is not moved, and the name it would have taken stays.
    WriteProfile("ghi.pf", 8);
    // The file was written without the menu's knowledge, so the picker is opened again to get a
    // list that contains it.
    OpenProfilePicker();
    Pick(menu, "ghi.pf");
    std::filesystem::remove(folder / "profile" / "ghi.pf");
    Type(menu, "def");
    Left(menu);
    Decide(menu);
    EXPECT_EQ(MenuDialogText(), "名称改变失败");
    // The yes had allowed def to be replaced, yet its marker is still 5: the target must not be
    // removed before the source is known to be there.
    EXPECT_EQ(Marker("def.pf"), 5);
    Decide(menu);
    Pick(menu, "def.pf");
    Type(menu, "d/e");
    EXPECT_EQ(menu.step, CProfileMenu::kFailed);
    EXPECT_NE(MenuDialogText().find("名称改变失败 ("), std::string::npos) << MenuDialogText();
    EXPECT_EQ(Marker("def.pf"), 5);
}

TEST_F(ProfileMenu, DecksAndKeysOpenOnALoadedCopyAndAVanishedOrDamagedProfileIsReported) {
    WriteProfile("abc.pf", 5);
    WriteProfile("def.pf", 6);
    // This menu goes on the layer's stack, unlike the local ones in the other tests, so that Top()
    // can tell whether an editor opened above it.
    CProfileMenu* menu = new CProfileMenu();
    PushMenu(menu);
    Enter(*menu, 0);
    Pick(*menu, "abc.pf");
    auto* decks = dynamic_cast<CProfileCharacterSelect*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(menu->workProfile.fileName, "abc.pf");
    EXPECT_NE(menu->workProfile.nameLabelTexture, 0u);
    EXPECT_EQ(menu->mode, CProfileMenu::kEditDecks) << "the picker is there again when the tiles close";
    // Closes the deck editor, which leaves the profile menu on top with its picker.
    GetMenuLayer().Stack().PopTop();

    // The list still names def.pf, so it can be picked although loading it must fail.
    std::filesystem::remove(folder / "profile" / "def.pf");
    Pick(*menu, "def.pf");
    EXPECT_EQ(GetMenuLayer().Stack().Top(), menu) << "nothing opens";
    EXPECT_EQ(menu->step, CProfileMenu::kFailed);
    EXPECT_NE(MenuDialogText().find("def.pf"), std::string::npos) << MenuDialogText();
    EXPECT_FALSE(GetMenuLayer().profileList.Contains("def.pf")) << "the list is made again";
    Decide(*menu);
    // A file damaged meanwhile is kept aside, not lost, and reported.
    std::ofstream(folder / "profile" / "abc.pf") << "not a profile";
    Pick(*menu, "abc.pf");
    EXPECT_EQ(GetMenuLayer().Stack().Top(), menu);
    EXPECT_NE(MenuDialogText().find("damaged"), std::string::npos) << MenuDialogText();
    // The unreadable file is found under a new name with .bad added, so its contents are not
    // overwritten.
    EXPECT_TRUE(Exists("abc.pf.bad"));
    Decide(*menu);
    Cancel(*menu);
    EXPECT_EQ(menu->mode, CProfileMenu::kList);

    WriteProfile("abc.pf", 5);
    // abc.pf was moved aside and has just been written again, so the list is refreshed before it
    // is picked.
    OpenProfilePicker();
    Enter(*menu, 1);
    Pick(*menu, "abc.pf");
    auto* keys = dynamic_cast<CProfileKeyConfig*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->PlayerIndex(), -1) << "no player is bound again";
}

TEST_F(ProfileMenu, BackClosesWithDecideAndCancelCloses) {
    CProfileMenu menu;
    // Enter presses decide on the back row itself but ignores the result, so the press is repeated
    // below to see that it closes.
    Enter(menu, CProfileMenu::kBackRow);
    EXPECT_EQ(menu.mode, CProfileMenu::kList);
    EXPECT_FALSE(Decide(menu));
    EXPECT_FALSE(Cancel(menu));
    graphics.Forget();
    // A false result only tells the caller to close the menu; the object is still there and can be
    // drawn.
    menu.Draw();
    EXPECT_FALSE(graphics.Draws<SpriteVertex>().empty());
}

}  // namespace
