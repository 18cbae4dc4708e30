/*
 * Tests the story mode's table, its stage scripts and the hand-over from the last battle to the
 * ending. A session is initialised with a fighter, the input and a difficulty; after that battles
 * are read from the table in order and stage scripts are loaded and run by Update. The scripts get
 * an input manager with a button held down, so that their pages pass without a player. The last
 * test runs the release of the battle's scenario and the loading of the ending in either order and
 * on two threads.
 */
#include "script/story_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/input_manager.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "support/battle_harness.h"

namespace {

// Expected outcome for one table text; entriesPerStage has one number for each stage that should
// be read.
struct TableCase {
    const char* name;
    const char* text;
    uint8_t stageCount;
    std::vector<size_t> entriesPerStage;
};

TEST(StoryTable, CountsAreCheckedAgainstTheRows) {
    // A stage header gives its entry count in the third field, and the rows below it hold four
    // card ids and a phase code. Counts that promise more than the text holds are cut to the rows
    // present: five declared stages with one written give 1. A negative count gives a stage with
    // no entries, while 999 stages give none at all.
    const TableCase cases[] = {
        {"two stages", "2\n0,a,2\n1,2,3,4,1\n1,2,3,4,12\n0,b,1\n5,6,7,8,0\n", 2, {2, 1}},
        {"entries run past the table", "1\n0,a,9\n1,2,3,4,1\n", 1, {1}},
        {"more stages declared than written", "5\n0,a,1\n1,2,3,4,1\n", 1, {1}},
        {"negative entry count", "1\n0,a,-3\n1,2,3,4,1\n", 1, {0}},
        {"empty table", "", 0, {}},
        {"no stages", "0\n0,a,1\n", 0, {}},
        {"stage count out of range", "999\n0,a,0\n", 0, {}},
    };
    for (const TableCase& c : cases) {
        const StoryTable table = StoryTable::Parse(c.text);
        EXPECT_EQ(table.stageCount, c.stageCount) << c.name;
        ASSERT_EQ(table.stages.size(), c.entriesPerStage.size()) << c.name;
        for (size_t s = 0; s < table.stages.size(); ++s)
            EXPECT_EQ(table.stages[s].entries.size(), c.entriesPerStage[s]) << c.name << " stage " << s;
    }
    // Ids and codes out of their ranges read as 0.
    const StoryTable bad = StoryTable::Parse("1\n0,a,1\n70000,-1,x,65535,128\n");
    // Stops the test before the next line would index an empty list.
    ASSERT_EQ(bad.stages.size(), 1u);
    const StoryStage::Entry& entry = bad.stages[0].entries[0];
    EXPECT_EQ((std::vector<int>{entry.cards[0], entry.cards[1], entry.cards[2], entry.cards[3], entry.phaseCode}),
              (std::vector<int>{0, 0, 0, 65535, 0}));
}

class StorySessionData : public ::testing::Test {
protected:
    // The check for the data comes first, because building the harness mounts the data set.
    void SetUp() override {
        SKYVAULT_REQUIRE_DATA_SET();
        BuildIdMaps();
        harness_ = std::make_unique<BattleHarness>();  // mounts the data set
        keys_.buttons[2] = 1;                          // held: the text runs on
    }
    std::unique_ptr<BattleHarness> harness_;
    // Sessions and quotes are given its address. As a fixture member it outlives them, since they
    // are locals of the test bodies.
    CInputManager keys_;
};

TEST_F(StorySessionData, ReadsTheStoryTableStageByStage) {
    CStorySession session;
    session.Init(BattleHarness::kFighterClassId, nullptr, 2);
    EXPECT_EQ(session.stageCount, 2);
    MatchPlayer opponent;
    // A deck left from before; the comparison below fails if the new cards are added to it.
    opponent.deck = {1, 2, 3};
    session.ReadNextBattle(&opponent);
    EXPECT_EQ(opponent.characterId, FindCharacterId(session.Folder()));
    EXPECT_EQ(opponent.palette, 1) << "the player's own fighter as the opponent wears the second palette";
    EXPECT_EQ(opponent.control, kControlStoryComputer);
    EXPECT_EQ(opponent.deck, (std::deque<uint16_t>{2, 6, 10})) << "the third column at difficulty 2";
    EXPECT_EQ(session.phaseCodes, (std::vector<uint8_t>{1, 12, 3}));
    // Codes leave from the front, so the first pop gives 1 out of 1, 12, 3.
    EXPECT_EQ(session.PopPhaseCode(), 1);
    EXPECT_EQ(session.keptPhaseCodes, (std::vector<uint8_t>{1, 12, 3})) << "the kept copy stays whole";
    session.ReadNextBattle(&opponent);
    EXPECT_EQ(opponent.deck, (std::deque<uint16_t>{6, 10}));
    EXPECT_EQ(session.phaseCodes, (std::vector<uint8_t>{0, 4}));
    // Past the table: an opponent of id 0 with no cards.
    session.ReadNextBattle(&opponent);
    EXPECT_EQ(opponent.characterId, 0);
    EXPECT_EQ(opponent.palette, 0) << "another fighter wears its first";
    EXPECT_TRUE(opponent.deck.empty());
    EXPECT_EQ(session.PopPhaseCode(), 0) << "an empty phase list gives 0";
}

TEST_F(StorySessionData, StageScriptsHoldTheLabelsTheBattleJumpsTo) {
    CStorySession session;
    session.Init(BattleHarness::kFighterClassId, &keys_, 0);
    session.LoadNextStage();
    EXPECT_EQ(session.stageIndex, 1);
    EXPECT_FALSE(session.scenario.Characters().empty()) << "the set-up before Start ran";
    int introFrames = 1;
    // The cap ends the loop if a page waits forever. The check below 1000 then tells a real end
    // from a run cut short.
    while (session.Update() && introFrames < 1000)
        ++introFrames;
    EXPECT_GT(introFrames, 20) << "the intro runs its pages and its sleep";
    EXPECT_LT(introFrames, 1000);
    for (const char* label : {"Win", "Lose", "Timeout", "Continue", "Intermission12"})
        EXPECT_TRUE(session.GotoLabel(label)) << label;
    EXPECT_FALSE(session.GotoLabel("Intermission13"));
    // A stage without a script is an empty scenario: its parts end at once.
    session.LoadNextStage();
    session.LoadNextStage();
    EXPECT_EQ(session.stageIndex, 3);
    EXPECT_FALSE(session.GotoLabel("Win"));
    EXPECT_FALSE(session.Update());
}

TEST_F(StorySessionData, EveryWinQuoteHasTheCommonLabels) {
    for (int32_t character = 0; character < kCharacterIdCount; ++character) {
        const std::string folder = GetCharacterName(character);
        if (folder.empty())
            continue;
        // A new object for each character, so labels of the last quote cannot satisfy the search.
        CScenarioData quote;
        quote.Init(&keys_);
        ASSERT_TRUE(quote.Load("data/scenario/" + folder + "/win.txt")) << folder;
        int common = 0;
        // Counts up from common0 to the first name not found; the 4 expected below stands for
        // common0 to common3.
        while (quote.GotoLabel("common" + std::to_string(common)))
            ++common;
        EXPECT_EQ(common, 4) << folder;
        EXPECT_TRUE(quote.GotoLabel("vantor0")) << folder;
        int frames = 0;
        // A quote's page may take several frames here, so the test asks for an end within 100
        // frames and not for an exact count.
        while (quote.Update() && frames < 100)
            ++frames;
        EXPECT_LT(frames, 100) << folder << ": a quote ends after its page";
    }
}

// The battle is unloaded on the loader thread while the game thread may already enter the ending:
// the battle's release of its stage characters never takes the ending's, whichever comes first.
TEST_F(StorySessionData, TheBattlesReleaseLeavesTheEndingsScenarioAlone) {
    const int32_t ferrow = FindCharacterId("ferrow");
    // The id goes straight into Init, so a name that is not found has to stop the test here.
    ASSERT_GE(ferrow, 0);
    enum class Order { ReleaseFirst, EndingFirst, SideBySide };
    for (const Order order : {Order::ReleaseFirst, Order::EndingFirst, Order::SideBySide}) {
        SCOPED_TRACE(static_cast<int>(order));
        CStorySession session;
        session.Init(ferrow, &keys_, 0);
        session.LoadNextStage();
        // Without characters from the stage script the release would have nothing to take, and the
        // checks below would prove nothing.
        ASSERT_FALSE(session.scenario.Characters().empty()) << "the stage script's set-up ran";
        if (order == Order::ReleaseFirst) {
            session.ReleaseBattleScenario();
            EXPECT_TRUE(session.scenario.Characters().empty()) << "the battle's characters go";
            session.LoadEnding();
        } else if (order == Order::EndingFirst) {
            session.LoadEnding();
            // The scenario already belongs to the ending, so this late release must leave it as it
            // is.
            session.ReleaseBattleScenario();
        } else {
            // The thread works on the session by reference. It is joined before the characters are
            // read and before the session goes out of scope; a std::thread destroyed while still
            // joinable would end the program. Either call may come first in a given run, so the
            // expectation must hold for both.
            std::thread unload([&session] { session.ReleaseBattleScenario(); });
            session.LoadEnding();
            unload.join();
        }
        EXPECT_FALSE(session.scenario.Characters().empty()) << "the ending's characters stay";
    }
}

}  // namespace
