// Every built fighter's story headless, on the data kit's data and the real fighter classes, from
// its first scene to its ending: the scenes run on with the keys held (the skip key, so an
// intermission's scene ends at once and the fight waits for the knocked-down opponent); in each
// fight the opponent is knocked down once it has played the story card at the head of its hand a
// while after declaring it (or, a card it never declares, after a long wait); round ends and
// intermissions come between the cards; the result screen brings in the next opponent. Each story
// plays at a difficulty of its own, and every story card its table deals at that difficulty must
// have been declared, stage by stage, against the opponent the table names; an opponent whose
// scene lays it on the scenario's prop comes to the fight with the prop landed and let go (scene
// codes 8 and 190).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "engine/io/csv_reader.h"
#include "fighter/character.h"
#include "fighter/character_ex.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/score_data.h"
#include "script/battle_manager_story.h"
#include "script/story_session.h"
#include "support/battle_harness.h"
#include "support/scoped_save_folder.h"
#include "support/story_stage_run.h"

namespace {

// A story card the opponent has not declared after this many fight frames never will be.
constexpr uint32_t kDeclarationWait = 3000;
// Frames of the declared card's pattern the opponent plays before the knock-out.
constexpr uint32_t kPlayAfterDeclaration = 90;
constexpr uint32_t kGetUpFrame = 49;
constexpr int16_t kKnockDown = 96;

struct Stage {
    int32_t opponent = -1;
    std::vector<int16_t> cards;
    bool operator==(const Stage&) const = default;
};

// The stages as the story table deals them at the difficulty.
std::vector<Stage> DealtStages(const std::string& folder, int32_t difficulty) {
    std::vector<Stage> stages;
    CCsvReader table;
    if (!table.Load("data/csv/" + folder + "/story.csv"))
        return stages;
    const int32_t count = table.NextInt();
    for (int32_t stage = 0; stage < count && table.NextRow(); ++stage) {
        table.NextInt();
        Stage dealt;
        dealt.opponent = FindCharacterId(table.NextString());
        const int32_t entries = table.NextInt();
        for (int32_t entry = 0; entry < entries && table.NextRow(); ++entry) {
            int32_t card = 0;
            for (int32_t column = 0; column <= difficulty; ++column)
                card = table.NextInt();
            dealt.cards.push_back(static_cast<int16_t>(card));
        }
        stages.push_back(dealt);
    }
    return stages;
}

struct StoryRun {
    int32_t result = kBattleContinue;
    std::vector<Stage> declared;  // the head cards the opponents declared, stage by stage
    int32_t results = 0;
    // The stages (from 1) whose opponent came to the fight with its scenario prop landed and let go.
    std::vector<int32_t> propsLetGo;
};

StoryRun RunStory(BattleHarness& harness) {
    StoryRun run;
    auto& manager = dynamic_cast<CBattleManagerStory&>(*harness.Manager());
    int32_t lastState = -1;
    const Character* lastOpponent = nullptr;
    bool declared = false;
    uint32_t declaredAt = 0;
    for (int tick = 0; tick < 120000; ++tick) {
        Character& player = *manager.fighters[0];
        Character& opponent = *manager.fighters[1];
        if (&opponent != lastOpponent)
            run.declared.push_back(Stage{opponent.characterId, {}});
        lastOpponent = &opponent;
        if (manager.state == kBattleResult && lastState != kBattleResult)
            ++run.results;
        if (manager.state == kBattleFight && lastState == kBattleRoundCall) {
            const auto* story = dynamic_cast<const CharacterEx*>(&opponent);
            if (story != nullptr && story->scenarioObjectLanded == 1 && story->storySignal == 1 &&
                (run.propsLetGo.empty() || run.propsLetGo.back() != static_cast<int32_t>(run.declared.size())))
                run.propsLetGo.push_back(static_cast<int32_t>(run.declared.size()));
        }
        if (manager.state != kBattleFight)
            declared = false;
        lastState = manager.state;
        if (manager.state == kBattleFight) {
            if (!declared && opponent.storyCardDeclared != 0 && !opponent.hand.empty()) {
                declared = true;
                declaredAt = manager.stateFrame;
                run.declared.back().cards.push_back(opponent.hand.front().id);
            }
            // A declared story card may take only a share of a blow: the blows go on until the card
            // is over.
            const bool knockOut = declared ? manager.stateFrame >= declaredAt + kPlayAfterDeclaration
                                           : manager.stateFrame >= kDeclarationWait;
            if (knockOut && opponent.life > 0) {
                manager.ApplyDamage(&player, &opponent, opponent.life + 100, 1000, 1, false);
                // Knocked down as by a blow, whose hurt frames start the story routine over: it
                // gets up again for its next card.
                if (opponent.life == 0) {
                    opponent.SetAction(kKnockDown);
                    opponent.damageTally = 0;
                    if (auto* story = dynamic_cast<CharacterEx*>(&opponent))
                        std::fill(std::begin(story->fighterCounters), std::end(story->fighterCounters), int16_t{0});
                }
            }
        }
        if (manager.state == kBattleRoundEnd && manager.stateFrame == kGetUpFrame) {
            opponent.knockedOut = 0;
            opponent.readyForNextRound = 1;
            player.readyForNextRound = 1;
        }
        run.result = harness.Tick();
        if (run.result != kBattleContinue)
            break;
    }
    return run;
}

struct Story {
    const char* folder;
    int32_t difficulty;
    std::vector<int32_t> propsLetGo;  // the stages whose scenes lay the opponent on its prop
    const char* opens = nullptr;      // the story that clearing this one offers
};

void PrintTo(const Story& story, std::ostream* out) {
    *out << story.folder << " at difficulty " << story.difficulty;
}

struct FighterStories : ::testing::TestWithParam<Story> {
    void SetUp() override { test_support::SetUpStoryBattles(); }
    void TearDown() override { test_support::TearDownStoryBattles(); }

    test_support::ScopedSaveFolder saveFolder{"skyvault_fighter_stories"};
};

}  // namespace

TEST_P(FighterStories, EveryStageIsFoughtAndEveryDealtStoryCardDeclaredUpToTheEnding) {
    const Story& story = GetParam();
    const int32_t fighter = FindCharacterId(story.folder);
    BattleHarness harness;
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeStory, 91, nullptr);
    GetMatchSettings()->players[0].characterId = fighter;
    GetMatchSettings()->difficulty = story.difficulty;
    harness.LoadMatch();
    const std::vector<Stage> dealt = DealtStages(story.folder, story.difficulty);
    ASSERT_FALSE(dealt.empty()) << "no story table";
    CStorySession& session = *CStorySessionInstance;
    ASSERT_EQ(session.stageCount, dealt.size());

    const StoryRun run = RunStory(harness);
    EXPECT_EQ(run.result, kBattleToEnding) << "the story did not reach its ending";
    EXPECT_EQ(run.results, static_cast<int32_t>(dealt.size())) << "a result screen per stage";
    EXPECT_EQ(run.propsLetGo, story.propsLetGo) << "the stages whose opponent's prop landed and was let go";
    ASSERT_EQ(run.declared.size(), dealt.size()) << "the opponents met";
    for (size_t stage = 0; stage < dealt.size(); ++stage) {
        EXPECT_EQ(run.declared[stage].opponent, dealt[stage].opponent) << "stage " << stage + 1;
        EXPECT_EQ(run.declared[stage].cards, dealt[stage].cards)
            << "stage " << stage + 1 << " against " << GetCharacterName(dealt[stage].opponent)
            << ": the cards declared, against the cards dealt";
    }

    session.LoadEnding();
    EXPECT_NE(GetScoreData()->storyCleared[fighter] >> story.difficulty & 1, 0) << "the story is marked cleared";
    if (story.opens != nullptr)
        EXPECT_NE(GetScoreData()->storyAvailable[FindCharacterId(story.opens)], 0) << story.opens << "'s story is offered";
    int frames = 0;
    while (frames < 3000 && session.scenario.staffRollRequested == 0 && session.Update())
        ++frames;
    EXPECT_NE(session.scenario.staffRollRequested, 0u) << "the ending asked for the staff roll";
}

INSTANTIATE_TEST_SUITE_P(Stories, FighterStories,
                         ::testing::Values(Story{"vantor", 1, {}}, Story{"quessa", 2, {4}}, Story{"lirrow", 3, {3}},
                                           Story{"nimbel", 0, {1}}, Story{"dorrick", 1, {1, 3}},
                                           Story{"hestra", 2, {4}}, Story{"zaphine", 3, {}}, Story{"ombrel", 0, {2}},
                                           Story{"gessamy", 1, {3}}, Story{"jossary", 2, {}}, Story{"kitterby", 1, {}},
                                           Story{"pirrel", 2, {}}, Story{"elbrin", 1, {}, "jossary"},
                                           Story{"clovan", 3, {}}, Story{"hollen", 1, {}},
                                           Story{"tundrel", 3, {}}, Story{"bellweth", 1, {}},
                                           Story{"ferrow", 2, {}}, Story{"drummel", 2, {}}),
                         [](const ::testing::TestParamInfo<Story>& info) { return std::string(info.param.folder); });
