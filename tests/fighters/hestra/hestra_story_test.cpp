// Hestra as the story opponent: her story computer player's patterns by head card, the story
// actions by difficulty, the scenario codes of her story scenes, and a story stage against her run
// to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "support/action_trace.h"
#include "battle/battle_state.h"
#include "game/save/score_data.h"
#include "game/game_mode.h"
#include "fighter/shared_object_conventions.h"
#include "hestra_skill_fixture.h"
#include "support/story_stage_run.h"

namespace hestra_test {
namespace {

enum CpuField { kCpuState = 3 };

struct HestraStory : HestraFixture {
    void SetUp() override {
        HestraFixture::SetUp();
        hestra = &harness.AddFighter<Hestra>(0, "hestra", 0, {}, kControlStoryComputer);
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(9);
        harness.ResolveHitsWith(&manager);
        ASSERT_EQ(hestra->controlMode, kControlStoryComputer);
    }
    void TearDown() override { BattleStateInstance.difficulty = 0; }

    // The head card, standing in story idle at x 300 facing the opponent at 800, nothing declared.
    void Prepare(int16_t card) { test_support::StandInStoryIdle(*hestra, *dummy, card); }

    // The actions she starts in the next `frames` frames, in order, each once.
    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *hestra, frames); }

    static bool Has(const std::vector<int16_t>& actions, int16_t id) { return test_support::HasAction(actions, id); }

    StubBattleManager manager;
};

TEST_F(HestraStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> expected;  // in this order among what she runs
    };
    const Case cases[] = {
        {0, {770, 701, 710}}, {3, {770, 701, 710}}, {4, {770, 720}}, {8, {770, 701}}, {12, {770, 740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        const std::vector<int16_t> actions = ActionsOver(400);
        ASSERT_TRUE(test_support::RunsInOrder(actions, c.expected));
        EXPECT_EQ(hestra->life, hestra->maxLife);
        EXPECT_EQ(hestra->storyCardDeclared, 1);
        if (c.card == 8) {
            EXPECT_TRUE(Has(actions, 730) || Has(actions, 731));
        }
    }
}

TEST_F(HestraStory, AgainstAKnockedOutOpponentSheHopsNoMoreAndAFreeFightGoesToTheComputerPlayer) {
    Prepare(0);
    hestra->fighterCounters[kCpuState] = 2;
    dummy->life = 0;
    harness.Step();
    EXPECT_EQ(hestra->fighterCounters[kCpuState], 1);
    EXPECT_NE(hestra->action, 710);
    Prepare(250);
    harness.Step();
    EXPECT_NE(hestra->action, kActionStoryIdle) << "the ordinary computer player stands her up";
    EXPECT_FALSE(Has(ActionsOver(120), 770));
}

TEST_F(HestraStory, AHitMakesHerDeclareAgainAtFullLifeAndTheCardCountsOneChallengeTry) {
    SetGameModeForTesting(kModeStory);
    CScoreData& score = *GetScoreData();
    dummy->characterId = 0;
    auto& records = score.challengeRecords[0];
    records.push_back(ChallengeRecord{hestra->characterId, 0, 4, 0, 0, 0});
    const size_t record = records.size() - 1;
    Prepare(4);
    ActionsOver(30);
    EXPECT_EQ(records[record].tries, 1);
    ASSERT_EQ(hestra->fighterCounters[kCpuState], 1);
    hestra->SetAction(60);
    hestra->life = 100;
    harness.Step();
    EXPECT_EQ(hestra->fighterCounters[kCpuState], 0);
    const std::vector<int16_t> after = ActionsOver(300);
    EXPECT_TRUE(Has(after, 770));
    EXPECT_EQ(hestra->life, hestra->maxLife);
    EXPECT_EQ(records[record].tries, 1) << "declared again, counted once";
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(record));
    SetGameModeForTesting(kModeVersusPlayers);
}

TEST_F(HestraStory, TheSlashBeamFiresASecondBeamAtTheHardestDifficultyOnly) {
    for (int32_t difficulty : {0, 3}) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(200);
        hestra->hand.clear();
        hestra->objects->ReleaseAll();
        hestra->companionSpawned = 1;
        hestra->SetAction(710);
        int beams = 0;
        for (int frame = 0; frame < 40 && beams == 0; ++frame) {
            harness.Step();
            beams = static_cast<int>(Objects(*hestra, 900, 0).size());
        }
        EXPECT_EQ(beams, difficulty == 3 ? 2 : 1);
        EXPECT_EQ(Objects(*hestra, 900, 5).size(), 8u) << "the ring of debris";
    }
}

// The slash's phases run on in a frame: the slash beam fires its tip in the very frame it has
// opened, and a tip shot that hits starts closing in that frame.
TEST_F(HestraStory, TheSlashBeamsPhasesRunOnInAFrame) {
    struct Case {
        const char* name;
        float sequence;
        bool hit;
    };
    for (const Case c : {Case{"slash beam opens", 0.0f, false}, Case{"tip shot hits", 1.0f, true}}) {
        SCOPED_TRACE(c.name);
        hestra->objects->ReleaseAll();
        hestra->companionSpawned = 1;
        hestra->SetAction(710);
        hestra->actionCounters[0] = 1;
        auto* beam = static_cast<HestraObject*>(
            hestra->SpawnObject(900, 400.0f, 200.0f, 1, 1, -60.0f, 2.0f, c.sequence));
        ASSERT_NE(beam, nullptr);
        int frames = 0;
        while (beam->objectCounters[0] == 0 && frames++ < 20)
            beam->Update();
        ASSERT_EQ(beam->objectCounters[0], 1);
        if (!c.hit) {
            EXPECT_EQ(Objects(*hestra, 900, 1).size(), 1u) << "the tip fired in the frame it opened";
            continue;
        }
        beam->hitResult = 1;
        beam->Update();
        EXPECT_EQ(beam->objectCounters[0], 2);
        EXPECT_EQ(beam->hitCounter, 0);
        EXPECT_FLOAT_EQ(beam->scaleY, 0.99f);
        EXPECT_EQ(shared_objects::Alpha(*beam), 250);
    }
}

TEST_F(HestraStory, TheFlowerBarrageThrowsItsFlowersOnTheLastSettingOrOneHomingEmitter) {
    BattleStateInstance.difficulty = 1;
    int barrages = 0, emitters = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Prepare(200);
        hestra->hand.clear();
        hestra->SetAction(720);
        int flowers = 0;
        bool emitter = false;
        while (hestra->action == 720) {
            harness.Step();
            emitter = emitter || !Objects(*hestra, 901, 6).empty();
            flowers = std::max(flowers, static_cast<int>(hestra->actionCounters[0]));
        }
        if (emitter) {
            ++emitters;
            EXPECT_EQ(flowers, 0);
        } else {
            ++barrages;
            EXPECT_EQ(flowers, 20) << "every 10 frames, 20 flowers, whatever the difficulty";
        }
        EXPECT_EQ(hestra->action, kActionStoryIdle);
    }
    EXPECT_GT(barrages + emitters, 0);
}

TEST_F(HestraStory, ABarrageWithoutAnIntervalThrowsNothing) {
    Prepare(200);
    hestra->hand.clear();
    hestra->SetAction(720);
    hestra->SetSequence(2);
    hestra->actionCounters[1] = 0;
    hestra->actionCounters[2] = 20;
    int flowers = 0;
    for (int frame = 0; frame < 120 && hestra->action == 720; ++frame) {
        harness.Step();
        flowers += static_cast<int>(Objects(*hestra, 901, 8).size());
    }
    EXPECT_EQ(flowers, 0);
    EXPECT_EQ(hestra->actionCounters[0], 0);
}

TEST_F(HestraStory, ScenarioCodesPlaceAndPoseHerAndAnUnknownCodeIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // -1: unchanged
        float x;         // -1: not checked
        float y;
        bool busy;
    };
    const Case cases[] = {
        {1, -1, 100.0f, -1.0f, false},      {3, -1, -1.0f, -1.0f, false},     {5, 0, 0.0f, 0.0f, false},
        {6, 790, 480.0f, 800.0f, false},    {9, 795, 70.0f, 240.0f, false},   {50, 797, 1218.0f, 160.0f, false},
        {101, 798, 1218.0f, 160.0f, false}, {104, 796, 100.0f, 0.0f, false},  {110, 796, -1.0f, -1.0f, false},
        {120, 796, -1.0f, -1.0f, false},    {12345, -1, -1.0f, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(200);
        hestra->hand.clear();
        const int16_t before = hestra->action;
        EXPECT_EQ(hestra->HandleScenarioCommand(c.code), c.busy);
        EXPECT_EQ(hestra->action, c.action < 0 ? before : c.action);
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(hestra->x, c.x);
        }
        if (c.y >= 0.0f) {
            EXPECT_FLOAT_EQ(hestra->y, c.y);
        }
    }
    // The waits: 7 until she stands, 102 until she idles in her story pose.
    Prepare(200);
    hestra->SetAction(kActionStoryIdle);
    EXPECT_TRUE(hestra->HandleScenarioCommand(7));
    EXPECT_FALSE(hestra->HandleScenarioCommand(102));
    hestra->SetAction(kActionStand);
    EXPECT_FALSE(hestra->HandleScenarioCommand(7));
    EXPECT_TRUE(hestra->HandleScenarioCommand(102));
    // 103 switches the sparkle emitter on for 180 frames.
    EXPECT_FALSE(hestra->HandleScenarioCommand(103));
    EXPECT_EQ(hestra->ambientSparkle, 1);
    EXPECT_EQ(hestra->ambientSparkleTimer, 180);
    // 8 lays her down on the prop that carries her.
    EXPECT_FALSE(hestra->HandleScenarioCommand(8));
    EXPECT_EQ(hestra->action, 139);
    ASSERT_EQ(Objects(*hestra, 999).size(), 1u);
    HestraObject* prop = Objects(*hestra, 999)[0];
    prop->x = 700.0f;
    harness.Step();
    EXPECT_FLOAT_EQ(hestra->x, prop->x);
}

TEST_F(HestraStory, TheFlightSendsTheCompanionToTheMiddleForItsBarrage) {
    Prepare(200);
    hestra->hand.clear();
    harness.Step();
    HestraObject* companion = Companion(*hestra);
    ASSERT_NE(companion, nullptr);
    hestra->SetAction(740);
    bool barrage = false;
    for (int frame = 0; frame < 400 && hestra->action == 740; ++frame) {
        harness.Step();
        barrage = barrage || companion->sequenceIndex == HestraObject::kStoryBarrage;
    }
    EXPECT_TRUE(barrage);
    EXPECT_FALSE(Objects(*hestra, 930).empty()) << "rings and aimed lines";
}

// Her story motions belong to the frame the step shows: the flight steers toward the middle from
// the very tick its sequence 1 starts and holds there after 120 frames of it; the flower barrage's
// turn back at frame 270 steps its new sequence at once.
TEST_F(HestraStory, TheFlightAndTheTurnBackMoveOnTheFrameTheStepShows) {
    Prepare(200);
    hestra->hand.clear();
    hestra->SetAction(740);
    for (int frame = 0; frame < 200 && hestra->action == 740 && !hestra->SequenceBegins(1); ++frame)
        harness.Step();
    ASSERT_TRUE(hestra->SequenceBegins(1));
    EXPECT_NE(hestra->vx, 30.0f) << "steered on this tick, no longer the dash's 30";
    EXPECT_LT(std::fabs(hestra->vx), 30.0f);
    int frames = 0;
    while (hestra->action == 740 && hestra->sequenceIndex == 1 && frames < 300) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(hestra->sequenceIndex, 2);
    EXPECT_EQ(frames, 120);

    Prepare(200);
    hestra->hand.clear();
    hestra->SetAction(720);
    hestra->SetSequence(1);
    const int8_t facing = hestra->direction;
    for (int frame = 0; frame < 400 && hestra->action == 720 && hestra->sequenceIndex == 1; ++frame)
        harness.Step();
    ASSERT_EQ(hestra->sequenceIndex, 3);
    EXPECT_EQ(hestra->direction, -facing);
    EXPECT_EQ(hestra->sequenceElapsed, 1) << "the turning frame stepped";
}

// Order 10 sends the idle companion into its story flight with its pulse started over (the
// trail sparks it strews follow the pulse angle).
TEST_F(HestraStory, TheFlightOrderStartsTheCompanionsPulseOver) {
    Prepare(200);
    hestra->hand.clear();
    harness.Step();
    HestraObject* companion = Companion(*hestra);
    ASSERT_NE(companion, nullptr);
    ASSERT_EQ(companion->sequenceIndex, 0);
    companion->objectCounters[0] = 37;
    hestra->companionOrder = 10;
    harness.Step();
    EXPECT_EQ(companion->sequenceIndex, HestraObject::kStoryFlight);
    EXPECT_EQ(companion->objectCounters[0], 0);
    EXPECT_EQ(hestra->companionOrder, 10) << "the flight keeps the order";
}

// Her story objects spawned directly, as tables by difficulty.
struct HestraStoryObjects : HestraStory {
    HestraObject* Spawn(int16_t action, float atX, float atY, float p0, float p1, float p2) {
        return static_cast<HestraObject*>(hestra->SpawnObject(action, atX, atY, 1, 1, p0, p1, p2));
    }
    // Objects of the action and sequence that came out over `frames` frames.
    int CountMade(int16_t action, int16_t sequence, int frames) {
        std::set<ManagedHandle> seen;
        for (int frame = 0; frame < frames; ++frame) {
            harness.Step();
            for (HestraObject* o : Objects(*hestra, action, sequence))
                seen.insert(o->handle);
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(HestraStoryObjects, TheHomingEmitterDropsItsFlowersByDifficulty) {
    constexpr int kFlowers[] = {4, 7, 10, 12};
    for (int32_t difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        BattleStateInstance.difficulty = difficulty;
        Prepare(200);
        hestra->hand.clear();
        hestra->objects->ReleaseAll();
        hestra->companionSpawned = 1;
        HestraObject* emitter = Spawn(901, 600.0f, 300.0f, 0.0f, 20.0f, 6.0f);
        ASSERT_EQ(emitter->objectCounters[2], kFlowers[difficulty]);
        EXPECT_EQ(CountMade(901, 5, 250), kFlowers[difficulty]);
        EXPECT_TRUE(Objects(*hestra, 901, 6).empty()) << "the emitter ends with its last flower";
    }
}

// A barrage ring bullet that has struck is spent in that same frame: its flash, then at twice its
// size less 5 per cent, stopped where it is, 5 fainter, with no hit left.
TEST_F(HestraStoryObjects, ABarrageBulletThatStruckStopsAndFadesInThatFrame) {
    Prepare(200);
    hestra->hand.clear();
    hestra->objects->ReleaseAll();
    hestra->companionSpawned = 1;
    HestraObject* bullet = Spawn(930, 600.0f, 300.0f, 0.0f, 6.0f, 3.0f);
    harness.Step();
    const float x = bullet->x;
    ASSERT_EQ(bullet->colour >> 24, 255u);
    bullet->hitCounter = 0;  // it struck
    harness.Step();
    ASSERT_EQ(bullet->objectCounters[0], 1) << "spent";
    EXPECT_EQ(Objects(*hestra, 930, 4).size(), 1u) << "its flash";
    EXPECT_FLOAT_EQ(bullet->scaleX, 1.9f);
    EXPECT_EQ(bullet->colour >> 24, 250u);
    EXPECT_EQ(bullet->x, x) << "stopped";
    EXPECT_EQ(bullet->vx, 0.0f);
}

TEST_F(HestraStoryObjects, ABarrageBulletBurstsOnTheMarkedLineAboveTheLowestDifficulty) {
    struct Case {
        int32_t difficulty;
        int bullets;  // -1: it does not burst
    };
    for (const Case c : {Case{0, -1}, Case{1, 3}, Case{3, 7}}) {
        SCOPED_TRACE(c.difficulty);
        BattleStateInstance.difficulty = c.difficulty;
        Prepare(200);
        hestra->hand.clear();
        hestra->objects->ReleaseAll();
        hestra->companionSpawned = 1;
        HestraObject* bullet = Spawn(930, 600.0f, 300.0f, 0.0f, 0.0f, 3.0f);
        const ManagedHandle handle = bullet->handle;
        hestra->markSet = 1;
        hestra->markX = 500.0f;
        hestra->markY = 310.0f;  // the line runs level, 10 below the bullet
        hestra->markAngle = 0.0f;
        harness.Step();
        const auto live = Objects(*hestra, 930, 3);
        const bool burst = std::none_of(live.begin(), live.end(), [&](HestraObject* o) { return o->handle == handle; });
        EXPECT_EQ(burst, c.bullets >= 0);
        if (c.bullets >= 0) {
            EXPECT_EQ(static_cast<int>(Objects(*hestra, 930, 2).size()), c.bullets);
        }
    }
}

// The ground attacks hit an opponent standing in the corner right in front of her again and
// again, but each runs out: the runner leaves the stage and the rush stands its time, then ends.
// An opponent caught by one (she attacks no more: no card) is out of its hurt actions, and nothing
// of the attack that hits is left, well within the bound (the rush's opening plays into its hold
// of 120 frames: held, it kept the opponent in its hurt actions for good, a hit every 15 frames).
TEST_F(HestraStory, AnOpponentCaughtByAGroundAttackGetsFreeWhenItIsOver) {
    constexpr int kBound = 300;
    BattleStateInstance.difficulty = 3;
    for (const int16_t attack : {730, 731}) {
        SCOPED_TRACE(attack);
        Prepare(-1);
        hestra->objects->ReleaseAll();
        dummy->SetAction(0);
        dummy->x = kStageMaxX;  // in the corner, where no hit pushes it out of the attack
        hestra->x = dummy->x - 150.0f;
        hestra->SetAction(attack);
        int hurtFrames = 0;
        int lastHurt = -1;
        for (int frame = 0; frame < kBound; ++frame) {
            harness.Step();
            dummy->life = dummy->maxLife;
            if (dummy->IsInHurtAction()) {
                ++hurtFrames;
                lastHurt = frame;
            }
        }
        EXPECT_GT(hurtFrames, 0) << "the attack caught the opponent";
        EXPECT_LT(lastHurt, kBound - 30) << "still held in its hurt actions";
        EXPECT_TRUE(Objects(*hestra, 902, 6).empty() && Objects(*hestra, 902, 7).empty() &&
                    Objects(*hestra, 902, 5).empty())
            << "the attack is still out";
    }
}

// The ground runner's slash lines are clipped by a mask made where each line is drawn: scale 10 by
// 10, at the line's own place, facing her way (here to the left).
TEST_F(HestraStory, TheGroundRunnersSlashLinesCarryTheirMaskWhereTheyAreDrawn) {
    Prepare(-1);
    hestra->objects->ReleaseAll();
    hestra->x = 900.0f;
    dummy->x = 300.0f;
    hestra->direction = -1;
    hestra->SetAction(730);
    std::set<ManagedHandle> seen;
    int lines = 0;
    for (int frame = 0; frame < 200 && lines < 3; ++frame) {
        harness.Step();
        for (HestraObject* line : Objects(*hestra, 902, 2)) {
            if (!seen.insert(line->handle).second)
                continue;
            ++lines;
            ASSERT_NE(line->maskSprite, nullptr);
            EXPECT_FLOAT_EQ(line->maskSprite->x, line->x);
            EXPECT_FLOAT_EQ(line->maskSprite->y, line->y);
            EXPECT_FLOAT_EQ(line->maskSprite->scaleX, 10.0f);
            EXPECT_FLOAT_EQ(line->maskSprite->scaleY, 10.0f);
            EXPECT_EQ(line->maskSprite->direction, -1);
        }
    }
    EXPECT_EQ(lines, 3);
}

TEST_F(HestraStoryObjects, ADebrisSpinNeverSettlesBelowHalfADegree) {
    Prepare(200);
    hestra->hand.clear();
    HestraObject* debris = Spawn(902, 600.0f, 300.0f, -90.0f, 10.0f, 10.0f);
    for (float spin : {0.1f, -0.2f, 2.0f}) {
        debris->objectValues[0] = spin;
        harness.Step();
        EXPECT_GE(std::fabs(debris->objectValues[0]), 0.5f * 0.98f - 1e-6f) << spin;
    }
}

}  // namespace
}  // namespace hestra_test

namespace hestra_test {
namespace {

// The stand-in story table gives every opponent the same story card ids, none of which are in her
// groups; her hand holds her own (the slash, the flowers, the ground attacks, the flight).
TEST_F(StoryStageRun, AStageAgainstTheStoryHestraRunsToItsEnd) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Hestra>, {0, 4, 8, 12});
    EXPECT_EQ(actions.count(710), 1u) << "she slashed";
}

}  // namespace
}  // namespace hestra_test
