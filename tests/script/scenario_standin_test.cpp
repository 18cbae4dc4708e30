/*
 * Checks the scenario script reader, the story table and the story session, first on short texts
 * written here and then on the mounted data set. A script is parsed into a flat list of commands;
 * GotoLabel moves the reading position and Update runs from there until a page or a sleep holds
 * the frame, returning false at the end of a part. The session builds on both: it loads a stage's
 * script and hands the opponent and phase codes of each battle to the match. The tests on real
 * data share a fixture that skips them when the archives are absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/system/id_maps.h"
#include "frontend/system/match_settings.h"
#include "script/scenario_data_standin.h"
#include "script/scenario_result.h"
#include "script/story_session_standin.h"
#include "support/battle_harness.h"

namespace {

using Kind = CScenarioData::CommandKind;

// One script text and the commands expected from it, each as its kind and its first argument. The
// name is printed on failure to tell the cases apart.
struct ReadCase {
    const char* name;
    const char* text;
    std::vector<std::pair<Kind, std::string>> commands;
};

TEST(ScenarioScriptReader, SplitsLinesIntoCommands) {
    const ReadCase cases[] = {
        {"label and text", "Label:Win\nYou win.@\n", {{Kind::Label, "Win"}, {Kind::Text, "You win."}}},
        {"blank lines and CR LF runs vanish", "\r\n\r\nLabel:A\r\n\r\nEnd:\r\n", {{Kind::Label, "A"}, {Kind::End, ""}}},
        {"comment only at the line start", "# note\n #text\n", {{Kind::Text, " #text"}}},
        {"an indented keyword is text", " Label:X\n", {{Kind::Text, " Label:X"}}},
        {"an unknown keyword is text, colon and all", "Hero:hello\n", {{Kind::Text, "Hero:hello"}}},
        {"a space before the colon keeps the keyword", "Label ignored:Y\n", {{Kind::Label, "Y"}}},
        {"keywords are case-sensitive", "label:Z\n", {{Kind::Text, "label:Z"}}},
        {"text ends at its first comma", "one, two@\n", {{Kind::Text, "one"}}},
        {"leading commas are skipped", "Label:,,Intermission12\n", {{Kind::Label, "Intermission12"}}},
        {"page marker removed", "next page\\\n", {{Kind::Text, "next page"}}},
        {"other commands are kept in place", "Face:a,b\nSleep:-4\n", {{Kind::Other, "Face"}, {Kind::Sleep, ""}}},
        {"an action names its character", "Action:,hero,401\n", {{Kind::Action, "hero"}}},
    };
    for (const ReadCase& c : cases) {
        CScenarioData scenario;
        scenario.Parse(c.text);
        const auto& commands = scenario.Commands();
        // The sizes have to agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(commands.size(), c.commands.size()) << c.name;
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_EQ(commands[i].kind, c.commands[i].first) << c.name << " #" << i;
            // The text of Sleep and End is not compared, so the empty strings in their cases are
            // mere fillers.
            if (c.commands[i].first != Kind::Sleep && c.commands[i].first != Kind::End) {
                EXPECT_EQ(commands[i].text, c.commands[i].second) << c.name << " #" << i;
            }
        }
    }
}

TEST(ScenarioScriptReader, AnActionWithoutAFighterToPerformItDoesNotHoldTheScript) {
    CScenarioData scenario;
    scenario.Parse("Character:hero,0,0,0\nAction:hero,401\nAction:nobody,7\nAfter@\n");
    EXPECT_EQ(scenario.Commands()[1].value, 401);
    // No battle is running: neither the declared nor the undeclared name has a fighter.
    EXPECT_TRUE(scenario.Update());
    EXPECT_EQ(scenario.PageText(), "After");
}

TEST(ScenarioScriptReader, GotoLabelFindsExactNamesAndAMissEndsThePart) {
    CScenarioData scenario;
    // A backslash ends a page, so each label here leads to one page that blocks Update. The last
    // label differs from "common2" in its capital letter alone.
    scenario.Parse("Label:common0\nA\\\nEnd:\nLabel:common1\nB\\\nEnd:\nLabel:Common2\n");
    EXPECT_TRUE(scenario.GotoLabel("common1"));
    EXPECT_TRUE(scenario.Update());
    EXPECT_EQ(scenario.PageText(), "B");
    EXPECT_TRUE(scenario.GotoLabel("common0"));
    EXPECT_FALSE(scenario.GotoLabel("common2")) << "labels compare exactly";
    EXPECT_FALSE(scenario.Update()) << "a missed label leaves the script at its end";
    // The win-quote pick counts consecutive labels until the first missing number.
    int found = 0;
    // Each jump searches for the exact name, whatever the last one left behind. common0 and
    // common1 are found and "common2" misses "Common2", so the count stops at 2.
    while (scenario.GotoLabel("common" + std::to_string(found)))
        ++found;
    EXPECT_EQ(found, 2);
}

TEST(ScenarioScriptReader, ScenesRunFrameByFrameAndEndByThemselves) {
    CScenarioData scenario;
    // The @ closes a text that stays on the page, so "third" is added below it, while the
    // backslash ends the page. "Later" stands behind End and belongs to another part.
    scenario.Parse("Character:a,1,2,0,FFFFFF\nLabel:Start\nFirst line\nsecond@\nthird\\\nSleep:2\nEnd:\nLater\\\n");
    scenario.RunUntilBlocked();
    // Frame by frame from "Start": each shown page holds one frame, the sleep its frames.
    std::vector<bool> frames;
    std::vector<std::string> pages;
    // Eight calls are more than the six expected, so a script that fails to end shows up as a
    // wrong list and not as a hang.
    for (int i = 0; i < 8; ++i) {
        frames.push_back(scenario.Update());
        pages.push_back(scenario.PageText());
        if (!frames.back())
            break;
    }
    // The first two frames show the pages, three more pass before End is reached, and the sixth
    // call reports the end.
    EXPECT_EQ(frames, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(pages[0], "First line<br>second");
    EXPECT_EQ(pages[1], "First line<br>second<br>third");
    // A script that never blocks ends in one call; an empty one at once.
    CScenarioData endless;
    // None of these lines carries a page marker, so nothing holds the frame and one Update runs to
    // the end.
    endless.Parse("a\nb\nc\n");
    EXPECT_FALSE(endless.Update());
    CScenarioData empty;
    EXPECT_FALSE(empty.Update());
}

// A table text with the stage count and the number of entries it should give for each stage.
struct TableCase {
    const char* name;
    const char* text;
    uint8_t stageCount;
    std::vector<size_t> entriesPerStage;
};

TEST(StoryTable, CountsAreCheckedAgainstTheRows) {
    // The first line declares the stages. Each stage then has a header whose third field declares
    // its entries, followed by rows of four card ids and a phase code. In "two stages" the header
    // 0,a,2 takes two rows and 0,b,1 takes one. Declared counts may exceed the rows present, and
    // reading then stops at the rows. The 999 must give 0 stages and not 231, which is what its
    // low 8 bits would leave in the uint8_t.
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
    ASSERT_EQ(bad.stages.size(), 1u);
    const StoryStage::Entry& entry = bad.stages[0].entries[0];
    // 70000 does not fit 16 bits, -1 is negative and x is no number, so all three become 0, while
    // 65535 is the largest id that fits and is kept. The phase code 128 is out of range too.
    EXPECT_EQ((std::vector<int>{entry.cards[0], entry.cards[1], entry.cards[2], entry.cards[3], entry.phaseCode}),
              (std::vector<int>{0, 0, 0, 65535, 0}));
}

class StorySessionData : public ::testing::Test {
protected:
    // A skip raised here also keeps the test body from running, so the bodies can rely on the
    // harness being there.
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_SKIP() << "the data kit's archives are missing";
        BuildIdMaps();
        harness_ = std::make_unique<BattleHarness>();  // mounts the data set
    }
    // Held by pointer so that it is built in SetUp after the check for the data; a plain member
    // would be built before SetUp runs.
    std::unique_ptr<BattleHarness> harness_;
};

TEST_F(StorySessionData, ReadsTheStoryTableStageByStage) {
    CStorySession session;
    session.Init(BattleHarness::kFighterClassId, nullptr, 2);
    EXPECT_EQ(session.stageCount, 2);
    MatchPlayer opponent;
    // Cards left from before, to show that ReadNextBattle replaces the deck and does not append to
    // it.
    opponent.deck = {1, 2, 3};
    session.ReadNextBattle(&opponent);
    EXPECT_EQ(opponent.characterId, FindCharacterId(session.Folder()));
    EXPECT_EQ(opponent.control, kControlStoryComputer);
    EXPECT_EQ(opponent.deck, (std::deque<uint16_t>{151, 150, 211})) << "the third column at difficulty 2";
    EXPECT_EQ(session.phases, (std::vector<uint8_t>{1, 12, 3}));
    EXPECT_EQ(session.PopPhaseCode(), 1);
    EXPECT_EQ(session.savedPhases, (std::vector<uint8_t>{1, 12, 3})) << "the saved copy stays whole";
    // Codes 12 and 3 are still waiting from the first battle; reading the next one drops them for
    // its own list.
    session.ReadNextBattle(&opponent);
    EXPECT_EQ(opponent.deck, (std::deque<uint16_t>{150, 210}));
    EXPECT_EQ(session.phases, (std::vector<uint8_t>{0, 4}));
    // Past the table: an opponent of id 0 with no cards.
    session.ReadNextBattle(&opponent);
    EXPECT_EQ(opponent.characterId, 0);
    EXPECT_TRUE(opponent.deck.empty());
    // 0 is also a real code, as the second battle's list begins with it, so the value alone does
    // not tell a caller that the list has run out.
    EXPECT_EQ(session.PopPhaseCode(), 0) << "an empty phase list gives 0";
}

TEST_F(StorySessionData, StageScriptsHoldTheLabelsTheBattleJumpsTo) {
    CStorySession session;
    session.Init(BattleHarness::kFighterClassId, nullptr, 0);
    session.LoadNextStage();
    EXPECT_EQ(session.stageCounter, 1);
    EXPECT_FALSE(session.scenario.Characters().empty()) << "the set-up before Start ran";
    // Starts at 1 to count the final call as well, the one that returns false and ends the loop.
    int introFrames = 1;
    while (session.Update())
        ++introFrames;
    EXPECT_GT(introFrames, 20) << "the intro runs its pages and its sleep";
    for (const char* label : {"Win", "Lose", "Timeout", "Continue", "Intermission12"})
        EXPECT_TRUE(session.GotoLabel(label)) << label;
    EXPECT_FALSE(session.GotoLabel("Intermission13"));
    // A stage without a script is an empty scenario: its parts end at once.
    session.LoadNextStage();
    session.LoadNextStage();
    // The counter keeps rising past the two stages the table holds for this fighter, and loading
    // there still leaves a usable, empty scenario.
    EXPECT_EQ(session.stageCounter, 3);
    EXPECT_FALSE(session.GotoLabel("Win"));
    EXPECT_FALSE(session.Update());
}

TEST_F(StorySessionData, EveryWinQuoteHasTheCommonLabels) {
    for (int32_t character = 0; character < kCharacterIdCount; ++character) {
        const std::string folder = GetCharacterName(character);
        if (folder.empty())
            continue;
        CScenarioData quote;
        // A failed load ends the whole test, so characters with higher ids go unchecked until it
        // is mended.
        ASSERT_TRUE(quote.Load("data/scenario/" + folder + "/win.txt")) << folder;
        int common = 0;
        while (quote.GotoLabel("common" + std::to_string(common)))
            ++common;
        // Four means common0 to common3 without a gap, since the count stops at the first missing
        // number.
        EXPECT_EQ(common, 4) << folder;
        EXPECT_TRUE(quote.GotoLabel("vantor0")) << folder;
        EXPECT_TRUE(quote.Update());
        EXPECT_FALSE(quote.Update()) << folder << ": a quote ends after its page";
    }
}

}  // namespace
