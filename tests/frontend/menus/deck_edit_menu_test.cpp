/*
 * Exercises the deck editor and the character select that opens it, from single key presses to the
 * decks written to disk. The editor works on its own copy of a character's four decks, which
 * reaches the profile and its file only when the player leaves with yes and the checks pass.
 * Copies are limited by the score data's owned counts, so a test sets those before it edits. The
 * helpers send one press each and return the menu's update result, true while it stays open. Score
 * data is shared by the process and is saved and restored around each test.
 */
#include "frontend/menus/deck_edit_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "fighter/card_catalog.h"
#include "frontend/menus/deck_character_select.h"
#include "frontend/menus/menu_dialog.h"
#include "game/save/profile.h"
#include "game/save/score_data.h"
#include "replay_menu_fixture.h"

namespace {

// Serves both as the character id and as the index into the owned card tables.
constexpr int32_t kVantor = 0;
constexpr uint8_t kF1 = 59;

// The deck editor over the data set's card tables, a profile saved in the test's own folder and
// owned cards set by each test.
class DeckEdit : public ReplayMenuTest {
protected:
    DeckEdit() : ReplayMenuTest("skyvault_deck_edit") {}
    void SetUp() override {
        ReplayMenuTest::SetUp();
        CScoreData* score = GetScoreData();
        // These three tables are the parts of the score data that the tests change; TearDown
        // writes them back.
        savedScore_ = {score->commonCardCopies, score->ownedCardCopies[kVantor], score->playableCharacters};
        profile.SetDefaults();
        // The file has to exist before a test starts, since SavedDeck loads it to compare what is
        // on disk before and after an edit.
        ASSERT_TRUE(profile.Save("deck.pf"));
        // The default deck owned, as fresh score data has it.
        score->commonCardCopies.clear();
        score->ownedCardCopies[kVantor].clear();
        // Adds one owned copy per occurrence, so a card that stands twice in the default deck is
        // owned twice and the deck is exactly covered.
        for (uint16_t id : profile.GetDeck(nullptr, kVantor, 0))
            ++score->ownedCardCopies[kVantor][id];
    }
    void TearDown() override {
        // Menus left on the stack, such as the editor opened from character select, go first,
        // while the profile and score data they were opened on still exist.
        GetMenuLayer().Stack().Clear();
        CScoreData* score = GetScoreData();
        score->commonCardCopies = savedScore_.common;
        score->ownedCardCopies[kVantor] = savedScore_.own;
        score->playableCharacters = savedScore_.playable;
        SetKeyState(kF1, 0);
        ReplayMenuTest::TearDown();
    }
    static CInputManagerCluster& Input() { return *GetInputCluster(); }
    template <typename M>
    static bool Up(M& menu) { return Press(menu, Input().vertical, -1); }
    template <typename M>
    static bool Down(M& menu) { return Press(menu, Input().vertical); }
    template <typename M>
    static bool Left(M& menu) { return Press(menu, Input().horizontal, -1); }
    template <typename M>
    static bool Right(M& menu) { return Press(menu, Input().horizontal); }
    template <typename M>
    static bool Decide(M& menu) { return Press(menu, Input().buttons[0]); }
    template <typename M>
    static bool Cancel(M& menu) { return Press(menu, Input().buttons[1]); }
    // Holds F1 for one update, which sets the counts of the shown deck to zero. The key is
    // released at once so that later updates do not empty it again.
    static void ClearDeck(CProfileDeckEdit& menu) {
        SetKeyState(kF1, 1);
        menu.Update();
        SetKeyState(kF1, 0);
    }
    // Puts the list cursor on the card.
    static void Select(CProfileDeckEdit& menu, uint16_t id) {
        const std::vector<CProfileDeckEdit::Entry>& list = menu.List();
        const auto found =
            std::find_if(list.begin(), list.end(), [id](const CProfileDeckEdit::Entry& e) { return e.id == id; });
        ASSERT_NE(found, list.end()) << id;
        // Going down passes the last card and wraps round to the first, so cards above the cursor
        // are found too. The editor must not be in editing mode, where down changes a count
        // instead of moving.
        while (menu.listCursor.index != found - list.begin())
            Down(menu);
    }
    // Decide on the card, up (delta > 0) or down as often as delta says, decide again.
    static void Change(CProfileDeckEdit& menu, uint16_t id, int delta) {
        Select(menu, id);
        Decide(menu);
        for (int n = 0; n < std::abs(delta); ++n)
            (delta > 0 ? Up(menu) : Down(menu));
        Decide(menu);
    }
    // An absent card and an entry emptied to zero both give 0, so callers need not care whether
    // the list has been rebuilt since.
    static int Copies(const CProfileDeckEdit& menu, uint16_t id) {
        const auto found = menu.CurrentDeck().find(id);
        return found == menu.CurrentDeck().end() ? 0 : found->second;
    }
    // Leaves through the question with Yes; false when the editor closed.
    static bool AnswerYes(CProfileDeckEdit& menu) {
        Cancel(menu);
        EXPECT_TRUE(menu.QuestionShown());
        Left(menu);
        return Decide(menu);
    }
    // Reads the file into a fresh profile, so the result shows what was really written and not
    // what the test's own profile holds in memory.
    std::deque<uint16_t> SavedDeck(int32_t slot) {
        CProfile saved;
        EXPECT_TRUE(saved.Load("deck.pf"));
        return saved.GetDeck(nullptr, kVantor, slot);
    }

    CProfile profile;

private:
    struct {
        std::map<int32_t, int32_t> common, own;
        std::vector<int32_t> playable;
    } savedScore_;
};

TEST_F(DeckEdit, EachFilterListsItsCardsInTheTablesListOrder) {
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    // Loaded separately from the editor, so the expected lists are worked out from the card tables
    // and not from the list under test.
    CardTable own;
    ASSERT_TRUE(own.LoadCharacterCards(kVantor, false, false));
    const CardRecordMap& common = CardCatalog::commonCards;
    ASSERT_FALSE(common.empty());
    std::set<uint16_t> deckIds;
    for (uint16_t id : profile.GetDeck(nullptr, kVantor, 0))
        deckIds.insert(id);
    // A negative type takes the character's cards of whatever type.
    const auto ownIds = [&own](int type) {
        std::set<uint16_t> ids;
        for (const auto& [id, card] : own.records)
            if (type < 0 || card.type == type)
                ids.insert(id);
        return ids;
    };
    std::set<uint16_t> all = ownIds(-1);
    for (const auto& [id, card] : common)
        all.insert(id);
    std::set<uint16_t> commonIds;
    for (const auto& [id, card] : common)
        commonIds.insert(id);
    // The position in this array is the filter number, so the order has to match the editor's
    // filters: all, common, skill, spell, deck.
    const std::set<uint16_t> expected[] = {all, commonIds, ownIds(kCardTypeSkill), ownIds(2), deckIds};
    for (int32_t f = 0; f < CProfileDeckEdit::kFilterCount; ++f) {
        menu.BuildCardList(f);
        EXPECT_EQ(menu.CurrentFilter(), f);
        std::set<uint16_t> listed;
        // Starts below the smallest order, so the first card passes the ascending check.
        int32_t lastOrder = -1;
        bool ownSeenAtOrder = false;
        for (const CProfileDeckEdit::Entry& entry : menu.List()) {
            listed.insert(entry.id);
            ASSERT_NE(entry.card, nullptr) << "filter " << f;
            EXPECT_GE(entry.card->value9, lastOrder) << "filter " << f << " card " << entry.id;
            // Equal orders keep the common cards first.
            ownSeenAtOrder = entry.card->value9 == lastOrder && ownSeenAtOrder;
            // The flag says that a character card has been seen at the current order. Own then
            // common at order 5 fails, while own at 5 and common at 6 passes because the flag is
            // dropped when the order changes.
            EXPECT_FALSE(ownSeenAtOrder && commonIds.count(entry.id)) << "filter " << f << " card " << entry.id;
            ownSeenAtOrder = ownSeenAtOrder || !commonIds.count(entry.id);
            lastOrder = entry.card->value9;
        }
        EXPECT_EQ(listed, expected[f]) << "filter " << f;
        // The set swallows duplicates, so a difference in size means that a card was listed twice.
        EXPECT_EQ(listed.size(), menu.List().size()) << "filter " << f << " lists a card twice";
        EXPECT_EQ(menu.listCursor.index, 0);
    }
}

TEST_F(DeckEdit, TheEmptyDeckTabIsPassedOverInTheDirectionOfTravel) {
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    ClearDeck(menu);
    EXPECT_EQ(menu.DeckTotal(), 0);
    EXPECT_FALSE(menu.CurrentDeck().empty()) << "emptied entries stay until the list is made again";
    // Left from the first tab wraps to the deck tab, which is empty, and so goes on to the spell
    // cards. The right press that follows skips it the other way and lands on the first tab.
    Left(menu);
    EXPECT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kSpellCards);
    EXPECT_TRUE(menu.CurrentDeck().empty());
    Right(menu);
    EXPECT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kAllCards);
    Right(menu);
    EXPECT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kCommonCards);
}

TEST_F(DeckEdit, ADiagonalPressStepsTheListAndTheFilterTabsInOneFrame) {
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    Down(menu);
    // The cursor must have left the first card, or its return to 0 after the tab change would
    // prove nothing.
    ASSERT_EQ(menu.listCursor.index, 1);
    Input().vertical = 1;
    Input().horizontal = 1;
    menu.Update();
    Input().vertical = 0;
    Input().horizontal = 0;
    EXPECT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kCommonCards);
    EXPECT_EQ(menu.listCursor.index, 0) << "the new list starts at its first card";
}

TEST_F(DeckEdit, CopiesStayWithinTheOwnedAndFourAndCardsNotOwnedCanOnlyBeLowered) {
    CScoreData* score = GetScoreData();
    score->ownedCardCopies[kVantor][100] = 6;
    score->ownedCardCopies[kVantor][101] = 3;
    score->ownedCardCopies[kVantor][102] = 0;  // two copies stand in the default deck
    score->commonCardCopies[5] = 2;
    struct Case {
        uint16_t id;
        int before;
        int afterFiveUps;
        int afterOneDown;
        bool editable;
    };
    // The upper limit is the smaller of four and the owned count: six owned stops at 4, three
    // owned at 3. Card 102 has two copies in the deck but none owned, so up leaves it at 2 and
    // down gives 1.
    const Case cases[] = {
        {100, 2, 4, 3, true},  // six owned, four at most
        {101, 2, 3, 2, true},  // three owned
        {102, 2, 2, 1, true},  // none owned: only lowered
        {5, 0, 2, 1, true},    // a common card
        {7, 0, 0, 0, false},   // neither owned nor in the deck
    };
    for (const Case& c : cases) {
        // Unsaved edits end with the editor, so each case starts again from the profile's
        // unchanged deck.
        CProfileDeckEdit menu(&profile, kVantor, nullptr);
        Select(menu, c.id);
        EXPECT_EQ(Copies(menu, c.id), c.before) << c.id;
        Decide(menu);
        EXPECT_EQ(menu.Editing(), c.editable) << c.id;
        if (!c.editable)
            continue;
        const int total = menu.DeckTotal();
        // Five presses alternate up and right, as both add a copy. That is more than needed to
        // reach any limit, so the surplus ones must do nothing.
        for (int n = 0; n < 5; ++n)
            (n % 2 == 0 ? Up(menu) : Right(menu));
        EXPECT_EQ(Copies(menu, c.id), c.afterFiveUps) << c.id;
        Left(menu);
        EXPECT_EQ(Copies(menu, c.id), c.afterOneDown) << c.id;
        EXPECT_EQ(menu.DeckTotal(), total + c.afterOneDown - c.before) << c.id;
        // A held direction does not repeat.
        Press(menu, Input().vertical, 40);
        EXPECT_EQ(Copies(menu, c.id), c.afterOneDown) << c.id;
        Cancel(menu);
        EXPECT_FALSE(menu.Editing());
        EXPECT_FALSE(menu.QuestionShown()) << "cancel while editing only stops editing";
    }
}

TEST_F(DeckEdit, ProfileDecksKeepAtMostFourCopiesAndAreWrittenInAscendingOrder) {
    std::deque<uint16_t> read = {101, 100, 100, 100, 100, 100, 100, 7, 101};
    // Six copies of 100 are cut to four, one of 7 and two of 101 stay, which makes the total 1 + 4
    // + 2 = 7.
    const CProfileDeckEdit::Deck deck = CProfileDeckEdit::ReadProfileDeck(read);
    EXPECT_EQ(deck, (CProfileDeckEdit::Deck{{7, 1}, {100, 4}, {101, 2}}));
    EXPECT_EQ(CProfileDeckEdit::CountDeckCards(deck), 7);
    std::deque<uint16_t> written = {1, 2, 3};
    // The old contents are replaced and not added to, and an entry with count 0, like card 9,
    // writes nothing.
    CProfileDeckEdit::WriteDeckToProfile(written, {{101, 2}, {7, 1}, {100, 4}, {9, 0}});
    EXPECT_EQ(written, (std::deque<uint16_t>{7, 100, 100, 100, 100, 101, 101}));
}

TEST_F(DeckEdit, SavingNeedsTwentyCardsInEveryDeckAndNoDiscardsEveryChange) {
    // One copy of a common card has to be owned so that it can later take the place of a removed
    // card.
    GetScoreData()->commonCardCopies[5] = 1;
    const std::deque<uint16_t> before = SavedDeck(0);
    {
        // No leaves and discards all four decks.
        CProfileDeckEdit menu(&profile, kVantor, nullptr);
        Select(menu, 100);
        Decide(menu);
        Left(menu);
        // The first cancel ends the editing and the second brings up the question.
        Cancel(menu);
        Cancel(menu);
        ASSERT_TRUE(menu.QuestionShown());
        EXPECT_EQ(MenuDialogText(), "卡组构建即将结束。是否保留修改？");
        EXPECT_EQ(MenuYesNoIndex(), 1);
        EXPECT_FALSE(Decide(menu));
        EXPECT_EQ(SavedDeck(0), before);
        EXPECT_EQ(profile.GetDeck(nullptr, kVantor, 0), before);
    }
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    // Slot 2 one short: refused with the notice, whatever slot is shown.
    menu.SelectDeckSlot(2);
    // Slot 2 now has 19 cards. The editor then shows slot 0, which still has 20, to prove that the
    // check looks beyond the visible deck.
    Change(menu, 100, -1);
    menu.SelectDeckSlot(0);
    // True means still open: the save was refused, and the file keeps its old slot 2.
    EXPECT_TRUE(AnswerYes(menu));
    EXPECT_TRUE(menu.NoticeShown());
    EXPECT_EQ(MenuDialogText(), "卡组的卡片不是20张");
    EXPECT_EQ(SavedDeck(2), before);
    Decide(menu);
    EXPECT_FALSE(menu.NoticeShown());
    // Slot 2 whole again, and slot 0 trades a copy of card 100 for the common card 5.
    menu.SelectDeckSlot(2);
    Change(menu, 100, 1);
    menu.SelectDeckSlot(0);
    Change(menu, 100, -1);
    Change(menu, 5, 1);
    EXPECT_EQ(menu.DeckTotal(), 20);
    EXPECT_FALSE(AnswerYes(menu)) << "saved and closed";
    // Builds the expected deck by hand: one copy of 100 out, one 5 in, then sorted because decks
    // are written in ascending order.
    std::deque<uint16_t> traded = before;
    traded.erase(std::find(traded.begin(), traded.end(), 100));
    traded.push_front(5);
    std::sort(traded.begin(), traded.end());
    EXPECT_EQ(SavedDeck(0), traded);
    EXPECT_EQ(SavedDeck(2), before);
    // A successful save has to update the profile in memory as well as the file.
    EXPECT_EQ(profile.GetDeck(nullptr, kVantor, 0), traded);
}

TEST_F(DeckEdit, AFailedSaveSaysSoKeepsTheProfilesDecksAndStaysOpen) {
    GetScoreData()->commonCardCopies[5] = 1;
    const std::deque<uint16_t> before = profile.GetDeck(nullptr, kVantor, 0);
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    Change(menu, 100, -1);
    Change(menu, 5, 1);
    std::filesystem::remove_all(folder / "profile");
    // A plain file now stands where the profile folder was, so nothing can be saved below it. The
    // deck still has 20 cards, which makes the write the step that fails and not the count check.
    std::ofstream(folder / "profile") << "not a folder";
    EXPECT_TRUE(AnswerYes(menu));
    EXPECT_TRUE(menu.SaveFailed());
    EXPECT_TRUE(menu.NoticeShown());
    EXPECT_EQ(MenuDialogText(), "卡组保存失败");
    // The profile must keep its old deck after the failure, while the editor holds on to the
    // changed one so that the player can try again.
    EXPECT_EQ(profile.GetDeck(nullptr, kVantor, 0), before);
    EXPECT_EQ(Copies(menu, 5), 1) << "the work is kept";
}

TEST_F(DeckEdit, TheSlotRowLiesAboveTheFirstAndBelowTheLastCard) {
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    // Leaves the first filter on purpose, so that the return to it on a slot change can be seen.
    Right(menu);
    EXPECT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kCommonCards);
    Up(menu);
    ASSERT_TRUE(menu.SlotRow());
    Right(menu);
    EXPECT_EQ(menu.CurrentSlot(), 1);
    EXPECT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kAllCards) << "a new slot starts on the first filter";
    EXPECT_EQ(menu.listCursor.index, 0);
    Down(menu);
    EXPECT_FALSE(menu.SlotRow());
    EXPECT_EQ(menu.listCursor.index, 0);
    // From the first card, one press up reaches the slot row and a second goes on to the last
    // card. The row thus sits in the loop between last and first, which the presses down then
    // follow the other way.
    Up(menu);
    Up(menu);
    EXPECT_FALSE(menu.SlotRow());
    const int32_t last = static_cast<int32_t>(menu.List().size()) - 1;
    EXPECT_EQ(menu.listCursor.index, last) << "up from the slot row wraps to the last card";
    Down(menu);
    EXPECT_TRUE(menu.SlotRow());
    Down(menu);
    EXPECT_EQ(menu.listCursor.index, 0) << "down from the slot row goes on to the first card";
    Up(menu);
    Cancel(menu);
    EXPECT_TRUE(menu.QuestionShown());
    Cancel(menu);
    EXPECT_FALSE(menu.QuestionShown()) << "cancel at the question goes on editing";
}

TEST_F(DeckEdit, CardsNeitherTableKnowsAreListedWithTheDeckToBeTakenOut) {
    // Decks lie in one flat array, with a run of slots per character, so this is slot 0. The ids
    // are changed before the editor is built because it reads the decks when it is made.
    std::deque<uint16_t>& deck = profile.decks[kVantor * CProfile::kDeckSlots + 0];
    deck[0] = 999;
    deck[1] = 999;
    CProfileDeckEdit menu(&profile, kVantor, nullptr);
    // One step left from the first tab wraps to the deck tab, where a card without a record can
    // still be found.
    Left(menu);
    ASSERT_EQ(menu.CurrentFilter(), CProfileDeckEdit::kDeckCards);
    Select(menu, 999);
    // No record exists for the id, so the entry carries a null card, and code that walks the list
    // has to allow for that.
    EXPECT_EQ(menu.List()[static_cast<size_t>(menu.listCursor.index)].card, nullptr);
    Decide(menu);
    ASSERT_TRUE(menu.Editing());
    Up(menu);
    EXPECT_EQ(Copies(menu, 999), 2) << "not owned";
    // With no owned copies the count can go down but not up, which is how such a card gets out of
    // the deck.
    Down(menu);
    EXPECT_EQ(Copies(menu, 999), 1);
    graphics.Forget();
    // Drawing with the null card under the cursor must work and still produce sprites.
    menu.Draw();
    EXPECT_FALSE(graphics.Draws<SpriteVertex>().empty());
}

// Reuses the editor's fixture, which also restores the list of playable characters and clears an
// opened editor from the stack.
class DeckCharacterSelect : public DeckEdit {};

TEST_F(DeckCharacterSelect, TheLastRowSkipsItsGapsAndTheBackRowCloses) {
    GetScoreData()->playableCharacters = {0, 1, 15, 16, 17};
    CProfileCharacterSelect menu(&profile);
    EXPECT_EQ(menu.Count(), 5);
    EXPECT_EQ(menu.LastRow(), 1);
    EXPECT_EQ(menu.CharacterId(), 0);
    struct Step {
        const char* key;
        int32_t character;
    };
    // The first row holds 0, 1 and 15, the last row 16 and 17 with a gap between them. Down from
    // 15 lands on 17, and sideways moves jump the gap. Below lies the back row, reported as -1,
    // where right does nothing and down wraps to the first character.
    const Step steps[] = {
        {"right", 1},  {"right", 15}, {"down", 17},  // the last row's second tile
        {"right", 16},                               // right from there wraps to the first
        {"left", 17},  {"down", -1},  {"right", -1}, {"down", 0},
    };
    for (const Step& step : steps) {
        const std::string key = step.key;
        if (key == "right")
            Right(menu);
        else if (key == "left")
            Left(menu);
        else
            Down(menu);
        EXPECT_EQ(menu.CharacterId(), step.character) << key;
    }
    Up(menu);
    EXPECT_EQ(menu.CharacterId(), -1);
    EXPECT_FALSE(Decide(menu)) << "decide on the back row closes";

    GetScoreData()->playableCharacters = {0, 1, 15, 16};
    CProfileCharacterSelect four(&profile);
    Right(four);
    Right(four);
    // The cursor stands on 15, the third tile, and nothing lies directly below it, so it has to
    // move to the row's single tile.
    Down(four);
    EXPECT_EQ(four.CharacterId(), 16) << "a last row of one tile";
    // Unlike the back row, a character keeps the menu open and puts the deck editor on top of it.
    EXPECT_TRUE(Decide(four));
    auto* editor = dynamic_cast<CProfileDeckEdit*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(editor, nullptr);
    graphics.Forget();
    four.Draw();
    EXPECT_FALSE(graphics.Draws<SpriteVertex>().empty());
    // Sent straight to the character select, although the editor is on top of the stack; cancel
    // closes it.
    EXPECT_FALSE(Cancel(four));
}

}  // namespace
