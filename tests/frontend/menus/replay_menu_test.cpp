/*
 * Takes the replay menu through its top rows, its play list and its delete list, using real files
 * in a scratch save folder. A recorded match is serialised once, written out whole or altered, and
 * then listed by a menu built afterwards. Choosing an entry leads either to the replay store and a
 * scene request, to a notice, or to a delete question. The store, its loadedPath and the scene
 * request are process-wide, so the fixture clears them around each test.
 */
#include "frontend/menus/replay_menu.h"

#include <filesystem>
#include <fstream>

#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/replay_notices.h"
#include "frontend/scenes/scene_ids.h"
#include "menu_test_support.h"
#include "platform/input/dik_codes.h"
#include "replay_menu_fixture.h"

namespace {

namespace fs = std::filesystem;

// Adds single-press helpers and file helpers to the shared replay fixture. The press helpers
// return what the menu's update returned: true while it stays open, false once it closes.
class ReplayMenu : public ReplayMenuTest {
protected:
    ReplayMenu() : ReplayMenuTest("skyvault_replay_menu_") {}
    void SetUp() override {
        // The base has to run first because it sets the scratch folder in which the replay folder
        // is made.
        ReplayMenuTest::SetUp();
        // A new menu places its cursor by this path, so one left by an earlier test would change
        // the starting row.
        GetReplayStore()->loadedPath.clear();
        fs::create_directories(folder / "replay");
    }
    void TearDown() override {
        SetSceneRequestMode(kNoSceneRequestMode);
        GetReplayStore()->loadedPath.clear();
        ReplayMenuTest::TearDown();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    static bool Down(CMenuReplay& menu) { return PressFor(menu, Input().vertical); }
    static bool Right(CMenuReplay& menu) { return PressFor(menu, Input().horizontal); }
    static bool Decide(CMenuReplay& menu) { return PressFor(menu, Input().buttons[0]); }
    static bool Cancel(CMenuReplay& menu) { return PressFor(menu, Input().buttons[1]); }
    static bool Esc(CMenuReplay& menu) {
        // Escape is a key state and not a counter, so it is set and released around a single
        // update.
        SetKeyState(platform::dik::Escape, 1);
        const bool open = menu.Update();
        SetKeyState(platform::dik::Escape, 0);
        return open;
    }
    // Answers the open yes/no question: yes or no.
    static void Answer(CMenuReplay& menu, bool yes) {
        // The question opens on No, so Yes takes one step to the left before deciding.
        if (yes)
            PressFor(menu, Input().horizontal, -1);
        Decide(menu);
    }
    // A replay of a versus match as the game saves it (the replay folder is emptied first).
    std::vector<uint8_t> GoodReplay() {
        // Record removes the whole replay folder, so a test has to call this before it writes its
        // files.
        Record(kModeVersusComputer, true);
        return GetReplayStore()->Serialise(12, 24);
    }
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        // Makes the parent folders too, so a nested path such as replay/2026/01/deep.rep can be
        // written directly.
        fs::create_directories((folder / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a menu reads it.
        std::ofstream(folder / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool Exists(const std::string& relative) const { return fs::exists(folder / relative); }
    static void ChooseEntry(CMenuReplay& menu, const std::string& name) {
        // Steps down until the name is under the cursor. The limit of 40 presses ends the search
        // when the name is not listed, and the checks below then report it.
        for (int32_t n = 0; n < 40 && (menu.List().GetItem(menu.ListIndex()) == nullptr ||
                                       *menu.List().GetItem(menu.ListIndex()) != name);
             ++n)
            Down(menu);
        ASSERT_NE(menu.List().GetItem(menu.ListIndex()), nullptr) << name;
        ASSERT_EQ(*menu.List().GetItem(menu.ListIndex()), name);
    }
};

}  // namespace

TEST_F(ReplayMenu, AnEmptyFolderOffersNeitherPlayNorDeleteAndBackCloses) {
    CMenuReplay menu;
    EXPECT_EQ(GetSceneRequestMode(), 3) << "a replay started here plays in its recorded mode";
    EXPECT_EQ(menu.List().GetCount(), 0);
    EXPECT_TRUE(Decide(menu));
    EXPECT_EQ(menu.GetView(), CMenuReplay::kTop);
    Down(menu);
    EXPECT_TRUE(Decide(menu));
    EXPECT_EQ(menu.GetView(), CMenuReplay::kTop);
    Down(menu);
    graphics.Forget();
    menu.Draw();
    const CDesignObjectBase* back = menu.RowObject(CMenuReplay::kRowBack);
    ASSERT_NE(back, nullptr);
    // The highlight is the second quad drawn. Its first corner is 5 pixels below the row's object,
    // less the half pixel by which corners are recorded.
    EXPECT_EQ(graphics.Draws<SpriteVertex>().at(1).at(0).y, back->y + 5.0f - 0.5f) << "the highlight on the back row";
    EXPECT_GT(back->x, 0.0f);
    EXPECT_FALSE(Decide(menu)) << "back";
    CMenuReplay cancelled;
    EXPECT_FALSE(Cancel(cancelled));
}

TEST_F(ReplayMenu, AGoodReplayIsPlayedAndBadOnesNeverLoad) {
    // Each bad copy differs from the good bytes in one way: a changed byte 0, 3 or 11, the last
    // three bytes cut off, only the first two bytes kept, or nothing at all.
    const std::vector<uint8_t> good = GoodReplay();
    std::vector<uint8_t> foreign = good;
    foreign[0] ^= 0x5A;
    std::vector<uint8_t> future = good;
    future[3] = 0x7F;
    std::vector<uint8_t> damaged = good;
    damaged.resize(good.size() - 3);
    std::vector<uint8_t> noMatches = good;
    noMatches[4 + 7] = 0;  // the header's match count
    // The leading letters fix the order of the list, which puts a_good.rep on row 0 and
    // e_damaged.rep on row 4 for the cursor checks at the end.
    Write("replay/a_good.rep", good);
    Write("replay/b_foreign.rep", foreign);
    Write("replay/c_future.rep", future);
    Write("replay/d_truncated.rep", {good.begin(), good.begin() + 2});
    Write("replay/e_damaged.rep", damaged);
    Write("replay/f_no_matches.rep", noMatches);
    Write("replay/g_empty.rep", {});
    // The good replay was recorded in versus mode. Putting the store in story mode first makes it
    // visible if a bad file changes the store, and later shows that the good one really replaced
    // it.
    GetReplayStore()->Reset(1, kModeStory);

    CMenuReplay menu;
    ASSERT_EQ(menu.List().GetCount(), 7);
    ASSERT_TRUE(Decide(menu));
    ASSERT_EQ(menu.GetView(), CMenuReplay::kPlay);
    for (const char* bad :
         {"b_foreign.rep", "c_future.rep", "d_truncated.rep", "e_damaged.rep", "f_no_matches.rep", "g_empty.rep"}) {
        ChooseEntry(menu, bad);
        EXPECT_EQ(menu.NameLabelText(), std::string(bad)) << "the label names the chosen replay";
        EXPECT_TRUE(Decide(menu)) << bad;
        EXPECT_EQ(GetSceneRequest(), kNoSceneRequest) << bad << " started";
        EXPECT_EQ(GetReplayStore()->header.gameMode, kModeStory) << bad << " changed the store";
        EXPECT_TRUE(menu.IsLoadNoticeShown()) << bad << ": the player is told";
        EXPECT_TRUE(IsMenuDialogShown()) << bad;
        EXPECT_EQ(MenuDialogText(), kReplayLoadFailedText) << bad;
        const int32_t row = menu.ListIndex();
        Down(menu);
        EXPECT_EQ(menu.ListIndex(), row) << bad << ": the list waits while the notice is shown";
        // This press goes to the notice and not to the list, so it closes the notice without
        // trying the same file again.
        Decide(menu);
        EXPECT_FALSE(menu.IsLoadNoticeShown()) << bad << ": decide closes the notice";
        EXPECT_EQ(menu.GetView(), CMenuReplay::kPlay) << bad << ": back in the list";
    }
    // The cursor stands on the last entry, so stepping down has to wrap round to reach the first.
    ChooseEntry(menu, "a_good.rep");
    EXPECT_TRUE(Decide(menu));
    EXPECT_EQ(GetSceneRequest(), kSceneLoading);
    EXPECT_EQ(GetReplayStore()->header.gameMode, kModeVersusComputer);
    // Serialising with the same arguments as GoodReplay makes the bytes directly comparable with
    // the file.
    EXPECT_EQ(GetReplayStore()->Serialise(12, 24), good) << "the chosen file is the one in the store";
    EXPECT_EQ(GetReplayStore()->loadedPath, "replay/a_good.rep");

    // Opened again (after watching it), the cursor is on the replay watched last.
    SetSceneRequest(kNoSceneRequest);
    CMenuReplay again;
    EXPECT_EQ(again.ListIndex(), 0);
    // Row 0 is also where a menu starts with no path set, so a second path on row 4 is needed to
    // show that the cursor really follows it.
    GetReplayStore()->loadedPath = "replay/e_damaged.rep";
    CMenuReplay onDamaged;
    EXPECT_EQ(onDamaged.ListIndex(), 4);
}

TEST_F(ReplayMenu, FoldersAreEnteredAndLeftWithTheCursorBackOnTheFolder) {
    const std::vector<uint8_t> good = GoodReplay();
    // The root lists 2026, old and top.rep, so old is row 1. Inside it, row 1 is y.rep, which is
    // why entering that folder shows the second file and not the first.
    Write("replay/2026/01/deep.rep", good);
    Write("replay/2026/inner.rep", good);
    Write("replay/old/x.rep", good);
    Write("replay/old/y.rep", good);
    Write("replay/top.rep", good);
    CMenuReplay menu;
    Decide(menu);
    ASSERT_EQ(menu.List().GetCount(), 3) << "two folders, then the replay";
    ChooseEntry(menu, "old");
    ASSERT_EQ(menu.ListIndex(), 1);
    Decide(menu);
    EXPECT_EQ(menu.List().GetFolder(), "replay/old");
    EXPECT_EQ(menu.NameLabelText(), "old/y.rep") << "the cursor keeps its row number in the folder entered";
    Cancel(menu);
    EXPECT_EQ(menu.List().GetFolder(), "replay");
    EXPECT_EQ(*menu.List().GetItem(menu.ListIndex()), "old") << "back on the folder left";
    ChooseEntry(menu, "2026");
    Decide(menu);
    ChooseEntry(menu, "01");
    Decide(menu);
    ChooseEntry(menu, "deep.rep");
    Decide(menu);
    EXPECT_EQ(GetSceneRequest(), kSceneLoading);
    EXPECT_EQ(GetReplayStore()->loadedPath, "replay/2026/01/deep.rep");
    // The menu object is still usable after starting a replay, so the request is cleared and the
    // same menu is walked back out.
    SetSceneRequest(kNoSceneRequest);
    // Two cancels climb from 01 to 2026 and then to the root, still in the play view; only the
    // third leaves the list.
    Cancel(menu);
    Cancel(menu);
    EXPECT_EQ(menu.GetView(), CMenuReplay::kPlay);
    Cancel(menu);
    EXPECT_EQ(menu.GetView(), CMenuReplay::kTop) << "cancel at the root goes back to the rows";
    EXPECT_EQ(LabelColour(menu.RowObject(1)), 0xFFFFFFFFu);
}

TEST_F(ReplayMenu, DeletingAsksFirstKeepsTheRowAndSaysWhetherTheFileWent) {
    const std::vector<uint8_t> good = GoodReplay();
    for (const char* name : {"a.rep", "b.rep", "c.rep", "d.rep"})
        Write(std::string("replay/") + name, good);
    CMenuReplay menu;
    Down(menu);
    Decide(menu);
    ASSERT_EQ(menu.GetView(), CMenuReplay::kDelete);
    // The play row's label is grey while the delete list is open.
    EXPECT_EQ(LabelColour(menu.RowObject(0)), 0xFF808080u);
    ChooseEntry(menu, "b.rep");
    Decide(menu);
    ASSERT_EQ(menu.GetDeleteStep(), CMenuReplay::kQuestion);
    EXPECT_EQ(MenuYesNoIndex(), 1) << "the cursor starts on No";
    Answer(menu, false);
    EXPECT_EQ(menu.GetDeleteStep(), CMenuReplay::kBrowsing);
    EXPECT_TRUE(Exists("replay/b.rep"));

    Decide(menu);
    Answer(menu, true);
    EXPECT_FALSE(Exists("replay/b.rep"));
    EXPECT_EQ(MenuDialogText(), kReplayDeletedText);
    EXPECT_EQ(menu.GetDeleteStep(), CMenuReplay::kResultNotice);
    Decide(menu);
    EXPECT_EQ(menu.GetDeleteStep(), CMenuReplay::kBrowsing);
    // b.rep was row 1 of a, b, c, d. With it gone the list is a, c, d, and row 1 is now c.rep.
    EXPECT_EQ(*menu.List().GetItem(menu.ListIndex()), "c.rep") << "the same row number";

    // Another program removed the file meanwhile: the failure is said and the entry goes.
    ChooseEntry(menu, "d.rep");
    Decide(menu);
    // Removing the file after the question opened makes the delete itself fail, yet the list is
    // still read afresh and drops from three entries to two. The cursor was on row 2, which no
    // longer exists, so it goes to row 0.
    fs::remove(folder / "replay/d.rep");
    Answer(menu, true);
    EXPECT_EQ(MenuDialogText(), kReplayDeleteFailedText);
    EXPECT_EQ(menu.List().GetCount(), 2);
    Decide(menu);
    EXPECT_EQ(menu.ListIndex(), 0) << "after the last entry went, the first";

    // Esc closes at once, even over the question.
    Decide(menu);
    ASSERT_EQ(menu.GetDeleteStep(), CMenuReplay::kQuestion);
    // Closing with the question open counts as no answer, so the file stays.
    EXPECT_FALSE(Esc(menu));
    EXPECT_TRUE(Exists("replay/a.rep"));
}

TEST_F(ReplayMenu, LeftAndRightPageThroughALongList) {
    const std::vector<uint8_t> good = GoodReplay();
    for (int n = 0; n < 30; ++n) {
        char name[32];
        // The two digits make the row number match the file number, so row 12 is r12.rep.
        std::snprintf(name, sizeof name, "replay/r%02d.rep", n);
        Write(name, good);
    }
    CMenuReplay menu;
    Decide(menu);
    // A page in this list is 12 rows, so one step right from row 0 puts both the cursor and the
    // top of the window on 12.
    Right(menu);
    EXPECT_EQ(menu.ListIndex(), 12);
    EXPECT_EQ(menu.ListTop(), 12);
    EXPECT_EQ(menu.NameLabelText(), "r12.rep");
    // Drops earlier draws so that the count below covers this one call.
    graphics.Forget();
    menu.Draw();
    EXPECT_GE(graphics.Draws<SpriteVertex>().size(), 12u + 2u) << "seat, label, bar and twelve rows";
}
