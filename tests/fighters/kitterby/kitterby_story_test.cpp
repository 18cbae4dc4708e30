// Kitterby as the story opponent: each card group declares (770) and then runs its pattern, her
// story jumps, the final cards' geyser by difficulty and life, the summon barrages' pairs of
// tornadoes by difficulty and their meeting, and her scenario codes (an unknown one is done).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "kitterby_fixture.h"
#include "support/action_trace.h"
#include "support/story_stage_run.h"
#include "support/stub_battle_manager.h"

namespace kitterby_test {
namespace {

struct KitterbyStory : KitterbyFixture {
    void SetUp() override {
        KitterbyFixture::SetUp();
        kitterby = &harness.AddFighter<Kitterby>(0, "kitterby", 0, {}, kControlStoryComputer);
        fighter = kitterby;
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(9);
        harness.ResolveHitsWith(&manager);
    }
    void TearDown() override {
        BattleStateInstance.difficulty = 0;
        KitterbyFixture::TearDown();
    }

    void Prepare(int16_t card) {
        kitterby->objects->ReleaseAll();
        test_support::StandInStoryIdle(*kitterby, *dummy, card);
    }

    std::vector<int16_t> ActionsOver(int frames) { return test_support::ActionsOver(harness, *kitterby, frames); }

    StubBattleManager manager;
};

TEST_F(KitterbyStory, EachCardGroupDeclaresThenRunsItsPattern) {
    struct Case {
        int16_t card;
        std::vector<int16_t> moves;  // in order, from the declaration on
    };
    const Case cases[] = {{2, {770, 710, 711}}, {5, {770, 720}}, {9, {770, 730, 731}}, {13, {770, 740, 741, 742}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Prepare(c.card);
        kitterby->storyEngaged = 0;
        kitterby->fighterFlag = 0;
        const std::vector<int16_t> actions = ActionsOver(900);
        EXPECT_TRUE(test_support::RunsInOrder(actions, c.moves));
        EXPECT_EQ(kitterby->storyCardDeclared, 1);
        EXPECT_EQ(kitterby->storyEngaged, 1);
        EXPECT_EQ(kitterby->fighterFlag, 0) << "her declaration leaves the routine's switch alone";
    }
}

// Cards 0..3: with the opponent knocked out the step still moves from 2 to 1, without the barrage;
// then the jump waits for it to stand again.
TEST_F(KitterbyStory, AKnockedOutOpponentSkipsTheBarrage) {
    Prepare(1);
    kitterby->storyEngaged = 1;
    kitterby->fighterCounters[3] = 2;
    dummy->life = 0;
    kitterby->UpdateStoryComputerInput();
    EXPECT_EQ(kitterby->fighterCounters[3], 1);
    EXPECT_EQ(kitterby->action, kActionStoryIdle);
    kitterby->UpdateStoryComputerInput();
    EXPECT_EQ(kitterby->action, kActionStoryIdle);
    dummy->life = dummy->maxLife;
    kitterby->UpdateStoryComputerInput();
    EXPECT_GE(kitterby->action, 701);
    EXPECT_LE(kitterby->action, 703);
    EXPECT_EQ(kitterby->fighterCounters[3], 2);
}

// The jump carries her toward the middle of the stage (from x 640 forward whichever way she faces),
// 702 from an x speed of 5 on, 703 from -5 down.
TEST_F(KitterbyStory, TheStoryJumpHeadsForTheMiddle) {
    struct Case {
        float x;
        float opponentX;  // she turns toward it
        bool towardMiddle;
    };
    const Case cases[] = {{640.0f, 900.0f, true}, {640.0f, 300.0f, true}, {300.0f, 800.0f, true},
                          {300.0f, 100.0f, false}, {1000.0f, 500.0f, true}, {1000.0f, 1200.0f, false}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << c.x << " seed " << seed);
            Prepare(0);
            kitterby->storyEngaged = 1;
            kitterby->fighterCounters[3] = 1;
            kitterby->x = c.x;
            dummy->x = c.opponentX;
            SeedRandom(seed);
            const auto r = static_cast<float>(RandomInt(16));
            const auto up = static_cast<float>(RandomInt(6) + 10);
            const float gravity = static_cast<float>(RandomInt(15)) * 0.01f + 0.35f;
            SeedRandom(seed);
            kitterby->UpdateStoryComputerInput();
            const float along = c.towardMiddle ? r - 2.0f : 2.0f - r;
            EXPECT_EQ(kitterby->storyJump[0], along);
            EXPECT_EQ(kitterby->storyJump[1], up);
            EXPECT_EQ(kitterby->storyJump[2], gravity);
            const int16_t jump = along >= 5.0f ? 702 : along <= -5.0f ? 703 : 701;
            EXPECT_EQ(kitterby->action, jump);
        }
    }
}

// Cards 16..19: in her final spell, with her life down to three quarters, a geyser under the
// opponent, again after the difficulty's interval, shorter as her life runs down.
TEST_F(KitterbyStory, TheGeyserComesByDifficultyAndLife) {
    struct Case {
        int32_t difficulty;
        int16_t life;
        int16_t interval;  // 0: no geyser
    };
    const Case cases[] = {{2, 3000, 178}, {2, 2500, 89},  {0, 7000, 600}, {0, 5000, 396},
                          {1, 2000, 118}, {3, 7500, 180}, {3, 8000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.life);
        Prepare(17);
        BattleStateInstance.difficulty = c.difficulty;
        kitterby->storyEngaged = 1;
        kitterby->SetAction(759);
        kitterby->fighterCounters[3] = 1;
        kitterby->fighterCounters[2] = 0;
        kitterby->counterDisplayValue = 30;
        kitterby->life = c.life;
        kitterby->UpdateStoryComputerInput();
        const auto geysers = Objects(941);
        if (c.interval == 0) {
            EXPECT_TRUE(geysers.empty());
            continue;
        }
        ASSERT_EQ(geysers.size(), 1u);
        EXPECT_EQ(geysers[0]->x, dummy->x);
        EXPECT_EQ(kitterby->fighterCounters[2], c.interval);
    }
    Prepare(17);
    kitterby->storyEngaged = 1;
    kitterby->SetAction(759);
    kitterby->fighterCounters[3] = 1;
    kitterby->counterDisplayValue = 0;
    kitterby->life = 1000;
    kitterby->UpdateStoryComputerInput();
    EXPECT_TRUE(Objects(941).empty()) << "the countdown has run out";
}

// 710 calls the difficulty's pairs of tornadoes (two at difficulty 0 and one more) 60 frames apart,
// one on each side of the opponent facing each other, then hands over to 711, whose large pair
// runs in from the stage's edges.
TEST_F(KitterbyStory, TheSummonBarrageCallsItsPairsThenTheScreenWideOne) {
    struct Case {
        int32_t difficulty;
        int pairs;
        int16_t sequence;
    };
    for (const Case& c : {Case{0, 3, 8}, Case{2, 5, 9}}) {
        SCOPED_TRACE(c.difficulty);
        Prepare(-1);
        BattleStateInstance.difficulty = c.difficulty;
        kitterby->SetAction(710);
        int pairs = 0;
        int16_t last = kitterby->sequenceIndex;
        for (int i = 0; i < 1200 && kitterby->action == 710; ++i) {
            harness.Step();
            if (kitterby->action == 710 && kitterby->sequenceIndex == 3 && last != 3) {
                ++pairs;
                std::vector<KitterbyObject*> pair;
                for (KitterbyObject* o : Objects(900, c.sequence))
                    if (o->objectCounters[0] == 0)
                        pair.push_back(o);
                ASSERT_EQ(pair.size(), 2u) << "the new pair, rising";
                EXPECT_EQ(pair[0]->direction, -pair[1]->direction);
                EXPECT_EQ(pair[0]->P(1), pair[1]->P(1));
            }
            last = kitterby->sequenceIndex;
        }
        EXPECT_EQ(pairs, c.pairs);
        ASSERT_EQ(kitterby->action, 711);
        kitterby->objects->ReleaseAll();
        ASSERT_TRUE(StepUntilSequence(3, 400));
        harness.Step();
        std::vector<KitterbyObject*> large = Objects(900, c.difficulty >= 2 ? 11 : 10);
        ASSERT_EQ(large.size(), 2u);
        EXPECT_EQ(large[0]->P(3), 10.0f);
    }
}

// A pair rises for its frames, then closes in 0, 0.5, 1.0 ... a frame; where they meet only the one
// facing right bursts (twelve debris), and both sink away harmless.
TEST_F(KitterbyStory, APairOfTornadoesClosesInAndBurstsOnce) {
    Prepare(-1);
    dummy->x = 640.0f;
    const float words[] = {0.0f, 40.0f, 8.0f, 10.0f};
    kitterby->SpawnObject(900, 600.0f, -300.0f, 1, 1, words, 4);
    kitterby->SpawnObject(900, 680.0f, -300.0f, -1, 1, words, 4);
    dummy->x = 1100.0f;  // they meet where it stood, out of its reach now
    const auto pair = Objects(900, 8);
    ASSERT_EQ(pair.size(), 2u);
    for (int i = 0; i < 30 && pair[0]->objectCounters[0] == 0; ++i)
        harness.Step();
    ASSERT_EQ(pair[0]->objectCounters[0], 1) << "closing";
    EXPECT_EQ(pair[0]->hitCounter, 1);
    std::vector<float> gaps;
    for (int i = 0; i < 20 && pair[0]->objectCounters[0] == 1; ++i) {
        gaps.push_back(pair[0]->P(1));
        harness.Step();
    }
    ASSERT_GE(gaps.size(), 4u);
    EXPECT_EQ(gaps[0] - gaps[1], 0.0f);
    EXPECT_EQ(gaps[1] - gaps[2], 0.5f);
    EXPECT_EQ(gaps[2] - gaps[3], 1.0f);
    EXPECT_EQ(pair[0]->objectCounters[0], 2);
    EXPECT_EQ(pair[1]->objectCounters[0], 2);
    harness.Step();
    EXPECT_EQ(pair[0]->hitCounter, 0) << "sinking";
    EXPECT_EQ(Objects(900, 5).size() + Objects(900, 6).size(), 12u) << "one burst of debris";
}

// The summon barrage's tornadoes hurt the opponent standing between them.
TEST_F(KitterbyStory, TheSummonBarrageHurtsTheOpponent) {
    Prepare(-1);
    dummy->x = 700.0f;
    kitterby->SetAction(710);
    for (int i = 0; i < 600 && dummy->life == dummy->maxLife; ++i)
        harness.Step();
    EXPECT_LT(dummy->life, dummy->maxLife);
}

// 720's fan: three discs at aim - 30, aim, aim + 30 (difficulty 0, two bounces each), four at -45,
// -15, 15, 45 (difficulty 2, eight bounces).
TEST_F(KitterbyStory, TheFlightsFanSpreadsItsDiscsAboutTheAim) {
    struct Case {
        int32_t difficulty;
        std::vector<float> offsets;
        float bounces;
    };
    const Case cases[] = {{0, {-30.0f, 0.0f, 30.0f}, 2.0f}, {2, {-45.0f, -15.0f, 15.0f, 45.0f}, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Prepare(-1);
        BattleStateInstance.difficulty = c.difficulty;
        kitterby->SetAction(720);
        for (int i = 0; i < 900 && Objects(911, 0).empty(); ++i)
            harness.Step();
        const auto discs = Objects(911, 0);
        ASSERT_EQ(discs.size(), c.offsets.size());
        for (size_t k = 0; k < discs.size(); ++k) {
            EXPECT_EQ(discs[k]->P(0), kitterby->aimAngle + c.offsets[k]) << k;
            EXPECT_EQ(discs[k]->P(3), c.bounces);
        }
        EXPECT_EQ(kitterby->ay, 0.25f) << "the hop back";
    }
}

// A disc turns off the ceiling at 860 only while it rises and has bounces left, with a splash at
// its top.
TEST_F(KitterbyStory, AFlightDiscBouncesOffTheCeilingWhileBouncesAreLeft) {
    for (const float bounces : {1.0f, 0.0f}) {
        SCOPED_TRACE(bounces);
        Prepare(-1);
        const float words[] = {-90.0f, 20.0f, 0.0f, bounces};
        KitterbyObject* disc = static_cast<KitterbyObject*>(kitterby->SpawnObject(911, 640.0f, 800.0f, 1, 1, words, 4));
        ASSERT_NE(disc, nullptr);
        harness.Step();
        if (bounces > 0.0f) {
            EXPECT_LT(disc->vy, 0.0f);
            EXPECT_EQ(disc->P(3), 0.0f);
            const auto splashes = Objects(911, 2);
            ASSERT_EQ(splashes.size(), 1u);
            EXPECT_GT(splashes[0]->y, 800.0f);
        } else {
            EXPECT_GT(disc->vy, 0.0f);
            EXPECT_TRUE(Objects(911, 2).empty());
        }
    }
}

// The blade on her hand during the flight: by difficulty its size, hits and swing.
TEST_F(KitterbyStory, TheFlightsBladeGrowsAndSwingsByDifficulty) {
    struct Case {
        int32_t difficulty;
        float size;
        int8_t hits;
        int16_t swing;
    };
    for (const Case& c : {Case{0, 1.0f, 0, 1}, Case{2, 1.25f, 10, 2}, Case{3, 1.5f, 20, 3}}) {
        SCOPED_TRACE(c.difficulty);
        Prepare(-1);
        BattleStateInstance.difficulty = c.difficulty;
        dummy->x = 1200.0f;
        kitterby->SetAction(720);
        ASSERT_TRUE(StepUntilSequence(3, 200));
        const auto blades = Objects(910);
        ASSERT_EQ(blades.size(), 1u);
        EXPECT_EQ(blades[0]->hitCounter, c.hits);
        for (int i = 0; i < 20; ++i)
            harness.Step();
        EXPECT_EQ(blades[0]->sequenceIndex, c.swing);
        EXPECT_EQ(blades[0]->scaleX, c.size);
        EXPECT_NEAR(blades[0]->x, kitterby->HandX(), 10.0f) << "on her hand";
    }
}

// A seed's layer follows the sine of its circling angle: at 90 in front, at 270 behind; her being
// hurt withers it.
TEST_F(KitterbyStory, TheSeedsCircleInFrontAndBehindAndWitherWhenSheIsHurt) {
    Prepare(-1);
    kitterby->SpawnObject(920, 300.0f, 100.0f, 1, 1, 90.0f, 100.0f, 6.0f);
    kitterby->SpawnObject(920, 300.0f, 100.0f, 1, 1, 270.0f, 100.0f, 6.0f);
    harness.Step();
    const auto seeds = Objects(920, 6);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0]->layer, 1);
    EXPECT_EQ(seeds[1]->layer, 255);
    kitterby->SetAction(60);
    harness.Step();
    EXPECT_EQ(seeds[0]->objectCounters[0], 2);
    EXPECT_EQ(seeds[0]->vx, 0.0f);
}

// The hovering barrage: its seeds fall once she moves on and raise pillars that hurt the opponent;
// with the opponent knocked out the barrage does not end.
TEST_F(KitterbyStory, TheHoveringBarragesSeedsRaisePillarsThatHurt) {
    Prepare(-1);
    BattleStateInstance.difficulty = 3;
    kitterby->x = 640.0f;
    dummy->x = 700.0f;
    kitterby->SetAction(730);
    bool pillar = false;
    for (int i = 0; i < 900 && dummy->life == dummy->maxLife; ++i) {
        harness.Step();
        pillar = pillar || !Objects(920, 1).empty();
    }
    EXPECT_TRUE(pillar);
    EXPECT_LT(dummy->life, dummy->maxLife);

    Prepare(-1);
    kitterby->SetAction(730);
    for (int i = 0; i < 400; ++i) {
        dummy->life = 0;
        harness.Step();
    }
    EXPECT_EQ(kitterby->action, 730);
    EXPECT_EQ(kitterby->sequenceIndex, 1) << "the barrage waits for the opponent";
}

// 740 runs on into 741, which hops as many times as the difficulty gives (twice at difficulty 0),
// then the high jump slam 742; its bursts hurt the opponent.
TEST_F(KitterbyStory, TheLeapAndSlamHopsByDifficultyThenSlams) {
    Prepare(-1);
    BattleStateInstance.difficulty = 0;
    dummy->x = 1200.0f;
    kitterby->SetAction(740);
    int hops = 0;
    int16_t last = -1;
    for (int i = 0; i < 1500 && kitterby->action != 742; ++i) {
        harness.Step();
        if (kitterby->action == 741 && kitterby->sequenceIndex == 1 && last != 1)
            ++hops;
        last = kitterby->action == 741 ? kitterby->sequenceIndex : int16_t{-1};
    }
    EXPECT_EQ(kitterby->action, 742);
    EXPECT_EQ(hops, 2);

    Prepare(-1);
    BattleStateInstance.difficulty = 3;
    dummy->x = 420.0f;
    kitterby->SetAction(740);
    for (int i = 0; i < 1500 && dummy->life == dummy->maxLife; ++i)
        harness.Step();
    EXPECT_LT(dummy->life, dummy->maxLife);
}

// A story action that hands over to the next within its frame lets the frame go on: the next
// action takes its first animation step at once.
TEST_F(KitterbyStory, AHandOverLetsTheNextActionTakeItsFirstStep) {
    struct Row {
        int16_t action;
        int16_t sequence;
        int16_t next;
        int16_t nextSequence;
    };
    for (const Row r : {Row{710, 3, 711, 0}, Row{740, 5, 741, 0}, Row{741, 4, 742, 0}, Row{750, 0, 759, 0},
                        Row{780, 9, 788, 4}}) {
        SCOPED_TRACE(r.action);
        Prepare(-1);
        kitterby->floorExempt = 0;
        kitterby->SetActionSequence(r.action, r.sequence);
        kitterby->actionCounters[0] = 0;
        kitterby->actionCounters[1] = 0;
        kitterby->actionCounters[2] = 0;
        kitterby->actionCounters[3] = 0;
        if (r.action == 750)
            kitterby->sequenceElapsed = 210;
        if (r.action == 780)
            kitterby->vy = -1.0f;
        kitterby->Update();
        ASSERT_EQ(kitterby->action, r.next);
        EXPECT_EQ(kitterby->sequenceIndex, r.nextSequence);
        EXPECT_EQ(kitterby->sequenceElapsed, 1);
    }
}

// A move on a ground sequence that finds the floor gone falls and goes on with its frame: the fall
// (704 for a story action) takes its first animation step at once.
TEST_F(KitterbyStory, AFloorLostUnderAMoveFallsAndTheFrameGoesOn) {
    struct Row {
        int16_t action;
        int16_t fall;
    };
    for (const Row r : {Row{545, kActionFall}, Row{560, kActionFall}, Row{707, 704}, Row{740, 704}}) {
        SCOPED_TRACE(r.action);
        Prepare(-1);
        kitterby->SetAction(r.action);
        kitterby->y = 100.0f;
        kitterby->Update();
        ASSERT_EQ(kitterby->action, r.fall);
        EXPECT_EQ(kitterby->sequenceElapsed, 1);
    }
}

// The story dash eases from 13 to 12 and holds it until it stops.
TEST_F(KitterbyStory, TheStoryDashEasesToTwelve) {
    Prepare(-1);
    kitterby->SetAction(707);
    kitterby->vx = 13.0f;
    harness.Step();
    EXPECT_EQ(kitterby->vx, 12.5f);
    harness.Step();
    EXPECT_EQ(kitterby->vx, 12.0f);
}

// The final cards: the shortcut 773 places both fighters and hands over to the opening 750, which
// declares the spell at 150 with her music and the 60-second countdown and, from 210, runs the
// reposition 759 and the attack loop 751, whose hue orbs hurt the opponent.
TEST_F(KitterbyStory, TheFinalCardLeadsIntoTheSurvivalSpell) {
    Prepare(17);
    BattleStateInstance.difficulty = 3;
    const std::vector<int16_t> actions = ActionsOver(700);
    EXPECT_TRUE(test_support::RunsInOrder(actions, {773, 750, 759, 751}));
    EXPECT_EQ(kitterby->storyCardDeclared, 1);
    EXPECT_EQ(kitterby->storyEngaged, 1);
    EXPECT_EQ(Objects(949).size(), 1u) << "the countdown keeper";
    EXPECT_LT(kitterby->counterDisplayValue, 60);
    EXPECT_GT(kitterby->counterDisplayValue, 50);
    EXPECT_EQ(dummy->floorExempt, 1);
    for (int i = 0; i < 1200 && dummy->life == dummy->maxLife; ++i)
        harness.Step();
    EXPECT_LT(dummy->life, dummy->maxLife) << "the orbs hurt";
}

// The countdown keeper takes a second every 60 frames while she stands, none while she is down,
// and calls the last ten out; once it has run out the loop ends in the time-out 758, which counts
// her knocked out (3).
TEST_F(KitterbyStory, TheCountdownRunsOutIntoTheTimeOut) {
    Prepare(-1);
    kitterby->counterDisplayValue = 11;
    kitterby->storyCountdownFrames = 1;
    kitterby->SpawnObject(949, 0.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 5; ++i) {
        kitterby->life = 0;
        harness.Step();
    }
    EXPECT_EQ(kitterby->counterDisplayValue, 11) << "not while she is down";
    kitterby->life = kitterby->maxLife;
    harness.Step();
    EXPECT_EQ(kitterby->counterDisplayValue, 10);
    EXPECT_TRUE(Objects(1203).empty()) << "ten is not called out";
    for (int i = 0; i < 60; ++i)
        harness.Step();
    EXPECT_EQ(kitterby->counterDisplayValue, 9);
    EXPECT_EQ(Objects(1203).size(), 1u) << "nine is";
    kitterby->SetAction(751);
    kitterby->counterDisplayValue = 0;
    harness.Step();
    EXPECT_EQ(kitterby->action, 758);
    EXPECT_EQ(Objects(1203).size(), 2u) << "the end is called out";
    for (int i = 0; i < 200 && kitterby->knockedOut == 0; ++i)
        harness.Step();
    EXPECT_EQ(kitterby->knockedOut, 3);
}

// While a rising floor lives every column of the stage's floor rides up with it; when it ends
// every column is back at 0.
TEST_F(KitterbyStory, TheRisingFloorCarriesTheWholeStage) {
    Prepare(-1);
    kitterby->SpawnObject(970, 640.0f, 0.0f, 1, 254, 0.0f, 0.0f, 2.0f);
    for (int i = 0; i < 20; ++i)
        harness.Step();
    const auto floors = Objects(970, 2);
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_GT(floors[0]->y, 0.0f);
    for (const float x : {0.0f, 640.0f, 1279.0f})
        EXPECT_EQ(BattleStateInstance.floorHeights[static_cast<size_t>(x)], floors[0]->y) << x;
    for (int i = 0; i < 60 && !Objects(970, 2).empty(); ++i)
        harness.Step();
    EXPECT_TRUE(Objects(970, 2).empty());
    for (const float x : {0.0f, 640.0f, 1279.0f})
        EXPECT_EQ(BattleStateInstance.floorHeights[static_cast<size_t>(x)], 0.0f) << x;
}

// A barrage sparkle is shown (state 1, counted once, then vanishing) in the very frame its fade
// brings it to 255: from 0 by 15 that is its 17th frame, not the one after.
TEST_F(KitterbyStory, ASparkleIsShownInTheFrameItReachesFullAlpha) {
    Prepare(-1);
    kitterby->SpawnObject(970, 640.0f, 200.0f, 1, 1, 90.0f, 300.0f, 0.0f);
    KitterbyObject& sparkle = *Objects(970, 0).front();
    shared_objects::SetAlpha(sparkle, 0);
    int frames = 0;
    while (sparkle.objectCounters[0] == 0 && frames < 30) {
        sparkle.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(sparkle.colour >> 24, 255u);
    sparkle.Update();
    EXPECT_EQ(sparkle.objectCounters[0], 2);
    EXPECT_EQ(sparkle.objectCounters[1], 1);
}

// The scenes' way into the final spell: 771 waits for the opponent to stand, rumbles, whitens the
// screen, places both fighters (her at 800 facing left, the opponent at 480) and gets her up; 772
// lifts both off the floor and hands over to the opening 750 with both placed 240 up.
TEST_F(KitterbyStory, TheScenesLeadIntoTheFinalSpell) {
    Prepare(-1);
    kitterby->SetAction(771);
    for (int i = 0; i < 900 && kitterby->action == 771 && kitterby->sequenceIndex < 5; ++i)
        harness.Step();
    EXPECT_EQ(kitterby->sequenceIndex, 5);
    EXPECT_EQ(kitterby->x, 800.0f);
    EXPECT_EQ(kitterby->direction, -1);
    EXPECT_EQ(dummy->x, 480.0f);
    EXPECT_EQ(kitterby->readyForNextRound, 1);
    EXPECT_EQ(Objects(970, 4).size(), 1u) << "the scrolling wall";

    Prepare(-1);
    kitterby->SetAction(772);
    for (int i = 0; i < 600 && kitterby->action == 772; ++i)
        harness.Step();
    EXPECT_EQ(kitterby->action, 750);
    EXPECT_EQ(kitterby->x, 800.0f);
    EXPECT_EQ(dummy->action, 9);
    EXPECT_EQ(dummy->direction, 1);
    EXPECT_EQ(dummy->floorExempt, 1);
    EXPECT_EQ(kitterby->floorExempt, 1);
    EXPECT_EQ(Objects(970, 7).size(), 1u) << "the first panel";
    EXPECT_EQ(Objects(970, 5).size(), 1u) << "the cloud maker";
}

// The final-spell scene raises the floor of the whole stage: a fighter standing on it rides up with
// it, and once the floor is put back (the framework flattens the stage's floor every frame, the
// floor object raises it again) it falls back onto the ground.
TEST_F(KitterbyStory, AFighterRidesTheRisingFloor) {
    Prepare(-1);
    kitterby->SetAction(kActionStand);
    kitterby->SpawnObject(970, 640.0f, 0.0f, 1, 254, 0.0f, 0.0f, 2.0f);
    for (int i = 0; i < 20; ++i)
        harness.Step();
    const auto floors = Objects(970, 2);
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_GT(kitterby->y, 100.0f) << "lifted";
    EXPECT_NEAR(kitterby->y, floors[0]->y, 60.0f);
    for (int i = 0; i < 300 && kitterby->y > 0.0f; ++i)
        harness.Step();
    EXPECT_TRUE(Objects(970, 2).empty());
    EXPECT_EQ(kitterby->y, 0.0f) << "back on the ground";
}

TEST_F(KitterbyStory, HerScenarioCodesAndAnUnknownOneIsDone) {
    struct Case {
        int32_t code;
        int16_t action;  // the action set (-1: none)
        int16_t sequence;
        bool busy;
    };
    const Case cases[] = {
        {9, 795, 0, false},  {50, 797, 0, false},  {101, 780, 0, false},  {400, 780, 1, false},
        {401, 780, 3, false}, {402, 788, 0, false}, {403, 788, 2, false}, {404, 788, 4, false},
        {405, 780, 4, false}, {406, 780, 8, false}, {407, 780, 11, false}, {408, 788, 6, false},
        {410, 780, 16, false}, {8, 139, -1, false}, {5, 0, 0, false},     {6, 790, 2, false},
        {120, 796, -1, false}, {7, -1, -1, true},   {51, -1, -1, true},   {102, -1, -1, true},
        {121, -1, -1, true},  {409, -1, -1, true},  {12, -1, -1, false},  {4242, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(-1);
        kitterby->SetAction(300);
        const bool busy = kitterby->HandleCharacterScenarioCommand(c.code);
        EXPECT_EQ(busy, c.busy);
        if (c.action >= 0)
            EXPECT_EQ(kitterby->action, c.action);
        if (c.sequence >= 0)
            EXPECT_EQ(kitterby->sequenceIndex, c.sequence);
    }
    Prepare(-1);
    kitterby->HandleCharacterScenarioCommand(50);
    EXPECT_EQ(kitterby->x, 70.0f);
    EXPECT_EQ(kitterby->y, 240.0f);
    EXPECT_EQ(kitterby->vx, 15.0f);
    EXPECT_EQ(kitterby->ay, 0.5f);
    kitterby->HandleCharacterScenarioCommand(400);
    EXPECT_EQ(kitterby->x, 560.0f);
    EXPECT_EQ(kitterby->y, 1000.0f);
    EXPECT_EQ(kitterby->direction, -1);
    kitterby->HandleCharacterScenarioCommand(408);
    EXPECT_TRUE(kitterby->HandleCharacterScenarioCommand(409));
    kitterby->SetSequence(7);
    EXPECT_FALSE(kitterby->HandleCharacterScenarioCommand(409)) << "done only in 788's sequence 7";
    kitterby->HandleCharacterScenarioCommand(107);
    EXPECT_EQ(kitterby->actionCounters[2], 1);
    kitterby->clampToStage = 0;
    kitterby->HandleCharacterScenarioCommand(3);
    EXPECT_EQ(kitterby->clampToStage, 1);
    kitterby->HandleCharacterScenarioCommand(8);
    EXPECT_EQ(Objects(999).size(), 1u) << "the carrier";
}

}  // namespace

// A story stage against a story-computer Kitterby, run by the game's story manager: once the fight
// is called her hand holds a final card (her memory as the knock-out that ends the card before it
// leaves it: nothing declared, the step at 0, back in her story idle); she takes the way into her final spell, declares it, and her orbs wear
// down the player who stands still.
TEST_F(StoryStageRun, AStageAgainstTheStoryKitterbyRunsToItsFinalSpell) {
    harness.BeginMatch(kModeStory, 13, &MakeCharacter<Kitterby>);
    CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    for (int tick = 0; tick < 2000 && manager->state != kBattleFight; ++tick)
        harness.Tick();
    ASSERT_EQ(manager->state, kBattleFight);
    auto& story = static_cast<Kitterby&>(*manager->fighters[1]);
    const Character& player = *manager->fighters[0];
    ASSERT_EQ(story.controlMode, kControlStoryComputer);
    story.hand.assign(1, HandCard{16, 1, {}});
    story.cardsInHand = 1;
    story.storyEngaged = 0;
    for (int16_t& counter : story.fighterCounters)
        counter = 0;
    story.SetAction(kActionStoryIdle);
    std::set<int16_t> actions;
    for (int tick = 0; tick < 6000 && manager->state < kBattleFinished && actions.count(751) == 0; ++tick) {
        harness.Tick();
        actions.insert(story.action);
    }
    EXPECT_EQ(actions.count(773), 1u);
    EXPECT_EQ(actions.count(750), 1u);
    EXPECT_EQ(actions.count(751), 1u) << "the spell's attack loop";
    EXPECT_EQ(story.storyCardDeclared, 1);
    EXPECT_EQ(story.counterDisplayValue > 0 && story.counterDisplayValue <= 60, true) << "the countdown runs";
    for (int tick = 0; tick < 3000 && player.life == player.maxLife; ++tick)
        harness.Tick();
    EXPECT_LT(player.life, player.maxLife) << "her orbs hurt the player";
}

}  // namespace kitterby_test
