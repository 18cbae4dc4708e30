// Drummel's skills of his first move slot: which move a motion or a card starts, the pillar strike's
// reach by its card's level, the rushes that leave the stage and come back, and the command grab's
// hold, squeeze and throw, and its release when he is hit during the hold.
#include <gtest/gtest.h>

#include <vector>

#include "drummel_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/move_starter_table.h"

namespace drummel_test {
namespace {

using namespace move_starter;

constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

struct DrummelFirstSlot : DrummelFixture {
    void SetUp() override {
        DrummelFixture::SetUp();
        Start();
    }
    // Skill card 100 + card learnt at that level (the harness's battles otherwise give every card
    // its full level).
    void Learn(int8_t card, int8_t level) {
        drummel->allSkills = 0;
        drummel->learnedSkillLevels[card] = level;
        drummel->UpdateSkillLevels();
    }

    FrameBook book;
};

TEST_F(DrummelFirstSlot, TheMotionsAndTheCardsStartEverySlotsMoves) {
    GiveAll(book, *drummel, {{0, 0}, {9, 9}, {500, 573}});
    const Case cases[] = {
        {"623B", {.commands = k623B}, 500},
        {"623C", {.commands = k623C}, 501},
        {"623B with card 104", {.commands = k623B, .learned = 4}, 505},
        {"623C with card 104", {.commands = k623C, .learned = 4}, 506},
        {"623B with card 108", {.commands = k623B, .learned = 8}, 510},
        {"623C with card 108", {.commands = k623C, .learned = 8}, 510},
        {"air 623B with card 104", {.air = true, .running = 9, .commands = k623B, .learned = 4}, 505},
        {"air 623B without it", {.air = true, .running = 9, .commands = k623B}, 9},
        {"623B without spirit", {.spirit = 150, .commands = k623B}, 0},
        {"623B under a seal", {.seal = 30, .commands = k623B}, 0},
        {"236B", {.commands = k236B}, 520},
        {"236C", {.commands = k236C}, 521},
        {"air 236B", {.air = true, .running = 9, .commands = k236B}, 522},
        {"air 236C", {.air = true, .running = 9, .commands = k236C}, 523},
        {"236B with card 105", {.commands = k236B, .learned = 5}, 525},
        {"236C with card 109", {.commands = k236C, .learned = 9}, 531},
        {"air 236B with card 105: no air form", {.air = true, .running = 9, .commands = k236B, .learned = 5}, 9},
        {"214B with card 111", {.commands = k214B, .learned = 11}, 570},
        {"214C with card 111", {.commands = k214C, .learned = 11}, 571},
        {"air 214B with card 111", {.air = true, .running = 9, .commands = k214B, .learned = 11}, 572},
        {"2N2B", {.commands = k2N2B}, 540},
        {"2N2C", {.commands = k2N2C}, 541},
        {"air 2N2B", {.air = true, .running = 9, .commands = k2N2B}, 542},
        {"air 2N2C", {.air = true, .running = 9, .commands = k2N2C}, 543},
        {"2N2B with card 106", {.commands = k2N2B, .learned = 6}, 545},
        {"2N2C with card 106", {.commands = k2N2C, .learned = 6}, 546},
        {"air 2N2B with card 106: no air form", {.air = true, .running = 9, .commands = k2N2B, .learned = 6}, 9},
        {"2N2B with card 110", {.commands = k2N2B, .learned = 10}, 550},
        {"air 2N2C with card 110", {.air = true, .running = 9, .commands = k2N2C, .learned = 10}, 553},
        {"214B", {.commands = k214B}, 560},
        {"214C", {.commands = k214C}, 561},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 562},
        {"air 214C", {.air = true, .running = 9, .commands = k214C}, 563},
        {"214B with card 107", {.commands = k214B, .learned = 7}, 565},
        {"air 214C with card 107", {.air = true, .running = 9, .commands = k214C, .learned = 7}, 568},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            drummel->allSkills = 0;
            for (int8_t& level : drummel->skillLevels)
                level = 0;
            EXPECT_EQ(move_starter::Run(book, *drummel, *dummy, c.s, facing), c.expected);
        }
    struct CardCase {
        int16_t card;
        bool air;
        int16_t expected;
    };
    for (const CardCase c :
         {CardCase{100, false, 500}, CardCase{104, false, 505}, CardCase{104, true, 505}, CardCase{108, false, 510},
          CardCase{100, true, 9}, CardCase{102, false, 540}, CardCase{102, true, 542}, CardCase{103, false, 560},
          CardCase{103, true, 562}, CardCase{106, false, 545}, CardCase{106, true, 9}, CardCase{107, true, 567},
          CardCase{110, false, 550}, CardCase{110, true, 552}}) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << (c.air ? " in the air" : ""));
        Prepare(book, *drummel, *dummy, {.air = c.air, .running = int16_t(c.air ? 9 : 0)}, 1);
        HoldCard(*drummel, c.card);
        drummel->HandleInput();
        EXPECT_EQ(drummel->action, c.expected);
    }
}

// The side suns stand 120 (500) or 180 (501) away, 150 / 230 from level 2 and 180 / 280 at level 4;
// from level 3 a glow rises from his hand at frame 7.
TEST_F(DrummelFirstSlot, ThePillarStrikesSunsReachFartherWithTheCardsLevel) {
    struct Case {
        int16_t action;
        int8_t level;
        float reach;
        bool handGlow;
    };
    const Case cases[] = {{500, 1, 120.0f, false}, {501, 1, 180.0f, false}, {500, 2, 150.0f, false},
                          {501, 3, 230.0f, true},  {500, 4, 180.0f, true},  {501, 4, 280.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Drummel& d = Start();
        dummy->x = 1200.0f;
        Learn(0, c.level);
        d.spirit = 1000;
        d.SetAction(c.action);
        std::vector<float> reaches;
        bool glow = false;
        for (int i = 0; i < 20 && reaches.empty(); ++i) {
            d.Update();
            for (DrummelObject* sun : Objects(810))
                if (sun->sequenceIndex != 1 && sun->sequenceIndex != 3 && sun->sequenceIndex != 6)
                    reaches.push_back(sun->Param(1));
        }
        ASSERT_EQ(reaches.size(), 2u);
        EXPECT_FLOAT_EQ(reaches[0], c.reach);
        EXPECT_EQ(d.spirit, 800);
        for (int i = 0; i < 10; ++i)
            d.Update();
        glow = !Objects(810, 6).empty();
        EXPECT_EQ(glow, c.handGlow);
    }
}

// The hand glow of the pillar strike lets go once the strike passes its sequence 1: it shrinks by
// 5 % a frame as it fades.
TEST_F(DrummelFirstSlot, ThePillarStrikesHandGlowShrinksAsItFades) {
    Drummel& d = Start();
    dummy->x = 1200.0f;
    d.SetActionSequence(500, 2);
    auto* glow = static_cast<DrummelObject*>(d.SpawnObject(810, d.x, d.y + 140.0f, d.direction, 1, 0.0f, 0.0f, 6.0f));
    ASSERT_NE(glow, nullptr);
    glow->colour |= 0xFF000000u;
    harness.Step();
    EXPECT_FLOAT_EQ(glow->scaleX, 1.0f) << "let go this frame";
    harness.Step(2);
    EXPECT_NEAR(glow->scaleX, 0.95f * 0.95f, 1e-5f);
}

// His hit-stop holds the rush's contact ball's step, not the entered test after it: the ball the
// 623B rush (card 104) makes straight into sequence 2 on its frame 1 stands at that sequence's start
// when an opponent's hold, begun in its update after his, puts him in hit-stop in that frame, and
// ends there. One made in a free frame stays with the rush.
TEST_F(DrummelFirstSlot, AContactBallFirstSteppedInHisHitStopEndsAtOnce) {
    using namespace test_support::pad;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held in the ball's first frame" : "free");
        Drummel& d = Start();
        dummy->x = 1200.0f;
        d.spirit = 1000;
        d.learnedSkillLevels[4] = 1;
        d.UpdateSkillLevels();
        bool holdDone = false;
        harness.afterFighterUpdates = [this, &d, &holdDone, held] {
            if (held && !holdDone && !Objects(811, 2).empty()) {
                d.hitStop = 2;
                holdDone = true;
            }
        };
        Play(Motion623(kB));
        bool made = false;
        for (int i = 0; i < 60 && !made; ++i) {
            harness.Step();
            made = d.action == 505 && d.frameIndex >= 1;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(Objects(811, 2).empty(), held);
        harness.afterFighterUpdates = nullptr;
    }
}

using DrummelSkillsInAMatch = test_support::FighterMatchArena<Drummel>;

TEST_F(DrummelSkillsInAMatch, EachFirstSlotSkillHurtsTheOpponent) {
    ExpectEachHurts({
        {"pillar strike 623B", test_support::pad::Motion623(test_support::pad::kB), 500, {150.0f}},
        {"pillar strike 623C", test_support::pad::Motion623(test_support::pad::kC), 501, {200.0f}},
        {"rush 623B with card 104", test_support::pad::Motion623(test_support::pad::kB), 505, {250.0f, 0.0f, 0.0f, 4}},
        {"rush 623C with card 104", test_support::pad::Motion623(test_support::pad::kC), 506, {250.0f, 0.0f, 0.0f, 4}},
        {"command grab with card 108", test_support::pad::Motion623(test_support::pad::kB), 510, {150.0f, 0.0f, 0.0f, 8}},
    });
}

TEST_F(DrummelSkillsInAMatch, EachSecondSlotSkillHurtsTheOpponent) {
    using test_support::pad::kB;
    using test_support::pad::kC;
    using test_support::pad::Motion236;
    ExpectEachHurts({
        {"charged shot 236B: the sweep", Motion236(kB), 520, {300.0f}},
        {"charged shot 236C", Motion236(kC), 521, {300.0f}},
        {"air charged shot", Motion236(kB), 522, {300.0f, 150.0f}},
        {"eruption 236B with card 105", Motion236(kB), 525, {125.0f, 0.0f, 0.0f, 5}},
        {"eruption 236C with card 105", Motion236(kC), 526, {500.0f, 0.0f, 0.0f, 5}},
        {"charging grab 236B with card 109", Motion236(kB), 530, {250.0f, 0.0f, 0.0f, 9}},
        {"charging grab 236C with card 109", Motion236(kC), 531, {300.0f, 0.0f, 0.0f, 9}},
    });
}

// The hand orb: 214B leaves the turret, 214C gives the signal on which it fires at the opponent.
TEST_F(DrummelSkillsInAMatch, TheHandOrbsTurretFiresOnTheSignal) {
    using test_support::Script;
    using test_support::pad::kB;
    using test_support::pad::kC;
    using test_support::pad::Motion214;
    std::vector<InputWord> input = Motion214(kB);
    const std::vector<InputWord> pause = Script({{0, 40}});
    input.insert(input.end(), pause.begin(), pause.end());
    const std::vector<InputWord> signal = Motion214(kC);
    input.insert(input.end(), signal.begin(), signal.end());
    ExpectEachHurts({{"214B, then the signal 214C", input, 571, {250.0f, 0.0f, 0.0f, 11}}});
}

// The sweep turns up by a tenth of its angle a frame from 80 degrees and is live until it is within 5
// degrees of level: 26 frames, a flash where it strikes each of them and a ground blast every third
// while it strikes within 1280 (from 136 up, the one of its 25th frame would strike at 1353).
TEST_F(DrummelFirstSlot, TheSweepStrikesTheFloorUntilItIsNearlyLevel) {
    Drummel& d = Start();
    d.SetAction(520);
    d.sequenceIndex = 1;
    auto* sweep = static_cast<DrummelObject*>(d.SpawnObject(815, d.AheadX(137.0f), d.y + 136.0f, 1, 1, 80.0f, 0.0f, 5.0f));
    ASSERT_NE(sweep, nullptr);
    for (int i = 0; i < 30; ++i)
        sweep->Update();
    EXPECT_EQ(sweep->objectCounters[0], 1) << "it fades";
    EXPECT_EQ(Objects(815, 8).size(), 26u);
    EXPECT_EQ(Objects(815, 7).size() + Objects(815, 9).size(), 8u);
}

// The rush flies off the stage edge untouchable, turns only beyond 2080 and comes back onto the
// stage, where it ends standing.
TEST_F(DrummelSkillsInAMatch, TheRushesLeaveTheStageAndComeBack) {
    for (const int16_t rush : {int16_t{505}, int16_t{506}}) {
        SCOPED_TRACE(rush);
        Begin();
        Drummel& d = Side(0);
        d.x = 900.0f;
        Side(1).x = 300.0f;
        d.spirit = 1000;
        d.SetAction(rush);
        float farthest = d.x;
        bool untouchableOffStage = true;
        for (int i = 0; i < 600 && d.action == rush; ++i) {
            harness->Tick();
            farthest = std::max(farthest, d.x);
            if (d.x > 1300.0f && d.strikeInvulnerable == 0)
                untouchableOffStage = false;
        }
        EXPECT_NE(d.action, rush) << "the rush ended";
        EXPECT_GT(farthest, 2080.0f);
        EXPECT_TRUE(untouchableOffStage);
        for (int i = 0; i < 120; ++i)
            harness->Tick();
        EXPECT_GE(d.x, 40.0f);
        EXPECT_LE(d.x, 1240.0f);
        EXPECT_TRUE(d.IsGrounded());
        EXPECT_EQ(d.clampToStage, 1);
    }
}

// Caught, the opponent is held in the poses of his frames, squeezed and thrown; a hit on him during
// the hold lets it fall free.
TEST_F(DrummelSkillsInAMatch, TheGrabHoldsSqueezesAndThrowsAndABrokenGrabFreesTheOpponent) {
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken off" : "whole");
        Begin();
        Drummel& d = Side(0);
        Drummel& held = Side(1);
        d.x = 450.0f;
        held.x = 650.0f;
        d.spirit = 1000;
        d.SetAction(510);
        for (int i = 0; i < 40 && d.holdingOpponent == 0 && d.action == 510; ++i)
            harness->Tick();
        ASSERT_EQ(d.holdingOpponent, 1) << "the grab caught the opponent";
        EXPECT_EQ(d.sequenceIndex, 1);
        EXPECT_EQ(d.sequenceElapsed, 1) << "the hold steps in the frame it catches";
        EXPECT_TRUE(held.IsInHurtAction());
        EXPECT_EQ(held.clampToStage, 0);
        const int16_t lifeAtCatch = held.life;
        if (broken) {
            for (int i = 0; i < 40; ++i)
                harness->Tick();
            d.SetAction(60);  // hit out of the hold
            harness->Tick();
            EXPECT_EQ(d.holdingOpponent, 0);
            EXPECT_EQ(held.clampToStage, 1) << "let go";
            EXPECT_EQ(held.snapToFloor, 1);
            EXPECT_TRUE(held.IsInHurtAction());
            continue;
        }
        int squeezes = 0;
        int16_t life = lifeAtCatch;
        for (int i = 0; i < 300 && d.action == 510; ++i) {
            harness->Tick();
            if (d.sequenceIndex == 3 && held.life < life)
                ++squeezes;
            life = held.life;
        }
        // Every fifth frame of the squeeze from 0 to 60: the hold's last frame runs on into the
        // squeeze's frame 0.
        EXPECT_EQ(squeezes, 13);
        EXPECT_EQ(d.holdingOpponent, 0);
        EXPECT_LT(held.life, lifeAtCatch);
        EXPECT_EQ(held.clampToStage, 1);
    }
}

}  // namespace
}  // namespace drummel_test
