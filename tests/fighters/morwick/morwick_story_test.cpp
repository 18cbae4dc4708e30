// Morwick as the story opponent: each card group declares (770) and then runs its pattern, the
// final cards fade her into the final battle 750, which declares the last card under weather 20
// and has her commander start the attack modes; her scenario codes (an unknown one is done); the
// slabs carry the floor of their column, so that a fighter stands on a raised one; and a story
// stage against her runs to its final battle.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "battle/hud/info_manager_base.h"
#include "battle/weather/weather_manager.h"
#include "morwick_fixture.h"
#include "support/fighter_match_arena.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace morwick_test {
namespace {

struct MorwickStory : MorwickFixture {
    void SetUp() override {
        MorwickFixture::SetUp();
        morwick = &harness.AddFighter<Morwick>(0, "morwick", 0, {}, kControlStoryComputer);
        fighter = morwick;
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(9);
        harness.ResolveHitsWith(&manager);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        MorwickFixture::TearDown();
    }

    void Prepare(int16_t card) {
        morwick->objects->ReleaseAll();
        test_support::StandInStoryIdle(*morwick, *dummy, card);
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *morwick, frames); }

    StubBattleManager manager;
};

TEST_F(MorwickStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> moves;  // in order, after the declaration
    };
    const Case cases[] = {{2, {770, 710, 701}}, {5, {770, 720}}, {9, {770, 731, 701}}, {13, {770, 740, 701}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        BattleStateInstance.difficulty = 0;
        const std::vector<int16_t> actions = ActionsOver(900);
        EXPECT_TRUE(test_support::RunsInOrder(actions, c.moves));
        EXPECT_EQ(morwick->storyCardDeclared, 1);
    }
}

TEST_F(MorwickStory, TheFinalCardFadesHerIntoTheFinalBattle) {
    Prepare(17);
    BattleStateInstance.difficulty = 3;
    const std::vector<int16_t> actions = ActionsOver(400);
    ASSERT_TRUE(test_support::RunsInOrder(actions, {771, 750}));
    EXPECT_EQ(morwick->action, 750);
    EXPECT_EQ(morwick->sequenceIndex, 1);
    EXPECT_EQ(morwick->storyCardDeclared, 1);
    EXPECT_EQ(BattleStateInstance.weather, 20) << "the final battle's weather";
    EXPECT_GE(morwick->actionCounters[3], 1) << "a boss stage";
    EXPECT_EQ(Objects(MorwickObject::kCommander, 0).size(), 1u);
    EXPECT_EQ(morwick->x, 800.0f);
}

// The commander starts the mode her routine picked: at full life the fan (mode 2) of sixteen
// shots a wave; a boss stage at 7500 pauses her attacks and flashes.
TEST_F(MorwickStory, TheCommanderStartsTheModesAndABossStagePausesThem) {
    Prepare(17);
    BattleStateInstance.difficulty = 0;
    for (int i = 0; i < 600 && !(morwick->action == 750 && morwick->actionCounters[4] == 2); ++i)
        harness.Step();
    ASSERT_EQ(morwick->actionCounters[4], 2);
    for (int i = 0; i < 3; ++i)
        harness.Step();
    EXPECT_EQ(morwick->actionCounters[1], 1) << "the commander started the mode";
    EXPECT_EQ(Objects(MorwickObject::kCommander, 14).size(), 1u);
    EXPECT_EQ(Objects(MorwickObject::kCommander, 2).size(), 16u) << "one wave at difficulty 0";
    morwick->life = 7000;
    harness.Step();
    EXPECT_EQ(morwick->actionCounters[3], 2);
    EXPECT_GT(morwick->actionValues[4], 0.0f);
    EXPECT_GE(morwick->strikeInvulnerable, 179);
    harness.Step();
    EXPECT_TRUE(Objects(MorwickObject::kCommander, 2).empty()) << "the shots burst as she pauses";
}

// Her story computer turns her toward the opponent only as it starts the taunt or its jump (not
// as she declares), she declares again standing after a hit as from story idle, and with a final
// card it runs the mode routine in any action but the idle ones: in the fading declaration 771,
// due at full life, it picks the fan (mode 2) for 120 frames.
TEST_F(MorwickStory, HerStoryComputerTurnsHerOnlyForAMoveAndRunsTheModesOutsideTheFinalBattle) {
    Prepare(2);
    morwick->SetAction(kActionStand);
    morwick->fighterCounters[morwick_ids::kPhase] = 0;
    morwick->x = 600.0f;
    dummy->x = 800.0f;
    morwick->direction = -1;
    morwick->UpdateStoryComputerInput();
    EXPECT_EQ(morwick->direction, -1) << "a declaration, no turn";
    EXPECT_EQ(morwick->action, 770) << "standing with the phase cleared (as a hit leaves her), she declares";
    EXPECT_EQ(morwick->fighterCounters[morwick_ids::kPhase], 1);
    morwick->SetAction(kActionStand);
    morwick->UpdateStoryComputerInput();
    EXPECT_EQ(morwick->direction, 1);
    EXPECT_EQ(morwick->action, 710);

    Prepare(17);
    morwick->SetAction(771);
    morwick->fighterCounters[morwick_ids::kPhase] = 1;
    morwick->fighterCounters[morwick_ids::kCountdown] = 0;
    morwick->actionCounters[1] = 5;
    morwick->UpdateStoryComputerInput();
    EXPECT_EQ(morwick->fighterCounters[morwick_ids::kPhase], 2);
    EXPECT_EQ(morwick->fighterCounters[morwick_ids::kCountdown], 120);
    EXPECT_EQ(morwick->actionCounters[4], 2);
    EXPECT_EQ(morwick->actionCounters[1], 0) << "a new mode starts afresh";
}

// The life bounds of the final battle, each on its edge and a hair past it: the attack chosen when
// phase 1 falls due (7500 and above the fan; 5000..7499 fan and cross in turn; 2500..4999 the
// spray, its first time and every third; below 2500 the aimed beams, 120 frames at difficulty 0),
// and the boss stages at 7500, 5000 and 2500 life, which all rise in one frame when she drops past
// them at once.
TEST_F(MorwickStory, TheFinalBattlesLifeBoundsOnTheirEdges) {
    struct Due {
        const char* name;
        int16_t life;
        int16_t countdown;  // before the call, which first counts it down
        int16_t storyMode;
        int16_t roll;
        int32_t difficulty;
        int16_t phase;  // afterwards
        int16_t mode;
        int16_t countdownAfter;
        int16_t storyModeAfter;
    };
    const Due dues[] = {
        {"7500: the fan", 7500, 1, 0, 0, 1, 2, 2, 120, 0},
        {"not yet due", 7500, 2, 0, 0, 1, 1, 1, 1, 0},
        {"7499: the fan first", 7499, 1, 0, 0, 1, 2, 2, 120, 1},
        {"5000: the cross after the fan", 5000, 1, 1, 0, 1, 3, 3, 60, 0},
        {"4999: the spray the first time", 4999, 1, 0, 0, 1, 4, 1, 180, 1},
        {"2500: the spray every third", 2500, 1, 3, 1, 1, 4, 1, 180, 4},
        {"2499: the aimed beams", 2499, 1, 0, 0, 1, 7, 4, 60, 0},
        {"2499 at difficulty 0", 2499, 1, 0, 0, 0, 7, 4, 120, 0},
    };
    for (const Due& c : dues) {
        SCOPED_TRACE(c.name);
        Prepare(17);
        BattleStateInstance.difficulty = c.difficulty;
        morwick->SetAction(771);
        morwick->life = c.life;
        morwick->fighterCounters[morwick_ids::kPhase] = 1;
        morwick->fighterCounters[morwick_ids::kCountdown] = c.countdown;
        morwick->fighterCounters[morwick_ids::kMode] = c.storyMode;
        morwick->fighterCounters[morwick_ids::kRoll] = c.roll;
        morwick->UpdateStoryComputerInput();
        EXPECT_EQ(morwick->fighterCounters[morwick_ids::kPhase], c.phase);
        EXPECT_EQ(morwick->actionCounters[4], c.mode);
        EXPECT_EQ(morwick->fighterCounters[morwick_ids::kCountdown], c.countdownAfter);
        EXPECT_EQ(morwick->fighterCounters[morwick_ids::kMode], c.storyModeAfter);
    }

    struct Stage {
        int16_t life;
        int16_t stage;
        int16_t stageAfter;
    };
    const Stage stages[] = {{7501, 1, 1}, {7500, 1, 2}, {5001, 2, 2}, {5000, 2, 3},
                            {2501, 3, 3}, {2500, 3, 4}, {2500, 1, 4}};
    for (const Stage& c : stages) {
        SCOPED_TRACE(testing::Message() << "life " << c.life << " stage " << c.stage);
        Prepare(17);
        morwick->SetActionSequence(750, 1);
        morwick->life = c.life;
        morwick->actionCounters[3] = c.stage;
        morwick->strikeInvulnerable = 0;
        morwick->UpdateStoryComputerInput();
        EXPECT_EQ(morwick->actionCounters[3], c.stageAfter);
        EXPECT_EQ(morwick->strikeInvulnerable, c.stageAfter != c.stage ? 180 : 0);
    }
}

TEST_F(MorwickStory, HerScenarioCodesAndAnUnknownOneIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // the action set (-1: none)
        bool busy;
    };
    const Case cases[] = {
        {9, 797, false},   {50, 797, false},  {101, 798, false}, {132, 788, false}, {134, 780, false},
        {135, 781, false}, {137, 782, false}, {5, 0, false},     {136, -1, true},   {138, -1, true},
        {102, -1, true},   {7, -1, true},     {4242, -1, false}, {139, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        morwick->SetAction(300);
        const bool busy = morwick->HandleCharacterScenarioCommand(c.code);
        EXPECT_EQ(busy, c.busy);
        if (c.action >= 0)
            EXPECT_EQ(morwick->action, c.action);
    }
    Prepare(-1);
    morwick->HandleCharacterScenarioCommand(139);
    EXPECT_EQ(morwick->storySignal, 1);
    // 131 lowers the camera from 180 (set by 130) a frame a call.
    EXPECT_FALSE(morwick->HandleCharacterScenarioCommand(130));
    int calls = 1;
    while (morwick->HandleCharacterScenarioCommand(131) && calls < 400)
        ++calls;
    EXPECT_EQ(calls, 180);
}

// A slab carries the floor of its column: a fighter standing on a raised one stays on it; the floor
// follows the slab as her groundShift changes.
TEST_F(MorwickStory, AFighterStandsOnARaisedSlab) {
    Prepare(-1);
    for (float& shift : morwick->groundShift)
        shift = 200.0f;
    for (int c = 0; c < Morwick::kGroundColumns; ++c)
        morwick->SpawnObject(MorwickObject::kKnockOutSlab, 80.0f + 160.0f * static_cast<float>(c), 0.0f, 1, 255, 0.0f,
                             0.0f, static_cast<float>(c));
    harness.Step();
    dummy->x = 560.0f;
    dummy->y = 200.0f;
    dummy->vy = 0.0f;
    dummy->SetAction(kActionStand);
    for (int i = 0; i < 60; ++i) {
        harness.Step();
        ASSERT_EQ(dummy->y, 200.0f) << i;
        ASSERT_NE(dummy->action, kActionFall) << i;
    }
    for (float& shift : morwick->groundShift)
        shift = 100.0f;
    harness.Step();
    EXPECT_EQ(GetFloorHeightAtX(560.0f), 100.0f) << "the floor follows the slab";
}

// The eruption raises its slabs once and they follow her groundShift; knocked down (the event
// over) they fall back and, with any hand but the final card, go.
TEST_F(MorwickStory, TheEruptionsSlabsRiseAndFallBack) {
    Prepare(13);
    BattleStateInstance.difficulty = 1;
    morwick->x = 560.0f;
    morwick->SetAction(740);
    for (int i = 0; i < 60 && Objects(MorwickObject::kEruptionSlab).empty(); ++i)
        harness.Step();
    ASSERT_EQ(Objects(MorwickObject::kEruptionSlab).size(), 8u);
    EXPECT_EQ(morwick->storyEventFlag, 1);
    for (int i = 0; i < 30; ++i)
        harness.Step();
    const int c = 560 / 160;
    EXPECT_NEAR(GetFloorHeightAtX(560.0f), morwick->groundShift[c], 1.0f) << "her column rose";
    EXPECT_GT(morwick->groundShift[c], 0.0f);
    morwick->storyEventFlag = 0;
    for (int i = 0; i < 400 && !Objects(MorwickObject::kEruptionSlab).empty(); ++i)
        harness.Step();
    EXPECT_TRUE(Objects(MorwickObject::kEruptionSlab).empty()) << "one card, not the final one: they go";
    EXPECT_EQ(GetFloorHeightAtX(560.0f), 0.0f);
}

// Weather 20, which only her final battle brings: its declaration sets it shown, with the HUD's
// banner 310 and start notice 312, the sky of its column, and its gauge drains every second frame
// of the fight until the weather ends.
using MorwickFinalWeather = test_support::FighterMatchArena<Morwick>;

TEST_F(MorwickFinalWeather, WeatherTwentyShowsItsNoticesAndSkyAndDrains) {
    Begin();
    Morwick& m = Side(0);
    ASSERT_NE(CInfoManagerBaseInstance, nullptr);
    ASSERT_NE(CWeatherManagerInstance, nullptr);
    CInfoManagerBaseInstance->Reset();
    BattleStateInstance.weatherCounter = 500;
    m.SetAction(750);
    m.SetSequence(1);
    harness->Tick();
    ASSERT_EQ(m.actionCounters[3], 1) << "declared";
    EXPECT_EQ(BattleStateInstance.weather, 20);
    EXPECT_EQ(BattleStateInstance.shownWeather, 20);
    std::set<int32_t> notices;
    for (const InfoEffectObject* effect : CInfoManagerBaseInstance->infoEffects.LiveObjects())
        notices.insert(effect->action);
    EXPECT_EQ(notices.count(310), 1u) << "the banner";
    EXPECT_EQ(notices.count(312), 1u) << "the start notice";
    EXPECT_EQ(CWeatherManagerInstance->weather, 20) << "the sky's column";
    EXPECT_NE(CWeatherManagerInstance->skyPicture, CWeatherManager::kSkyPictureReset);
    BattleStateInstance.weatherCounter = 6;
    int ticks = 0;
    for (; ticks < 40 && BattleStateInstance.weather == 20; ++ticks)
        harness->Tick();
    EXPECT_EQ(BattleStateInstance.weather, kWeatherNone) << "drained away";
    EXPECT_GE(ticks, 11);
    EXPECT_LE(ticks, 13);
}

}  // namespace

// A story stage against a story-computer Morwick holding a final card, run by the game's story
// manager: she fades into her final battle, declares it under weather 20 and her attacks wear down
// the player who stands still. Her boss stages come at 7,500, 5,000 and 2,500 of life, so the card
// here has the life that shows them all.
TEST_F(StoryStageRun, AStageAgainstTheStoryMorwickRunsToItsFinalBattle) {
    cardLife = 10000;
    const std::set<int16_t> actions = Run(&MakeCharacter<Morwick>, {HandCard{16, 1, {}}});
    EXPECT_EQ(actions.count(771), 1u);
    EXPECT_EQ(actions.count(750), 1u);
    const CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    const Character& story = *manager->fighters[1];
    const Character& player = *manager->fighters[0];
    EXPECT_EQ(story.action, 750);
    EXPECT_EQ(story.storyCardDeclared, 1);
    EXPECT_EQ(BattleStateInstance.weather, 20);
    EXPECT_LT(player.life, player.maxLife / 2) << "her attacks hurt the player";
}

}  // namespace morwick_test
